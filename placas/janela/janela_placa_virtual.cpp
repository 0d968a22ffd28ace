// The virtual PME board started from the editor.
#include "placas/janela/janela_placa_virtual.h"

#include <sys/prctl.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <system_error>

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "placas/janela/entradas_placa.h"
#include "placas/placas_virtuais.h"

namespace zelvo::placas {

namespace {

// The board prints its terminal before it publishes it: the list is looked at again for a while.
constexpr int intervalo_procura_ms = 50;
// 60 tries at 50 ms each gives the board about three seconds to appear in the list.
constexpr int tentativas_procura = 60;
// What the window keeps of the board's lines: a program in a long loop sends many.
constexpr int linhas_guardadas = 500;

// The published board whose entry leads to `terminal`; none yet when it is not listed.
std::optional<PortaListada> entrada_do_terminal(const std::filesystem::path& terminal) {
    for (const PortaListada& porta : placas_virtuais_publicadas()) {
        std::error_code erro;
        // canonical follows the entry's links to the real device. An entry that cannot be resolved
        // sets erro and is skipped.
        if (std::filesystem::canonical(porta.nome, erro) == terminal && !erro) return porta;
    }
    return std::nullopt;
}

}  // namespace

JanelaPlacaVirtual::JanelaPlacaVirtual(const QString& programa, std::function<void(const EscolhaPorta&)> pronta,
                                       QWidget* pai)
    : QWidget(pai, Qt::Window),
      pronta_(std::move(pronta)),
      placa_(this),
      lblsituacao_(new QLabel(QStringLiteral("Iniciando a placa PME virtual..."), this)),
      txtmensagens_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frmpmevirtual"));
    setWindowTitle(QStringLiteral("Placa PME virtual"));
    lblsituacao_->setObjectName(QStringLiteral("lblsituacao"));
    lblsituacao_->setWordWrap(true);
    txtmensagens_->setObjectName(QStringLiteral("txtmensagens"));
    txtmensagens_->setReadOnly(true);
    // Once 500 lines are held, the oldest ones are dropped as new lines arrive.
    txtmensagens_->setMaximumBlockCount(linhas_guardadas);

    std::vector<EntradasPlaca::Entrada> entradas;
    for (const char* nome : {"D1", "D2", "D3", "D4"}) entradas.push_back({QString::fromLatin1(nome), 1, 0});
    // D1 to D4 are check boxes; A0 to A5 take values from 0 to 1023.
    for (const char* nome : {"A0", "A1", "A2", "A3", "A4", "A5"}) entradas.push_back({QString::fromLatin1(nome), 1023, 0});
    auto* controles = new EntradasPlaca(entradas, [this](const QString& nome, int valor) {
        // A change reaches the board as a line on its standard input, such as "A3 512". While the
        // board is not running, changes are dropped.
        if (placa_.state() == QProcess::Running) placa_.write(QStringLiteral("%1 %2\n").arg(nome).arg(valor).toLatin1());
    }, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblsituacao_);
    layout->addWidget(controles);
    layout->addWidget(new QLabel(QStringLiteral("Mensagens que a placa recebeu:"), this));
    layout->addWidget(txtmensagens_, 1);
    resize(460, 560);

    connect(&placa_, &QProcess::readyReadStandardOutput, this, &JanelaPlacaVirtual::le_saida);
    connect(&placa_, &QProcess::readyReadStandardError, this, [this] {
        for (const QByteArray& linha : placa_.readAllStandardError().split('\n'))
            if (!linha.trimmed().isEmpty()) anota(QString::fromUtf8(linha.trimmed()));
    });
    connect(&placa_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError erro) {
        // Only a failure to start is reported here; a board that stops after starting is handled
        // by finished.
        if (erro == QProcess::FailedToStart) falhou(placa_.errorString());
    });
    connect(&placa_, &QProcess::finished, this, [this] {
        // Once the board has stopped, the search for its entry ends, so pronta_ can no longer be
        // called.
        procura_.stop();
        lblsituacao_->setText(QStringLiteral("A placa PME virtual parou. Use de novo o menu Ferramentas para iniciar outra."));
    });
    procura_.setInterval(intervalo_procura_ms);
    connect(&procura_, &QTimer::timeout, this, &JanelaPlacaVirtual::procura_entrada);

    // The board goes with zelvo even when zelvo is killed: the kernel ends it then.
    placa_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The board gets no arguments. What it prints comes back through le_saida.
    placa_.start(programa, {});
}

JanelaPlacaVirtual::~JanelaPlacaVirtual() {
    if (placa_.state() == QProcess::NotRunning) return;
    // Disconnecting first keeps the finished handler from touching the labels while the window is
    // being destroyed.
    placa_.disconnect(this);
    // Asked to end, the board takes its entry out of the list first.
    placa_.terminate();
    // The board has two seconds to end after SIGTERM, then it is killed. The last wait reaps it
    // for up to one more second.
    if (!placa_.waitForFinished(2000)) placa_.kill();
    placa_.waitForFinished(1000);
}

void JanelaPlacaVirtual::le_saida() {
    // Only whole lines are taken; a partial line waits in the buffer until its end arrives.
    while (placa_.canReadLine()) {
        const QString linha = QString::fromUtf8(placa_.readLine()).trimmed();
        // The first line the board prints is its terminal's path. Every line after it is a message
        // and is simply shown.
        if (!terminal_.isEmpty()) {
            anota(linha);
            continue;
        }
        terminal_ = linha;
        anota(QStringLiteral("Terminal da placa: ") + linha);
        // The timer starts, and one look is made at once, in case the board is already listed.
        procura_.start();
        procura_entrada();
    }
}

void JanelaPlacaVirtual::procura_entrada() {
    // The entry found is handed to pronta_ exactly once, because the timer is stopped first and
    // terminal_ is never set again.
    if (const auto porta = entrada_do_terminal(std::filesystem::path(terminal_.toStdString()))) {
        procura_.stop();
        const EscolhaPorta escolha{porta->nome, porta->descricao};
        lblsituacao_->setText(QStringLiteral("A placa está ligada e já foi escolhida em Ferramentas / Porta serial. "
                                             "Um programa com ABRA_PME fala com ela; mude aqui as entradas que ele lê."));
        if (pronta_) pronta_(escolha);
        return;
    }
    // tentativas_ is never reset, so after the 60th miss the board is reported as not having
    // appeared.
    if (++tentativas_ >= tentativas_procura) {
        procura_.stop();
        falhou(QStringLiteral("a placa não apareceu na lista de portas seriais."));
    }
}

void JanelaPlacaVirtual::anota(const QString& linha) { txtmensagens_->appendPlainText(linha); }

void JanelaPlacaVirtual::falhou(const QString& motivo) {
    lblsituacao_->setText(QStringLiteral("A placa PME virtual não pôde ser iniciada: ") + motivo);
}

}  // namespace zelvo::placas
