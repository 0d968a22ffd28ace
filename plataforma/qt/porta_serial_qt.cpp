// The serial port of the PME board through QSerialPort.
#include "plataforma/qt/porta_serial_qt.h"

#include <QDeadlineTimer>

namespace zelvo::plataforma {

namespace {

// What a device that has gone reports: a read that finds the terminal hung up or the adapter
// unplugged, a write that cannot be done. Timeouts and the errors of opening are not these.
bool falhou(QSerialPort::SerialPortError erro) {
    return erro == QSerialPort::ReadError || erro == QSerialPort::WriteError || erro == QSerialPort::ResourceError;
}

}  // namespace

AberturaPorta PortaSerialQt::abre(const std::string& nome) {
    if (porta_.isOpen()) porta_.close();
    porta_.setPortName(QString::fromStdString(nome));
    porta_.setBaudRate(QSerialPort::Baud9600);
    porta_.setDataBits(QSerialPort::Data8);
    porta_.setParity(QSerialPort::NoParity);
    porta_.setStopBits(QSerialPort::OneStop);
    porta_.setFlowControl(QSerialPort::HardwareControl);
    if (!porta_.open(QIODevice::ReadWrite))
        return porta_.error() == QSerialPort::PermissionError ? AberturaPorta::SemPermissao : AberturaPorta::Falhou;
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
    perdida_ = false;
}

void PortaSerialQt::perde() {
    perdida_ = true;
    porta_.close();
}

}  // namespace zelvo::plataforma
