// Imprimir of the editor window, and where pages go without a printer.
#include "editor/janela/impressao_listagem.h"

#include <QDate>
#include <stdexcept>

#include "editor/janela/conversao.h"
#include "editor/janela/dialogos.h"
#include "editor/listagem.h"
#include "plataforma/qt/fabrica_impressora.h"

namespace zelvo::editor {

// Nothing reaches the printer unless the student answers Yes. The file name and widget text are
// converted to Windows-1252, with CR LF line ends, for the listing. Any std::exception from
// creating the printer or printing is caught and shown with its what() text, and false is
// returned.
bool imprime_programa(QWidget* pai, Dialogos& dialogos, const QString& nome_arquivo, const QString& texto,
                      const QString& fonte) {
    const QString titulo = QString::fromUtf8(titulo_impressao);
    if (!dialogos.pergunta(pai, titulo, QString::fromUtf8(pergunta_impressao))) return false;
    // The date is read once and passed as day, month and year.
    const QDate hoje = QDate::currentDate();
    try {
        auto impressora = plataforma::cria_impressora(
            plataforma::SemEscolha::PadraoOuPdf, {}, fonte.toStdString(),
            [pai, &dialogos](const plataforma::DocumentoPdf& documento) { avisa_pdf(pai, dialogos, documento); });
        imprime_listagem(*impressora, para_cp1252(nome_arquivo), com_crlf(texto), {hoje.day(), hoje.month(), hoje.year()});
    } catch (const std::exception& erro) {
        dialogos.mensagem(pai, Dialogos::Tipo::Erro, titulo,
                          QStringLiteral("Não foi possível imprimir o algoritmo.\r\n") + QString::fromUtf8(erro.what()));
        return false;
    }
    return true;
}

void avisa_pdf(QWidget* pai, Dialogos& dialogos, const plataforma::DocumentoPdf& documento) {
    const QString arquivo = QString::fromStdString(documento.arquivo);
    // The "no printer" wording is chosen when sem_impressora is set. The path fills %1 and is also
    // the file the extra button opens.
    const QString texto = documento.sem_impressora
                              ? QStringLiteral("Não há impressora instalada: a impressão foi gravada no arquivo PDF\r\n%1")
                              : QStringLiteral("A impressão foi gravada no arquivo PDF\r\n%1");
    dialogos.arquivo_gravado(pai, QString::fromUtf8(titulo_impressao), texto.arg(arquivo), arquivo);
}

}  // namespace zelvo::editor
