// The help window: its menu, the instruction index, the welcome panel and the jumps.
#include "editor/janela/janela_ajuda.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "editor/ajuda.h"
#include "editor/janela/dialogos.h"
#include "plataforma/qt/pastas.h"

namespace zelvo::editor {

namespace {

// Converts using the view's own length rather than a terminating null, so a view into a longer
// buffer yields only its own characters. The help tables' texts all pass through here.
QString de_utf8(std::string_view texto) { return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())); }

}  // namespace

// The base class loads "Ajuda.html" from the help data folder. With no `abre_endereco`, addresses
// go to QDesktopServices::openUrl. The constructor fills the side menu (search row, groups,
// entries), inserts the instruction index column and adds the welcome panel, and only then calls
// inicia, which hides the parts it built.
JanelaAjuda::JanelaAjuda(Dialogos& dialogos, QWidget* parent, AbreEndereco abre_endereco)
    : JanelaDocumento(QStringLiteral("Ajuda.html"), parent),
      dialogos_(dialogos),
      abre_endereco_(abre_endereco ? std::move(abre_endereco)
                                   : AbreEndereco([](const QUrl& url) { return QDesktopServices::openUrl(url); })) {
    setObjectName(QStringLiteral("frmajuda"));
    setWindowTitle(QStringLiteral("ZELVO - Módulo de ajuda"));
    texto()->setObjectName(QStringLiteral("txtajuda"));

    // The search box heads the side menu; Ctrl+F anywhere in the window goes to it.
    adiciona_grupo(QStringLiteral("Procurar na ajuda"));
    auto* linha_busca = new QHBoxLayout;
    linha_busca->setContentsMargins(4, 0, 4, 0);
    linha_busca->setSpacing(4);
    // Parented to the side panel that owns the menu layout, so the box is drawn inside that panel.
    busca_ = new QLineEdit(menu()->parentWidget());
    busca_->setObjectName(QStringLiteral("txtbusca"));
    busca_->setClearButtonEnabled(true);
    busca_->setToolTip(QStringLiteral("Procura o texto na ajuda; Enter vai para o próximo lugar."));
    proximo_ = new QPushButton(QStringLiteral("Próximo"), menu()->parentWidget());
    proximo_->setObjectName(QStringLiteral("cmdproximo"));
    linha_busca->addWidget(busca_, 1);
    linha_busca->addWidget(proximo_);
    menu()->addLayout(linha_busca);
    nota_busca_ = new QLabel(menu()->parentWidget());
    nota_busca_->setObjectName(QStringLiteral("lblbusca"));
    nota_busca_->setContentsMargins(4, 0, 4, 0);
    nota_busca_->setWordWrap(true);
    menu()->addWidget(nota_busca_);
    // Enter and the button run the same search. Each call starts after the current selection, so
    // repeated presses step from one place to the next.
    connect(busca_, &QLineEdit::returnPressed, this, [this] { procura(busca_->text()); });
    connect(proximo_, &QPushButton::clicked, this, [this] { procura(busca_->text()); });
    // textEdited fires only for the user's own edits. Changing the search text removes the
    // previous outcome's note, so it is not shown beside the new text.
    connect(busca_, &QLineEdit::textEdited, nota_busca_, &QLabel::clear);
    // The shortcut belongs to the window, so Ctrl+F works wherever the focus is inside it.
    // selectAll lets the next typing replace the old search text.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        busca_->setFocus(Qt::ShortcutFocusReason);
        busca_->selectAll();
    });

    // A group heading is added whenever an entry's group differs from the previous entry's. The
    // entries of one group must therefore be adjacent in menu_ajuda, or that group gets a second
    // heading.
    std::string_view grupo;
    for (std::size_t i = 0; i < menu_ajuda.size(); ++i) {
        if (menu_ajuda[i].grupo != grupo) {
            grupo = menu_ajuda[i].grupo;
            adiciona_grupo(de_utf8(grupo));
        }
        auto* entrada = adiciona_entrada(de_utf8(menu_ajuda[i].legenda));
        // `i` is zero-based and matches the entry's place in entradas_. Capturing it by value
        // makes each entry open its own item.
        entrada->setObjectName(QStringLiteral("lblmn%1").arg(i));
        connect(entrada, &EntradaMenu::clicada, this, [this, i] { abre_entrada(i); });
        entradas_.append(entrada);
    }
    menu()->addStretch(1);

    // The instruction index: a column of its own between the menu and the text.
    auto* lista = new QWidget;
    auto* coluna = new QVBoxLayout(lista);
    coluna->setContentsMargins(4, 8, 4, 8);
    coluna->setSpacing(0);
    // `n` is one-based because abre_instrucao and titulo_instrucao take the instruction number.
    // Entry `n` is stored at instrucoes_[n - 1] and named lblinstr<n>.
    for (std::size_t n = 1; n <= indice_instrucoes.size(); ++n) {
        auto* entrada = new EntradaMenu(de_utf8(indice_instrucoes[n - 1]), EntradaMenu::Destaque::Fundo, lista);
        entrada->setObjectName(QStringLiteral("lblinstr%1").arg(n));
        connect(entrada, &EntradaMenu::clicada, this, [this, n] { abre_instrucao(n); });
        coluna->addWidget(entrada);
        instrucoes_.append(entrada);
    }
    coluna->addStretch(1);
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("lblinstr"));
    rolagem->setWidget(lista);
    rolagem->setWidgetResizable(true);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem->setFixedWidth(160);
    rolagem->setFrameShape(QFrame::NoFrame);
    // In corpo, position 0 holds the side menu and position 1 held the text. Inserting at 1 places
    // the index between them. The fixed width of 160, with the horizontal bar off, makes the list
    // wrap to that width.
    indice_ = rolagem;
    corpo()->insertWidget(1, indice_);

    // The welcome panel stands where the text will be.
    boas_vindas_ = new QWidget(this);
    boas_vindas_->setObjectName(QStringLiteral("pctboasvindas"));
    boas_vindas_->setAutoFillBackground(true);
    QPalette branco = boas_vindas_->palette();
    branco.setColor(QPalette::Window, Qt::white);
    boas_vindas_->setPalette(branco);
    auto* painel = new QVBoxLayout(boas_vindas_);
    painel->setContentsMargins(40, 40, 40, 40);
    painel->addStretch(1);
    auto* titulo = new QLabel(QStringLiteral("Módulo de Ajuda"), boas_vindas_);
    QFont grande = titulo->font();
    grande.setPointSize(26);
    grande.setBold(true);
    titulo->setFont(grande);
    titulo->setStyleSheet(QStringLiteral("color: rgb(0, 48, 143);"));
    titulo->setAlignment(Qt::AlignCenter);
    painel->addWidget(titulo);
    auto* linha = new QLabel(
        QStringLiteral("Utilize o menu lateral (à esquerda) para acessar os tópicos de ajuda do Zelvo"), boas_vindas_);
    linha->setAlignment(Qt::AlignCenter);
    linha->setWordWrap(true);
    painel->addWidget(linha);
    painel->addSpacing(24);
    auto* link = new QLabel(QStringLiteral("<a href=\"zelvo\">Conheça o Zelvo</a>"), boas_vindas_);
    link->setObjectName(QStringLiteral("lblpagina"));
    link->setAlignment(Qt::AlignCenter);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The href value is not read: any activation of the link calls abre_pagina.
    connect(link, &QLabel::linkActivated, this, [this] { abre_pagina(); });
    painel->addWidget(link);
    painel->addStretch(2);
    // The panel takes the same stretch as the text. The two are never shown together (inicia shows
    // the panel, mostra_texto shows the text), so the panel fills the text's place.
    corpo()->addWidget(boas_vindas_, 1);

    inicia();
}

