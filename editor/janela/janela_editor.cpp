// The editor window: menus, toolbar, file commands, structuring in the widget, the run commands
// and the error panel.
#include "editor/janela/janela_editor.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QSaveFile>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <cerrno>

#include "editor/arquivo_programa.h"
#include "editor/janela/area_texto.h"
#include "editor/janela/barra_ferramentas.h"
#include "editor/janela/coloracao.h"
#include "editor/janela/conversao.h"
#include "editor/janela/dialogos_qt.h"
#include "editor/janela/impressao_listagem.h"
#include "editor/ajuda.h"
#include "editor/janela/janela_ajuda.h"
#include "editor/janela/janela_cores.h"
#include "editor/janela/janela_exemplos.h"
#include "editor/janela/janela_gabarito.h"
#include "editor/janela/janela_localizar.h"
#include "editor/janela/janela_sobre.h"
#include "editor/janela/janela_substituir.h"
#include "editor/janela/painel_erro.h"
#include "editor/linha_de_comando.h"
#include "editor/posicao_cursor.h"
#include "expressoes/texto.h"
#include "placas/janela/janela_hxp_simulada.h"
#include "placas/janela/janela_placa_virtual.h"
#include "placas/janela/janela_portas.h"
#include "plataforma/qt/lista_portas_qt.h"
#include "plataforma/programa.h"
#include "plataforma/qt/pastas.h"

