// The editor's dialogs on Qt.
#include "editor/janela/dialogos_qt.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace zelvo::editor {

namespace {

// Linux file names are case-sensitive: offer both spellings of the extension.
const QString filtro = QStringLiteral("Algoritmos (*.ALG *.alg *.Alg)");

// Qt's list of files writes sizes and dates in the system's locale, whatever the application's
// is: those two columns in the application's (Portuguese) locale.
class ListaArquivos : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only the display text of column 1 (size, files only, since folders keep the source's text)
    // and column 3 (last modified) is replaced. Any other column or role, or a source that is not
    // a QFileSystemModel, falls through to the base class.
    QVariant data(const QModelIndex& indice, int papel) const override {
        const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (papel == Qt::DisplayRole && arquivos) {
            // The file system model's size and date queries take its own indexes, so the proxy
            // index is mapped back first.
            const QModelIndex origem = mapToSource(indice);
            if (indice.column() == 1 && !arquivos->isDir(origem))
                return QLocale().formattedDataSize(arquivos->size(origem));
            // A default-constructed QLocale is the application's default locale, not the system's.
            if (indice.column() == 3) return QLocale().toString(arquivos->lastModified(origem), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(indice, papel);
    }
};

// Qt's own dialog (a system's dialog speaks the system's language), with that list.
void em_portugues(QFileDialog& dialogo) {
    // Only Qt's own dialog uses a proxy model, so the native one is turned off. The dialog is the
    // proxy's parent and deletes it with itself.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setProxyModel(new ListaArquivos(&dialogo));
}

}  // namespace

// Yes is the default button, and any outcome other than Yes, including closing the box, gives
// false.
bool DialogosQt::pergunta(QWidget* pai, const QString& titulo, const QString& texto) {
    return QMessageBox::question(pai, titulo, texto, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

QString DialogosQt::arquivo_para_abrir(QWidget* pai, const QString& pasta) {
    QFileDialog dialogo(pai, QStringLiteral("Abrir arquivos *.ALG"), pasta, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile allows one existing file only. value(0) gives an empty text if the list is
    // empty, and a cancel also gives empty, as the interface promises.
    dialogo.setFileMode(QFileDialog::ExistingFile);
    em_portugues(dialogo);
    return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
}

QString DialogosQt::arquivo_para_salvar(QWidget* pai, const QString& pasta, const QString& nome) {
    QFileDialog dialogo(pai, QStringLiteral("Salvar arquivo *.ALG"), pasta, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet.
    dialogo.setFileMode(QFileDialog::AnyFile);
    // A typed name without an extension gets "alg", e.g. "soma" becomes "soma.alg".
    dialogo.setDefaultSuffix(QStringLiteral("alg"));
    // Puts `nome` in the dialog's name field so the current name is offered.
    dialogo.selectFile(nome);
    em_portugues(dialogo);
    return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
}

std::optional<QFont> DialogosQt::fonte(QWidget* pai, const QFont& atual) {
    bool ok = false;
    // ok stays false when the dialog is cancelled, and that becomes nullopt.
    const QFont escolhida = QFontDialog::getFont(&ok, atual, pai);
    if (!ok) return std::nullopt;
    return escolhida;
}

void DialogosQt::mensagem(QWidget* pai, Tipo tipo, const QString& titulo, const QString& texto) {
    // Each Tipo maps to the Qt box with the matching icon.
    switch (tipo) {
    case Tipo::Informacao: QMessageBox::information(pai, titulo, texto); break;
    case Tipo::Aviso: QMessageBox::warning(pai, titulo, texto); break;
    case Tipo::Erro: QMessageBox::critical(pai, titulo, texto); break;
    }
}

void DialogosQt::arquivo_gravado(QWidget* pai, const QString& titulo, const QString& texto, const QString& arquivo) {
    QMessageBox caixa(QMessageBox::Information, titulo, texto, QMessageBox::Ok, pai);
    // The extra button has ActionRole, and Ok stays the default, so Enter just closes the box.
    QPushButton* abrir = caixa.addButton(QStringLiteral("Abrir o arquivo"), QMessageBox::ActionRole);
    caixa.setDefaultButton(QMessageBox::Ok);
    caixa.exec();
    // The file is handed to the desktop only when the extra button was clicked. If opening fails,
    // the path is shown with a hint to open it from the file manager.
    if (caixa.clickedButton() == abrir && !QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)))
        QMessageBox::warning(pai, titulo,
                             QStringLiteral("Não foi possível abrir o arquivo:\r\n%1\r\nAbra-o pelo gerenciador de arquivos.")
                                 .arg(arquivo));
}

}  // namespace zelvo::editor
