// The file bridge's window.
#include "monitores/hidbridge/janela_ponte.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cstdio>

#include "monitores/comum/arquivos_ponte.h"
#include "monitores/comum/monitor_hxp.h"
#include "plataforma/arquivo_disco.h"
#include "plataforma/programa.h"

namespace zelvo::monitores {

// The servo rows are built here rather than with GrupoServos: a label, a box, a degree sign and an
// OK button, with no bar. The boxes start at "90", the same as Ponte's starting angles.
JanelaPonte::JanelaPonte(const std::filesystem::path& pasta, QWidget* pai)
    : JanelaHxp(QStringLiteral(" Plataforma conectada"), pai),
      envia_{pasta / arquivo_envia, false, {}},
      recebe_{pasta / arquivo_recebe, false, {}},
      txtleitura_(new QLineEdit(this)),
      txtenviar_(new QLineEdit(this)),
      lblaviso_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmponte"));
    setWindowFlag(Qt::WindowMinimizeButtonHint);

    auto* servos = new QGroupBox(QStringLiteral("Servo-motor"), this);
    auto* grade = new QGridLayout(servos);
    grade->setVerticalSpacing(3);
    grade->setColumnStretch(4, 1);  // the boxes and their buttons side by side, the room after
    // There is no heading row, so servo n goes in grid row n - 1.
    for (int n = 1; n <= 4; ++n) {
        auto* c = new QLineEdit(QStringLiteral("90"), servos);
        c->setObjectName(n == 1 ? QStringLiteral("txtang") : QStringLiteral("txtang%1").arg(n));
        c->setFixedWidth(48);
        c->setAlignment(Qt::AlignRight);
        auto* ok = new QPushButton(QStringLiteral("OK"), servos);
        ok->setObjectName(QStringLiteral("cmdservo%1").arg(n));
        ok->setFocusPolicy(Qt::NoFocus);
        ok->setFixedWidth(40);
        grade->addWidget(new QLabel(QStringLiteral("Servo %1").arg(n), servos), n - 1, 0);
        grade->addWidget(c, n - 1, 1);
        grade->addWidget(new QLabel(QStringLiteral("°"), servos), n - 1, 2);
        grade->addWidget(ok, n - 1, 3);
        caixas_[static_cast<std::size_t>(n - 1)] = c;
        oks_[static_cast<std::size_t>(n - 1)] = ok;
        // When the box text does not parse, the click does nothing. Otherwise the effects that
        // ok_servo_ponte plans are queued behind anything already running.
        connect(ok, &QPushButton::clicked, this, [this, n] {
            if (const auto v = numero_do_texto(caixa(n)->text().toStdString())) executa(ok_servo_ponte(n, *v));
        });
    }

    txtleitura_->setObjectName(QStringLiteral("txtleitura"));
    txtenviar_->setObjectName(QStringLiteral("txtenviar"));
    // Both file lines are read-only, take no focus, and use a monospaced font so the fixed-width
    // fields line up.
    for (QLineEdit* l : {txtleitura_, txtenviar_}) {
        l->setReadOnly(true);
        l->setFocusPolicy(Qt::NoFocus);
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setStyleHint(QFont::Monospace);
        l->setFont(f);
    }