namespace zelvo::editor {

namespace {

const QString titulo_salvar = QStringLiteral("Salvar arquivo");
const QString pergunta_alterado = QStringLiteral("Este arquivo foi alterado!\r\nDeseja salvá-lo?");

QString pasta_exemplos() {
    const QString pasta = plataforma::pasta_dados(QStringLiteral("exemplos"));
    return pasta.isEmpty() ? QDir::homePath() : pasta;
}

LinhaDeComando linha_de_comando(const QString& caminho) {
    return le_linha_de_comando(caminho.toStdString(), QDir::currentPath().toStdString(),
                               pasta_exemplos().toStdString());
}

int brancos_iniciais(const QString& linha) {
    int n = 0;
    while (n < linha.size() && linha[n] == QLatin1Char(' ')) ++n;
    return n;
}

}  // namespace

QColor JanelaEditor::cor(Cor c) {
    switch (c) {
    case Cor::Palavra: return {0, 0, 210};
    case Cor::Comentario: return {0, 150, 0};
    case Cor::Normal: break;
    }
    return {0, 0, 0};
}

JanelaEditor::JanelaEditor(const QString& caminho_da_linha_de_comando, std::unique_ptr<Dialogos> dialogos,
                           QWidget* parent)
    : QMainWindow(parent),
      estado_(linha_de_comando(caminho_da_linha_de_comando), plataforma::pasta_usuario().toStdString()),
      dialogos_(dialogos ? std::move(dialogos) : std::make_unique<DialogosQt>()) {
    setObjectName(QStringLiteral("frmeditor"));
    escolhe_fontes();

    area_ = new AreaTexto(this);
    area_->setObjectName(QStringLiteral("TXTALG"));
    QFont fonte_editor(fonte_execucao_, 11);
    fonte_editor.setStyleHint(QFont::Monospace);
    area_->setFont(fonte_editor);
    coloracao_ = new Coloracao(area_->document());
    painel_ = new PainelErro(fonte_editor, this);
    barra_ = new BarraFerramentas(this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblstatus"));
    status_->setFrameShape(QFrame::Box);
    status_->setAlignment(Qt::AlignCenter);
    status_->setMinimumWidth(status_->fontMetrics().horizontalAdvance(QStringLiteral(" Linha:  99999 / Coluna: 999 ")));
    status_->setText(QString::fromStdString(texto_status({})));

    auto* central = new QWidget(this);
    auto* coluna = new QVBoxLayout(central);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    auto* topo = new QHBoxLayout;
    topo->setContentsMargins(0, 0, 8, 0);
    topo->addWidget(barra_, 1);
    topo->addWidget(status_, 0, Qt::AlignVCenter);
    coluna->addLayout(topo);
    coluna->addWidget(area_, 1);
    coluna->addWidget(painel_);
    setCentralWidget(central);

    localizar_ = new JanelaLocalizar(area_, inicio_busca_, this);
    substituir_ = new JanelaSubstituir(area_, inicio_busca_, this);
    connect(substituir_, &JanelaSubstituir::substituido, this, [this] {
        estado_.texto_alterado();
        linha_alterada_ = true;
    });

    monta_menus();
    monta_barra();

    connect(area_->document(), &QTextDocument::contentsChange, this, [this](int, int, int) {
        if (atualizando_) return;
        linha_alterada_ = true;
        texto_mudou_ = true;
    });
    connect(area_, &AreaTexto::tecla_solta, this, &JanelaEditor::tecla_solta);
    // Lines coloured lazily get their colours when they come into view.
    connect(area_, &QPlainTextEdit::updateRequest, this, &JanelaEditor::colore_visiveis);
    connect(area_, &AreaTexto::mouse_solto, this, &JanelaEditor::mouse_solto);

    // Never an empty text under the name of a file that was not read.
    if (estado_.arquivo_na_linha_de_comando() && !abre(QString::fromStdString(estado_.caminho()))) estado_.novo();
    atualiza_titulo();
    resize(1000, 700);
}

JanelaEditor::~JanelaEditor() {
    // The text area outlives this object's own destructor (it is a child, deleted by QWidget's):
    // the focus change of the closing window must not reach the slots of a half-destroyed editor.
    area_->document()->disconnect(this);
    area_->disconnect(this);
}

QString JanelaEditor::nome_arquivo() const { return QString::fromStdString(estado_.caminho()); }

std::vector<int> JanelaEditor::pontos_parada() const { return area_->pontos_parada(); }

QString JanelaEditor::pasta_programa() const {
    return QFileInfo(QString::fromStdString(estado_.caminho())).absolutePath();
}

void JanelaEditor::escolhe_fontes() {
    // The execution screen and the editor need a fixed-pitch font; name one that is installed so
    // the screen looks the same on every machine.
    const QStringList instaladas = QFontDatabase::families();
    for (const char* candidata : {"Courier New", "Liberation Mono", "DejaVu Sans Mono"}) {
        if (instaladas.contains(QString::fromLatin1(candidata), Qt::CaseInsensitive)) {
            fonte_execucao_ = QString::fromLatin1(candidata);
            return;
        }
    }
    const QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fonte_execucao_ = QFontInfo(fixa).family();
    if (!QFontInfo(fixa).fixedPitch())
        dialogos_->mensagem(this, Dialogos::Tipo::Aviso, QStringLiteral("Fonte não encontrada"),
                            QStringLiteral("Para que o Zelvo funcione adequadamente\r\n"
                                           "instale a fonte 'Courier New' em seu sistema.\r\n"
                                           "Como esta fonte não foi encontrada, o Zelvo\r\n"
                                           "estará utilizando uma fonte alternativa, que\r\n"
                                           "provavelmente apresentará imperfeições de tela.\r\n"));
}

QAction* JanelaEditor::acao(QMenu* menu, const char* nome, const QString& legenda, const QKeySequence& atalho) {
    auto* a = menu->addAction(legenda);
    a->setObjectName(QString::fromLatin1(nome));
    if (!atalho.isEmpty()) a->setShortcut(atalho);
    return a;
}

void JanelaEditor::monta_menus() {
    auto* barra = menuBar();
    auto* arq = barra->addMenu(QStringLiteral("&Arquivo"));
    arq->setObjectName(QStringLiteral("mnarq"));
    connect(acao(arq, "mnnovo", QStringLiteral("Novo"), QKeySequence(Qt::CTRL | Qt::Key_N)), &QAction::triggered,
            this, &JanelaEditor::novo);
    connect(acao(arq, "mnabrir", QStringLiteral("Abrir"), QKeySequence(Qt::CTRL | Qt::Key_A)),
            &QAction::triggered, this, &JanelaEditor::abrir);
    connect(acao(arq, "mnsalvar", QStringLiteral("Salvar"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &JanelaEditor::salvar);
    arq->addSeparator();
    connect(acao(arq, "mnimprimir", QStringLiteral("Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_I)),
            &QAction::triggered, this, [this] {
                imprime_programa(this, *dialogos_, QString::fromStdString(estado_.nome_arquivo()),
                                 area_->texto(), fonte_execucao_);
                retoma_teclado();
            });
    arq->addSeparator();
    connect(acao(arq, "mnfim", QStringLiteral("Sair")), &QAction::triggered, this, &JanelaEditor::sair);

    auto* editar = barra->addMenu(QStringLiteral("&Editar"));
    editar->setObjectName(QStringLiteral("mnestru"));
    // The text area's own commands, here too for whoever looks for them in the menu. Ctrl+A is
    // Abrir: selecting everything takes Ctrl+Shift+A.
    const auto do_texto = [this, editar](const char* nome, const char* legenda, const QList<QKeySequence>& atalhos,
                                         void (QPlainTextEdit::*comando)()) {
        QAction* a = acao(editar, nome, QString::fromUtf8(legenda));
        a->setShortcuts(atalhos);
        // Straight to the area's slot, then the caret's line: connections run in this order.
        connect(a, &QAction::triggered, area_, comando);
        connect(a, &QAction::triggered, this, &JanelaEditor::linha_status);
        return a;
    };
    QAction* desfazer = do_texto("mndesfazer", "Desfazer", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &QPlainTextEdit::undo);
    QAction* refazer = do_texto("mnrefazer", "Refazer",
                                {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                                &QPlainTextEdit::redo);
    editar->addSeparator();
    QAction* recortar = do_texto("mnrecortar", "Recortar", {QKeySequence(Qt::CTRL | Qt::Key_X)}, &QPlainTextEdit::cut);
    QAction* copiar = do_texto("mncopiar", "Copiar", {QKeySequence(Qt::CTRL | Qt::Key_C)}, &QPlainTextEdit::copy);
    do_texto("mncolar", "Colar", {QKeySequence(Qt::CTRL | Qt::Key_V)}, &QPlainTextEdit::paste);
    do_texto("mnselecionar", "Selecionar tudo", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)},
             &QPlainTextEdit::selectAll);
    for (QAction* a : {desfazer, refazer, recortar, copiar}) a->setEnabled(false);
    connect(area_, &QPlainTextEdit::undoAvailable, desfazer, &QAction::setEnabled);
    connect(area_, &QPlainTextEdit::redoAvailable, refazer, &QAction::setEnabled);
    connect(area_, &QPlainTextEdit::copyAvailable, recortar, &QAction::setEnabled);
    connect(area_, &QPlainTextEdit::copyAvailable, copiar, &QAction::setEnabled);
    editar->addSeparator();
    connect(acao(editar, "mnestruturar", QStringLiteral("Iniciar a estruturação"), QKeySequence(Qt::CTRL | Qt::Key_E)),
            &QAction::triggered, this, &JanelaEditor::estruturar);
    auto* margens = editar->addMenu(QStringLiteral("Alterar margem"));
    auto* grupo_margem = new QActionGroup(this);
    for (int m = 0; m <= 6; ++m) {
        auto* a = margens->addAction(QString::number(m));
        a->setObjectName(QStringLiteral("mnmargem%1").arg(m));
        a->setCheckable(true);
        a->setChecked(m == margem_);
        grupo_margem->addAction(a);
        connect(a, &QAction::triggered, this, [this, m] { margem_ = m; });
    }
    editar->addSeparator();
    connect(acao(editar, "mnlocalizar", QStringLiteral("Localizar..."), QKeySequence(Qt::CTRL | Qt::Key_F)),
            &QAction::triggered, this, &JanelaEditor::localizar);
    connect(acao(editar, "mnsubst", QStringLiteral("Substituir"), QKeySequence(Qt::CTRL | Qt::Key_T)),
            &QAction::triggered, this, &JanelaEditor::substituir);

    auto* exec = barra->addMenu(QStringLiteral("E&xecutar"));
    exec->setObjectName(QStringLiteral("mnexec"));
    connect(acao(exec, "mnexecutar", QStringLiteral("Executar"), QKeySequence(Qt::Key_F9)), &QAction::triggered,
            this, &JanelaEditor::executar_programa);
    connect(acao(exec, "mnpasso", QStringLiteral("Executar passo-a-passo"), QKeySequence(Qt::Key_F8)),
            &QAction::triggered, this, &JanelaEditor::executar_passo_a_passo);

    auto* ferr = barra->addMenu(QStringLiteral("&Ferramentas"));
    ferr->setObjectName(QStringLiteral("mnajuda"));
    connect(acao(ferr, "mnexemplos", QStringLiteral("Programas exemplos")), &QAction::triggered, this,
            &JanelaEditor::programas_exemplos);
    ferr->addSeparator();
    connect(acao(ferr, "mntamanho", QStringLiteral("Alterar a fonte da janela de edição")), &QAction::triggered,
            this, [this] {
                desabilita();
                const auto escolhida = dialogos_->fonte(this, area_->font());
                habilita();
                if (!escolhida) return;
                // Name and size only: the dialog's effects do not reach the program text.
                QFont fonte = area_->font();
                fonte.setFamily(escolhida->family());
                if (escolhida->pointSizeF() > 0) fonte.setPointSizeF(escolhida->pointSizeF());
                area_->setFont(fonte);
                estruturar();
            });
    auto* tamanhos = ferr->addMenu(QStringLiteral("Tamanho da janela de execução"));
    auto* grupo_tamanho = new QActionGroup(this);
    const struct {
        const char* nome;
        const char* legenda;
        int tamanho;
    } itens_tamanho[] = {{"mnmuitope", "Muito pequena", 8}, {"mnpequena", "Pequena", 10},
                         {"mnmedia", "Média", 12},          {"mngrande", "Grande", 14},
                         {"mnmuitogra", "Muito grande", 16}, {"mnextra", "Extra grande", 18}};
    for (const auto& item : itens_tamanho) {
        auto* a = acao(tamanhos, item.nome, QString::fromUtf8(item.legenda));
        a->setCheckable(true);
        a->setChecked(item.tamanho == tamanho_fonte_execucao_);
        grupo_tamanho->addAction(a);
        const int tamanho = item.tamanho;
        connect(a, &QAction::triggered, this, [this, tamanho] { tamanho_fonte_execucao_ = tamanho; });
    }
    ferr->addSeparator();
    connect(acao(ferr, "mnonline", QStringLiteral("Ajuda"), QKeySequence(Qt::Key_F1)), &QAction::triggered, this,
            &JanelaEditor::ajuda);
    connect(acao(ferr, "mngab", QStringLiteral("Gabarito de tela")), &QAction::triggered, this,
            [this] {
                if (!gabarito_) gabarito_ = new JanelaGabarito(*dialogos_, fonte_execucao_, this);
                gabarito_->show();
                gabarito_->raise();
            });
    connect(acao(ferr, "mncores", QStringLiteral("Tabela de cores"), QKeySequence(Qt::Key_F7)), &QAction::triggered,
            this, [this] {
                if (!cores_) cores_ = new JanelaCores(this);
                cores_->show();
                cores_->raise();
            });
    ferr->addSeparator();
    connect(acao(ferr, "mnportas", QStringLiteral("Porta serial: nenhuma selecionada")), &QAction::triggered, this,
            &JanelaEditor::portas);
    ferr->addSeparator();
    connect(acao(ferr, "mnHXP", QStringLiteral("Plataforma Zelvo Experimental (HXP) - Conexão HID")),
            &QAction::triggered, this, [this] { inicia_monitor(QStringLiteral("hidmonitor")); });
    connect(acao(ferr, "mnpme",
                 QStringLiteral("Plataforma microcontrolada experimental (PME) - Conexão serial (bluetooth)")),
            &QAction::triggered, this, [this] { inicia_monitor(QStringLiteral("pmemonitor")); });
    ferr->addSeparator();
    connect(acao(ferr, "mnpmevirtual", QStringLiteral("Placa PME virtual (praticar sem a placa)")), &QAction::triggered,
            this, &JanelaEditor::placa_pme_virtual);
    connect(acao(ferr, "mnhxpsimulada", QStringLiteral("Placa HXP simulada (praticar sem a placa)")),
            &QAction::triggered, this, &JanelaEditor::placa_hxp_simulada);
    ferr->addSeparator();
    connect(acao(ferr, "mnsobre", QStringLiteral("Sobre...")), &QAction::triggered, this, [this] {
        auto* sobre = new JanelaSobre(this);
        sobre->setAttribute(Qt::WA_DeleteOnClose);
        sobre->open();
    });

    auto* fim = barra->addAction(QStringLiteral("Sair"));
    fim->setObjectName(QStringLiteral("mnsair"));
    connect(fim, &QAction::triggered, this, &JanelaEditor::sair);

    menus_ = {arq, editar, exec, ferr};
}

void JanelaEditor::monta_barra() {
    // Toolbar item i runs the same command as its menu item.
    const char* const acoes[] = {"mnnovo", "mnabrir", "mnsalvar", "mnestruturar", "mnexecutar",
                                 "mnpasso", "mnonline", "mngab", "mncores", "mnimprimir"};
    for (const char* nome : acoes) acoes_barra_.append(findChild<QAction*>(QString::fromLatin1(nome)));
    connect(barra_, &BarraFerramentas::acionado, this, [this](int i) { acoes_barra_.at(i)->trigger(); });
}

JanelaAjuda* JanelaEditor::janela_ajuda() const { return ajuda_; }

JanelaExemplos* JanelaEditor::janela_exemplos() const { return exemplos_; }

void JanelaEditor::ajuda() {
    if (!ajuda_) ajuda_ = new JanelaAjuda(*dialogos_, this);
    ajuda_->inicia();
    // Shown before the jump: the jump scrolls by the text's layout at the width it is shown with.
    ajuda_->show();
    ajuda_->raise();
    ajuda_->activateWindow();
    // F1 on a keyword opens its entry.
    const QTextCursor cursor = area_->textCursor();
    const QString linha = cursor.block().text();
    const std::string palavra = palavra_no_cursor(linha.toStdString(),
                                                  static_cast<std::size_t>(linha.left(cursor.positionInBlock()).toUtf8().size()));
    if (!palavra.empty()) ajuda_->abre_palavra(QString::fromStdString(palavra));
}

void JanelaEditor::programas_exemplos() {
    if (!exemplos_) exemplos_ = new JanelaExemplos(this);
    exemplos_->inicia();
    exemplos_->show();
    exemplos_->raise();
    exemplos_->activateWindow();
}

void JanelaEditor::portas() {
    if (portas_) {
        portas_->raise();
        portas_->activateWindow();
        return;
    }
    // Listing the ports may take a moment: the busy pointer until the window is there.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* janela = new placas::JanelaPortas(plataforma::portas_seriais(), escolha_porta_,
                                            [this](const placas::EscolhaPorta& escolha) { define_porta(escolha); }, this);
    // An opening that finds no earlier choice may make one (the displayed entry).
    escolha_porta_ = janela->modelo().escolha();
    portas_ = janela;
    janela->show();
    QApplication::restoreOverrideCursor();
}

void JanelaEditor::define_porta(const placas::EscolhaPorta& escolha) {
    escolha_porta_ = escolha;
    if (QAction* item = findChild<QAction*>(QStringLiteral("mnportas")))
        item->setText(QString::fromStdString(placas::texto_da_escolha(escolha)));
}

QString JanelaEditor::programa_do_zelvo(const QString& programa) {
    const QString caminho = QCoreApplication::applicationDirPath() + QLatin1Char('/') + programa;
    const QFileInfo info(caminho);
    if (info.isFile() && info.isExecutable()) return caminho;
    mensagem(Dialogos::Tipo::Aviso, programa,
             QStringLiteral("O programa %1 não foi encontrado na pasta do Zelvo:\r\n%2")
                 .arg(programa, QCoreApplication::applicationDirPath()));
    return {};
}

void JanelaEditor::inicia_monitor(const QString& programa) {
    const QString caminho = programa_do_zelvo(programa);
    if (caminho.isEmpty()) return;
    if (!QProcess::startDetached(caminho, {}))
        mensagem(Dialogos::Tipo::Erro, programa, QStringLiteral("Não foi possível iniciar o programa %1.").arg(caminho));
}

void JanelaEditor::placa_pme_virtual() {
    // A board that stopped gives way to a new one.
    if (pme_virtual_ && !pme_virtual_->ligada()) pme_virtual_.reset();
    if (!pme_virtual_) {
        const QString caminho = programa_do_zelvo(QStringLiteral("pmevirtual"));
        if (caminho.isEmpty()) return;
        // An open port window would put its own choice back on OK, over the new board.
        if (portas_) portas_->close();
        pme_virtual_ = std::make_unique<placas::JanelaPlacaVirtual>(
            caminho, [this](const placas::EscolhaPorta& escolha) { define_porta(escolha); });
    }
    pme_virtual_->show();
    pme_virtual_->raise();
    pme_virtual_->activateWindow();
}

void JanelaEditor::placa_hxp_simulada() {
    if (!hxp_simulada_) hxp_simulada_ = std::make_unique<placas::JanelaHxpSimulada>();
    hxp_simulada_->show();
    hxp_simulada_->raise();
    hxp_simulada_->activateWindow();
}

void JanelaEditor::atualiza_titulo() { setWindowTitle(QString::fromStdString(estado_.titulo())); }

void JanelaEditor::desabilita() {
    for (auto* menu : menus_) menu->menuAction()->setEnabled(false);
    area_->setEnabled(false);
}

void JanelaEditor::habilita() {
    for (auto* menu : menus_) menu->menuAction()->setEnabled(true);
    area_->setEnabled(true);
    retoma_teclado();
    if (abrir_apos_salvar_) abrir();
}

void JanelaEditor::retoma_teclado() {
    // Focusing the text is not enough: a window manager may leave the keyboard elsewhere when
    // a dialog closes (after replacing a file, typing and Ctrl+S went nowhere until a click).
    activateWindow();
    area_->setFocus();
}

void JanelaEditor::mensagem(Dialogos::Tipo tipo, const QString& titulo, const QString& texto) {
    dialogos_->mensagem(this, tipo, titulo, texto);
    retoma_teclado();
}

bool JanelaEditor::pergunta_salvar() { return dialogos_->pergunta(this, titulo_salvar, pergunta_alterado); }

void JanelaEditor::sincroniza_alteracao() {
    if (!texto_mudou_) return;
    estado_.texto_alterado();
    texto_mudou_ = false;
}

// --- file commands ---

void JanelaEditor::novo() {
    sincroniza_alteracao();
    if (!estado_.arquivo_salvo()) {
        desabilita();
        const bool sim = pergunta_salvar();
        // A save that failed leaves the text where it is: clearing it now would lose it.
        if (sim && grava() == Salvamento::Falhou) return;
        habilita();
    }
    estado_.novo();
    atualiza_titulo();
    atualizando_ = true;
    area_->clear();
    atualizando_ = false;
    linha_alterada_ = false;
    texto_mudou_ = false;
    linha_editor_anterior_ = atualiza_status();
    painel_->hide();
    area_->setFocus();
}

void JanelaEditor::abrir() {
    desabilita();
    sincroniza_alteracao();
    if (!abrir_apos_salvar_ && !estado_.arquivo_salvo() && pergunta_salvar()) {
        // Salvar ends with habilita, which comes back here (also when its dialog is cancelled).
        abrir_apos_salvar_ = true;
        grava();
        return;
    }
    abrir_apos_salvar_ = false;
    const QString caminho = dialogos_->arquivo_para_abrir(this, QString::fromStdString(estado_.pasta()));
    if (!caminho.isEmpty()) abre(caminho);
    habilita();
}

bool JanelaEditor::abre(const QString& escolhido) {
    // An installed example cannot be written, yet it may write its data files beside itself
    // and the student will save it: it is opened as the student's own copy, however it is opened.
    const QString caminho = copia_do_estudante(escolhido, plataforma::pasta_usuario());
    if (!carrega(caminho)) return false;
    estado_.aberto(QFileInfo(caminho).absoluteFilePath().toStdString());
    atualiza_titulo();
    return true;
}

bool JanelaEditor::salvar() { return grava() == Salvamento::Salvo; }

JanelaEditor::Salvamento JanelaEditor::grava() {
    sincroniza_alteracao();
    if (!estruturar()) {
        // The text holds what a program file cannot keep: nothing is written, nothing follows.
        abrir_apos_salvar_ = false;
        habilita();
        return Salvamento::Falhou;
    }
    desabilita();
    const QString inicial = QFileInfo(QString::fromStdString(estado_.caminho())).absolutePath();
    const QString caminho =
        dialogos_->arquivo_para_salvar(this, inicial, QFileInfo(QString::fromStdString(estado_.nome_arquivo())).fileName());
    if (caminho.isEmpty()) {
        habilita();
        return Salvamento::Cancelado;
    }
    const std::string bytes = texto_para_gravar(com_crlf(area_->texto()));
    // QSaveFile writes beside the file and renames on commit: a failed save leaves the old file
    // whole. Qt 6.4's commit does not notice a short final write (a full disk, a size limit),
    // so the buffer is flushed and checked before the rename.
    QSaveFile arquivo(caminho);
    const bool escrito = arquivo.open(QIODevice::WriteOnly) &&
                         arquivo.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size()) &&
                         arquivo.flush() && arquivo.commit();
    if (!escrito) {
        const int erro_sistema = errno;
        // A failed flush leaves Qt with "Unknown error": the system's own description says more.
        const auto codigo = static_cast<int>(arquivo.error() == QFileDevice::NoError ? QFileDevice::WriteError
                                                                                      : arquivo.error());
        // The system's own texts are in English: the description comes from errno, in Portuguese.
        const QString descricao = QString::fromStdString(plataforma::descricao_erro_sistema(erro_sistema));
        arquivo.cancelWriting();
        // A pending Abrir would now replace the text that could not be saved: drop it.
        abrir_apos_salvar_ = false;
        habilita();
        mensagem(Dialogos::Tipo::Erro, titulo_salvar,
                 QStringLiteral("Erro %1 - O arquivo não pode ser salvo.\r\n%2").arg(codigo).arg(descricao));
        return Salvamento::Falhou;
    }
    estado_.salvo(QFileInfo(caminho).absoluteFilePath().toStdString());
    texto_mudou_ = false;
    atualiza_titulo();
    habilita();
    return Salvamento::Salvo;
}

void JanelaEditor::sair() {
    sincroniza_alteracao();
    if (!estado_.arquivo_salvo()) {
        desabilita();
        if (pergunta_salvar()) {
            // Ending after a failed save would lose the text that could not be saved; a
            // cancelled save dialog still ends the program.
            if (grava() == Salvamento::Falhou) return;
        } else {
            habilita();
        }
    }
    encerra();
}

void JanelaEditor::encerra() {
    encerrando_ = true;
    QApplication::closeAllWindows();
}

void JanelaEditor::closeEvent(QCloseEvent* evento) {
    if (encerrando_) {
        evento->accept();
        return;
    }
    // The close button runs Sair, with its question about unsaved changes.
    evento->ignore();
    QTimer::singleShot(0, this, &JanelaEditor::sair);
}

bool JanelaEditor::carrega(const QString& caminho) {
    const plataforma::ProgramaLido lido = plataforma::le_programa(caminho.toStdString());
    if (!lido.lido) {
        mensagem(Dialogos::Tipo::Erro, QStringLiteral("Abrir arquivos *.ALG"),
                 QStringLiteral("O arquivo não pode ser lido:\r\n%1\r\n%2").arg(caminho, QString::fromStdString(lido.erro)));
        return false;
    }
    if (lido.sem_byte.empty()) {
        // Structured straight from the file's text: a new document, no undo step to keep.
        mostra_texto(sem_cr(zelvo::editor::estruturar(lido.texto, margem_)), true);
    } else {
        // Shown as it is, for the student to replace what a program file cannot keep.
        atualizando_ = true;
        area_->setPlainText(texto_do_programa(lido));
        atualizando_ = false;
    }
    linha_editor_anterior_ = atualiza_status();
    linha_alterada_ = false;
    texto_mudou_ = false;
    painel_->hide();
    if (!lido.sem_byte.empty()) avisa_sem_byte(lido.sem_byte);
    return true;
}

// --- structuring and colouring ---

void JanelaEditor::avisa_sem_byte(const std::vector<plataforma::CaractereSemByte>& faltam) {
    // The caret on the first of them, where the student is to change it.
    const plataforma::CaractereSemByte& primeiro = faltam.front();
    const QTextBlock bloco = area_->document()->findBlockByNumber(static_cast<int>(primeiro.linha) - 1);
    if (bloco.isValid()) {
        // Every character before it is one unit of the text (one outside the first plane would
        // be listed first).
        QTextCursor caret(bloco);
        caret.setPosition(bloco.position() + std::min(static_cast<int>(primeiro.coluna) - 1, bloco.length() - 1));
        area_->setTextCursor(caret);
        linha_status();
    }
    QString aviso = QString::fromStdString(plataforma::aviso_sem_byte(faltam)).trimmed();
    aviso.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    mensagem(Dialogos::Tipo::Aviso, QStringLiteral("Caractere que não pode ser usado"), aviso);
}

bool JanelaEditor::so_caracteres_do_programa() {
    const auto faltam = sem_cp1252(area_->texto());
    if (faltam.empty()) return true;
    avisa_sem_byte(faltam);
    return false;
}

bool JanelaEditor::estruturar() {
    if (!so_caracteres_do_programa()) return false;
    mostra_texto(sem_cr(zelvo::editor::estruturar(com_crlf(area_->texto()), margem_)), false);
    return true;
}

void JanelaEditor::mostra_texto(const Estruturado& estruturado, bool novo_documento) {
    // A file just read starts at its first line; a restructured text keeps the caret on its
    // line, at the same place in the line's text after its new indent.
    const QTextCursor antes = area_->textCursor();
    const int linha = novo_documento ? 0 : antes.blockNumber();
    const int no_texto =
        novo_documento ? 0 : std::max(0, antes.positionInBlock() - brancos_iniciais(antes.block().text()));
    atualizando_ = true;
    area_->setUpdatesEnabled(false);
    QTextDocument* documento = area_->document();
    if (novo_documento) {
        // Its colours are laid below, once each line's are known.
        coloracao_->sem_colorir([&] { area_->setPlainText(de_cp1252(estruturado.texto)); });
    } else {
        const QStringList linhas = de_cp1252(estruturado.texto).split(QLatin1Char('\n'));
        // Line by line, and only the lines that change: the blocks stay, and with them the
        // breakpoints and the colours of each line, also when the student undoes this step.
        QTextCursor cursor(documento);
        cursor.beginEditBlock();  // one undo step
        QTextBlock bloco = documento->firstBlock();
        QTextBlock ultimo;
        for (const QString& nova : linhas) {
            if (!bloco.isValid()) {
                cursor.movePosition(QTextCursor::End);
                cursor.insertText(QLatin1Char('\n') + nova);
                continue;
            }
            if (bloco.text() != nova) {
                cursor.setPosition(bloco.position());
                cursor.setPosition(bloco.position() + bloco.length() - 1, QTextCursor::KeepAnchor);
                cursor.insertText(nova);
                bloco = cursor.block();
            }
            ultimo = bloco;
            bloco = bloco.next();
        }
        if (bloco.isValid()) {
            // Lines past the structured text (it never has fewer lines than it was made from).
            cursor.setPosition(ultimo.position() + ultimo.length() - 1);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        cursor.endEditBlock();
    }
    // The colours, line by line.
    QTextBlock bloco = documento->firstBlock();
    std::size_t inicio_linha = 0;
    const std::vector<Trecho> corridas = segmentos(estruturado.texto.size(), estruturado.trechos);
    auto corrida = corridas.begin();
    for (; bloco.isValid(); bloco = bloco.next()) {
        const std::size_t fim_linha = inicio_linha + static_cast<std::size_t>(bloco.length() - 1);
        std::vector<CorLinha> cores;
        for (; corrida != corridas.end() && corrida->inicio < fim_linha; ++corrida)
            if (corrida->cor != Cor::Normal)
                cores.push_back({static_cast<int>(corrida->inicio - inicio_linha), static_cast<int>(corrida->tamanho),
                                 cor(corrida->cor)});
        coloracao_->guarda(bloco, std::move(cores));
        inicio_linha = fim_linha + 1;
    }
    // A program of usual size is coloured at once; in a large file (a pasted listing, thousands
    // of lines) the lines get their colours as they come into view, so that opening it does not
    // cost a layout pass over every line.
    constexpr int linhas_coloridas_de_uma_vez = 5000;
    if (documento->blockCount() <= linhas_coloridas_de_uma_vez) coloracao_->aplica();
    area_->setUpdatesEnabled(true);
    atualizando_ = false;
    linha_alterada_ = false;

    const QTextBlock destino = documento->findBlockByNumber(std::min(linha, documento->blockCount() - 1));
    QTextCursor depois(destino);
    depois.setPosition(destino.position() + std::min(brancos_iniciais(destino.text()) + no_texto, destino.length() - 1));
    area_->setTextCursor(depois);
    colore_visiveis();
    area_->setFocus();
    linha_editor_anterior_ = atualiza_status();
}

void JanelaEditor::colore_visiveis() {
    if (colorindo_) return;
    colorindo_ = true;
    const bool antes = atualizando_;
    atualizando_ = true;
    coloracao_->aplica_visiveis(area_->primeira_visivel(), area_->ultima_visivel());
    atualizando_ = antes;
    colorindo_ = false;
}

void JanelaEditor::colore_linha(int numero) {
    QTextBlock bloco = area_->document()->findBlockByNumber(numero - 1);
    if (!bloco.isValid()) bloco = area_->document()->lastBlock();
    if (bloco.text().isEmpty()) return;
    std::vector<CorLinha> cores;
    for (const auto& t : ajustar_linha(para_cp1252(bloco.text())))
        cores.push_back({static_cast<int>(t.inicio), static_cast<int>(t.tamanho), cor(t.cor)});
    atualizando_ = true;
    coloracao_->define(bloco, std::move(cores));
    atualizando_ = false;
}

int JanelaEditor::atualiza_status() {
    // From the caret's block alone: the work of a key does not grow with the text.
    const int inicio = area_->textCursor().selectionStart();
    const QTextBlock bloco = area_->document()->findBlock(inicio);
    const PosicaoCursor posicao{bloco.blockNumber() + 1, inicio - bloco.position() + 1};
    status_->setText(QString::fromStdString(texto_status(posicao)));
    return posicao.linha;
}

void JanelaEditor::linha_status() {
    const int linha = atualiza_status();
    if (linha == linha_editor_anterior_) return;
    if (linha_alterada_) colore_linha(linha_editor_anterior_);
    linha_editor_anterior_ = linha;
    linha_alterada_ = false;
}

void JanelaEditor::tecla_solta(int codigo) {
    estado_.tecla_solta(codigo, texto_mudou_);
    if (!tecla_de_navegacao(codigo)) texto_mudou_ = false;
    linha_status();
}

void JanelaEditor::mouse_solto() {
    painel_->hide();
    sincroniza_alteracao();
    linha_status();
}

// --- runs ---

void JanelaEditor::executar_programa() {
    // The run's text is Windows-1252: a character it cannot hold would run as "?".
    if (area_->document()->isEmpty() || !so_caracteres_do_programa()) return;
    emit executar(area_->texto(), false);
}

void JanelaEditor::executar_passo_a_passo() {
    if (area_->document()->isEmpty() || !so_caracteres_do_programa()) return;
    sincroniza_alteracao();
    if (!estado_.arquivo_salvo()) {
        mensagem(Dialogos::Tipo::Aviso, QStringLiteral("Execução abortada"),
                 QStringLiteral("Este arquivo ainda não foi salvo. Não posso executá-lo!\r\n"
                                "Grave-o através do comando Arquivo/Salvar."));
        return;
    }
    emit executar(area_->texto(), true);
}

void JanelaEditor::execucao_terminou() {
    estado_.execucao_terminou();
    showMaximized();
    activateWindow();
}

void JanelaEditor::avisa_pdf(const plataforma::DocumentoPdf& documento) { editor::avisa_pdf(this, *dialogos_, documento); }

void JanelaEditor::mostra_erro(const plataforma::RelatorioErro& relatorio) {
    painel_->mostra(de_cp1252(relatorio.rotulo_linha()), de_cp1252(relatorio.rotulo_erro()),
                    de_cp1252(apara(relatorio.texto_linha)));
    const QString alvo = de_cp1252(apara(relatorio.texto_linha));
    if (!alvo.isEmpty()) {
        // The reported line itself when it holds the text; else the first occurrence, as the
        // line numbers may no longer match an edited text.
        QTextDocument* documento = area_->document();
        const QTextBlock reportado = documento->findBlockByNumber(relatorio.numero_linha - 1);
        QTextCursor achado;
        if (reportado.isValid()) {
            achado = documento->find(alvo, reportado.position());
            if (!achado.isNull() && achado.block() != reportado) achado = QTextCursor();
        }
        if (achado.isNull()) achado = documento->find(alvo, 0);
        if (!achado.isNull()) {
            const QTextBlock bloco = achado.block();
            atualizando_ = true;
            coloracao_->pinta(bloco, achado.selectionStart() - bloco.position(),
                              achado.selectionEnd() - achado.selectionStart(), cor_erro());
            atualizando_ = false;
            QTextCursor caret = area_->textCursor();
            caret.setPosition(achado.selectionStart());
            area_->setTextCursor(caret);
            linha_editor_anterior_ = atualiza_status();
            linha_alterada_ = false;
        }
    }
    execucao_terminou();
}

// --- find and replace ---

void JanelaEditor::localizar() {
    inicio_busca_ = static_cast<std::size_t>(area_->textCursor().selectionStart());
    localizar_->show();
    localizar_->raise();
    localizar_->activateWindow();
}

void JanelaEditor::substituir() {
    inicio_busca_ = static_cast<std::size_t>(area_->textCursor().selectionStart());
    substituir_->show();
    substituir_->raise();
    substituir_->activateWindow();
}

}  // namespace zelvo::editor
