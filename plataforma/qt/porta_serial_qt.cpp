// The serial port of the PME board through QSerialPort.
#include "plataforma/qt/porta_serial_qt.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDeadlineTimer>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace zelvo::plataforma {

namespace {

// What a device that has gone reports: a read that finds the terminal hung up or the adapter
// unplugged, a write that cannot be done. Timeouts and the errors of opening are not these.
bool falhou(QSerialPort::SerialPortError erro) {
    return erro == QSerialPort::ReadError || erro == QSerialPort::WriteError || erro == QSerialPort::ResourceError;
}

AberturaPorta recusa(int erro) {
    if (erro == EBUSY) return AberturaPorta::Ocupada;  // held in exclusive mode (TIOCEXCL)
    if (erro == EACCES || erro == EPERM) return AberturaPorta::SemPermissao;
    return AberturaPorta::Falhou;
}

}  // namespace

AberturaPorta PortaSerialQt::abre(const std::string& nome) {
    fecha();
    std::error_code erro;
    const std::filesystem::path caminho =
        std::filesystem::canonical(nome.find('/') == std::string::npos ? "/dev/" + nome : nome, erro);
    if (erro) return AberturaPorta::Falhou;
    // Qt reports a port held by another program as a permission error: the system says which.
    if (::access(caminho.c_str(), R_OK | W_OK) != 0) return recusa(errno);
    trava_ = ::open(caminho.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (trava_ < 0) return recusa(errno);
    struct flock trava {};
    trava.l_type = F_WRLCK;
    trava.l_whence = SEEK_SET;
    // A device whose file system keeps no locks is still opened.
    if (::fcntl(trava_, F_OFD_SETLK, &trava) != 0 && (errno == EAGAIN || errno == EACCES)) {
        fecha();
        return AberturaPorta::Ocupada;
    }
    porta_.setPortName(QString::fromStdString(caminho.string()));
    porta_.setBaudRate(QSerialPort::Baud9600);
    porta_.setDataBits(QSerialPort::Data8);
    porta_.setParity(QSerialPort::NoParity);
    porta_.setStopBits(QSerialPort::OneStop);
    porta_.setFlowControl(QSerialPort::HardwareControl);
    if (!porta_.open(QIODevice::ReadWrite)) {
        // This user may open the device (above): Qt's refusal is its lock file, which a program
        // that does not take our lock holds.
        const bool ocupada = porta_.error() == QSerialPort::PermissionError;
        fecha();
        return ocupada ? AberturaPorta::Ocupada : AberturaPorta::Falhou;
    }
    // Pseudo-terminals and some adapters refuse the control lines ("Inappropriate ioctl"), and
    // with hardware handshaking the driver owns RTS: the port is usable either way.
    porta_.setDataTerminalReady(true);
    porta_.setRequestToSend(true);
    porta_.clearError();
    return AberturaPorta::Aberta;
}

void PortaSerialQt::escreve(std::string_view bytes) {
    if (!porta_.isOpen()) return;
    if (porta_.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        perde();
        return;
    }
    // Whole and on its way before the next statement: a six-byte message takes about 6 ms at
    // 9600 baud; a board holding CTS low for a whole second is taken as gone.
    const QDeadlineTimer prazo(1000);
    while (porta_.bytesToWrite() > 0 && !prazo.hasExpired())
        if (!porta_.waitForBytesWritten(static_cast<int>(prazo.remainingTime()))) break;
    if (porta_.bytesToWrite() > 0 || falhou(porta_.error())) {
        perde();
        return;
    }
    porta_.flush();
}

std::string PortaSerialQt::le() {
    if (!porta_.isOpen()) return {};
    // Without an event loop (zelvo-exec) nothing is fetched from the device until asked, and one
    // fetch takes only part of what waits: fetch until nothing is left (within a bound, against
    // a device that never pauses).
    for (int k = 0; k < 256 && porta_.waitForReadyRead(0); ++k) {
    }
    if (falhou(porta_.error())) {
        perde();
        return {};
    }
    const QByteArray dados = porta_.readAll();
    return dados.toStdString();
}

void PortaSerialQt::fecha() {
    porta_.close();
    if (trava_ >= 0) ::close(trava_);
    trava_ = -1;
    perdida_ = false;
}

void PortaSerialQt::perde() {
    fecha();
    perdida_ = true;
}

}  // namespace zelvo::plataforma