// Reading the file again on each opening picks up changes to it. A missing file leaves the text
// empty behind the welcome panel.
void JanelaAjuda::inicia() {
    carrega();
    esconde_indice();
    texto()->hide();
    boas_vindas_->show();
}

void JanelaAjuda::esconde_indice() {
    // The layout gives the index's width back to the text.
    indice_->hide();
}

void JanelaAjuda::mostra_texto() {
    boas_vindas_->hide();
    texto()->show();
}

void JanelaAjuda::abre_entrada(std::size_t i) {
    if (i >= menu_ajuda.size()) return;
    boas_vindas_->hide();
    esconde_indice();
    // The index is shown before the jump. posiciona lays out corpo again, so the text's narrower
    // width is in place when the scroll is worked out.
    if (i == item_instrucoes) indice_->show();
    mostra_texto();
    // Two steps. First the help title is found from the top. The entry's title is then searched
    // from that position, so an earlier occurrence of the entry's title is passed over. If the
    // title is not found, -1 becomes 0 and the whole text is searched. If the second search fails,
    // the view stays at the first jump.
    const int titulo = salta(de_utf8(titulo_ajuda));
    salta(de_utf8(menu_ajuda[i].titulo), std::max(titulo, 0));
}

void JanelaAjuda::abre_instrucao(std::size_t numero) {
    // The same two-step jump as a side menu entry. It does not change which panels are shown: the
    // index is only visible after the Instruções entry has shown the text.
    const int titulo = salta(de_utf8(titulo_ajuda));
    salta(QString::fromStdString(titulo_instrucao(numero)), std::max(titulo, 0));
}