    auto* entradas = new QHBoxLayout;
    entradas->addWidget(digitais());
    entradas->addWidget(analogicas());
    auto* direita = new QVBoxLayout;
    direita->addWidget(saidas());
    direita->addWidget(servos);
    direita->addLayout(entradas);
    direita->addStretch(1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(placa(), 0, Qt::AlignTop);
    meio->addLayout(direita);
    auto* arquivos = new QGridLayout;
    arquivos->addWidget(new QLabel(QStringLiteral("Comando lido (envia.txt):"), this), 0, 0);
    arquivos->addWidget(txtleitura_, 0, 1);
    arquivos->addWidget(new QLabel(QStringLiteral("Leituras (recebe.txt):"), this), 1, 0);
    arquivos->addWidget(txtenviar_, 1, 1);
    lblaviso_->setObjectName(QStringLiteral("lblaviso"));
    lblaviso_->setWordWrap(true);
    lblaviso_->setStyleSheet(QStringLiteral("color: #C00000"));
    // Room for the warning from the start: the window does not change size when it comes.
    lblaviso_->setMinimumHeight(2 * lblaviso_->fontMetrics().lineSpacing());
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(estado());
    tudo->addLayout(meio);
    tudo->addLayout(arquivos);
    tudo->addWidget(lblaviso_);
    // The size is fixed from the size hint once every widget is placed. That is why the warning
    // label reserves its height up front.
    setFixedSize(sizeHint());
    // The window is centred on the primary screen, if there is one.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());

    // A file that cannot be written now is tried again at the next tick of the command reader;
    // no command is read before envia.txt holds the initial line, so that a command left there
    // by an earlier session never acts.
    // New files that a bridge killed in the middle of a replacement left behind.
    plataforma::ArquivoDisco::remove_sobras(envia_.caminho);
    plataforma::ArquivoDisco::remove_sobras(recebe_.caminho);
    // A false result here makes le_comando retry writing the initial line on each tick.
    envia_inicial_ = grava(envia_, linha_inicial_envia);
    recebe_inicial_ = grava(recebe_, linha_inicial_recebe);
    // The command reader runs every 10 ms.
    connect(&comandos_, &QTimer::timeout, this, [this] { le_comando(); });
    connect(&escritor_, &QTimer::timeout, this, [this] { escreve_leituras(); });
    comandos_.start(10);
}

// Returns true when the line was written. The warning is built and printed to stderr only on the
// first failure of a run, so a file that keeps failing every tick is reported once. A success
// clears that file's warning. The label shows the warnings still standing for both files, one per
// line.
bool JanelaPonte::grava(ArquivoEscrito& arquivo, std::string_view linha) {
    const int erro = escreve_linha(arquivo.caminho, linha);
    if (erro != 0 && !arquivo.falhando) {
        arquivo.aviso = QStringLiteral("Não foi possível gravar %1: %2 O hidbridge continua tentando.")
                            .arg(QString::fromStdString(arquivo.caminho.string()),
                                 QString::fromStdString(plataforma::descricao_erro_sistema(erro)));
        std::fprintf(stderr, "hidbridge: %s\n", arquivo.aviso.toLocal8Bit().constData());
    }
    // This is updated after the check above, so that check still sees the state from the previous
    // attempt.
    arquivo.falhando = erro != 0;
    if (erro == 0) arquivo.aviso.clear();
    QStringList avisos;
    for (const ArquivoEscrito* a : {&envia_, &recebe_})
        if (!a->aviso.isEmpty()) avisos << a->aviso;
    lblaviso_->setText(avisos.join(QLatin1Char('\n')));
    return erro == 0;
}

// Each tick first retries any initial line not yet written. The tick that finally writes envia's
// initial line returns without reading, so the first command is read no earlier than the next
// tick. An unreadable file simply skips the tick.
void JanelaPonte::le_comando() {
    if (!recebe_inicial_) recebe_inicial_ = grava(recebe_, linha_inicial_recebe);
    if (!envia_inicial_) {
        envia_inicial_ = grava(envia_, linha_inicial_envia);
        return;
    }
    const auto linha = le_primeira_linha(envia_.caminho);
    if (!linha) return;
    const auto efeitos = ponte_.le(*linha, conectada());
    if (!efeitos) return;
    // The command is shown whenever le gives effects, including the empty effects of a line that
    // is no command.
    txtleitura_->setText(QString::fromLatin1(divide_linha(linha->texto).texto()));
    executa(*efeitos);
}

// Writing a readings line also counts as recebe's initial line having been written, so le_comando
// stops retrying it.
void JanelaPonte::escreve_leituras() {
    if (grava(recebe_, linha_leituras_)) recebe_inicial_ = true;
}

// Only box effects are handled: e.numero is the servo, 1 to 4, and bar effects are ignored because
// this window has no bars.
void JanelaPonte::aplica_servo(const Efeito& e) {
    if (e.tipo == Efeito::Tipo::Caixa) caixa(e.numero)->setText(QString::fromStdString(e.texto));
}

// The line is kept for the next write of recebe.txt and shown at once.
void JanelaPonte::leu(const placas::RelatorioHid& relatorio) {
    linha_leituras_ = linha_leituras(relatorio);
    txtenviar_->setText(QString::fromStdString(linha_leituras_));
}

// Commands stop first so nothing new joins the queue. While the sequence is busy, the close is
// refused and one step is queued to close again after everything before it; fechando_ keeps
// repeated close requests from queuing more. On that second pass pode_fechar_ lets it through: the
// writer stops and encerra_placa ends the board link.
void JanelaPonte::closeEvent(QCloseEvent* evento) {
    comandos_.stop();
    // A slow servo move is three commands in a row: command 24 comes after what was asked.
    if (!pode_fechar_ && !sequencia().ocioso()) {
        evento->ignore();
        if (!fechando_) {
            fechando_ = true;
            sequencia().faz([this] {
                pode_fechar_ = true;
                close();
            });
        }
        return;
    }
    escritor_.stop();
    encerra_placa();
    evento->accept();
}

}  // namespace zelvo::monitores
