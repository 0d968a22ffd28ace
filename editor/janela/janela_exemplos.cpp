// The examples window and the student's copy of a read-only example.
#include "editor/janela/janela_exemplos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextEdit>
#include <QVBoxLayout>

#include "editor/ajuda.h"

namespace zelvo::editor {

JanelaExemplos::JanelaExemplos(QWidget* parent) : JanelaDocumento(QStringLiteral("Exemplos.html"), parent) {
    setObjectName(QStringLiteral("frmexemplos"));
    setWindowTitle(QStringLiteral("Programas exemplos"));
    texto()->setObjectName(QStringLiteral("txtexemplos"));
    adiciona_grupo(QStringLiteral("Programas"));
    for (std::size_t i = 0; i < exemplos.size(); ++i) {
        auto* entrada = adiciona_entrada(QString::fromLatin1(exemplos[i].data(), static_cast<qsizetype>(exemplos[i].size())));
        entrada->setObjectName(QStringLiteral("lblex%1").arg(i));
        connect(entrada, &EntradaMenu::clicada, this, [this, i] { abre_exemplo(i); });
        entradas_.append(entrada);
    }
    menu()->addStretch(1);
    inicia();
}

void JanelaExemplos::inicia() { carrega(); }

void JanelaExemplos::abre_exemplo(std::size_t i) {
    if (i >= exemplos.size()) return;
    const int inicio = salta(QString::fromUtf8(inicio_exemplos.data(), static_cast<qsizetype>(inicio_exemplos.size())));
    salta(QString::fromStdString(titulo_exemplo(exemplos[i])), std::max(inicio, 0));
}

QString copia_do_estudante(const QString& caminho, const QString& pasta_usuario) {
    const QFileInfo arquivo(caminho);
    const QFileInfo pasta(arquivo.absolutePath());
    // The mode's write bits too: root may write anywhere, but an installed folder without them
    // is still meant to stay as shipped.
    const bool gravavel =
        pasta.isWritable() && (pasta.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    if (gravavel || pasta_usuario.isEmpty()) return caminho;
    const QString destino_pasta = QDir(pasta_usuario).filePath(pasta.fileName());
    const QString destino = QDir(destino_pasta).filePath(arquivo.fileName());
    if (QFileInfo::exists(destino)) return destino;
    if (!QDir().mkpath(destino_pasta) || !QFile::copy(caminho, destino)) return caminho;
    // The copy keeps the installed file's read-only mode: the student's copy must be writable.
    QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner);
    return destino;
}

}  // namespace zelvo::editor