bool JanelaAjuda::abre_palavra(const QString& palavra) {
    // The keyword is upper-cased before the lookup. An empty title means the help has no entry for
    // it, and nothing on screen changes.
    const std::string_view titulo = titulo_da_palavra(palavra.toUpper().toStdString());
    if (titulo.empty()) return false;
    // Only the index's headings begin with a digit: their keyword opens the index too.
    if (titulo.front() >= '1' && titulo.front() <= '9') {
        abre_entrada(item_instrucoes);
    } else {
        esconde_indice();
        mostra_texto();
    }
    // False when no heading in the loaded text matches. The text is then shown wherever the
    // previous jump left it.
    return salta_para_titulo(de_utf8(titulo)) >= 0;
}

bool JanelaAjuda::procura(const QString& procurado) {
    nota_busca_->clear();
    // An empty search leaves the view and the panels as they are.
    if (procurado.isEmpty()) return false;
    mostra_texto();
    QTextDocument* documento = texto()->document();
    // The search starts after the current selection and, with the default flags, ignores case.
    QTextCursor achado = documento->find(procurado, texto()->textCursor());
    if (achado.isNull()) {
        achado = documento->find(procurado, 0);
        if (achado.isNull()) {
            nota_busca_->setText(QStringLiteral("Não encontrado."));
            return false;
        }
        // Wrapping finds the match again from the top. For example, with the only occurrence
        // already selected, the second search returns that same place, which starts before the old
        // selection's end, so the note says the search went back to the start.
        if (achado.selectionStart() < texto()->textCursor().selectionEnd())
            nota_busca_->setText(QStringLiteral("Voltou ao início."));
    }
    texto()->setTextCursor(achado);
    // In the middle of the view, with the text before it in sight.
    QScrollBar* barra = texto()->verticalScrollBar();
    // cursorRect is in viewport coordinates. For example, value 300, match centre at y 500 and a
    // viewport 400 high give 300 + 500 - 200 = 600, which puts the match 200 pixels down, the
    // middle. The scroll bar clamps the value, so a match near either end of the text cannot be
    // centred.
    barra->setValue(barra->value() + texto()->cursorRect().center().y() - texto()->viewport()->height() / 2);
    return true;
}

void JanelaAjuda::abre_pagina() {
    // The same help data folder as the document. The file is passed on as a file URL without a
    // check that it exists; only abre_endereco_'s result decides whether the warning appears.
    const QString pagina = QDir(plataforma::pasta_dados(QStringLiteral("ajuda"))).filePath(QStringLiteral("zelvo.html"));
    if (!abre_endereco_(QUrl::fromLocalFile(pagina)))
        dialogos_.mensagem(this, Dialogos::Tipo::Aviso, windowTitle(),
                           QStringLiteral("Não foi possível abrir o navegador com a página do Zelvo:\r\n%1").arg(pagina));
}

}  // namespace zelvo::editor
