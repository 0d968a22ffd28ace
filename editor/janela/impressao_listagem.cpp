// Imprimir of the editor window, and where pages go without a printer.
#include "editor/janela/impressao_listagem.h"

#include <QDate>
#include <stdexcept>

#include "editor/janela/conversao.h"
#include "editor/janela/dialogos.h"
#include "editor/listagem.h"
#include "plataforma/qt/fabrica_impressora.h"

namespace zelvo::editor {

bool imprime_programa(QWidget* pai, Dialogos& dialogos, const QString& nome_arquivo, const QString& texto,
                      const QString& fonte) {
    const QString titulo = QString::fromUtf8(titulo_impressao);
    if (!dialogos.pergunta(pai, titulo, QString::fromUtf8(pergunta_impressao))) return false;
    const QDate hoje = QDate::currentDate();
    try {
        auto impressora = plataforma::cria_impressora(plataforma::SemEscolha::PadraoOuPdf, {}, fonte.toStdString());
        imprime_listagem(*impressora, para_cp1252(nome_arquivo), com_crlf(texto), {hoje.day(), hoje.month(), hoje.year()});
        avisa_arquivo_sem_impressora(pai, dialogos);
    } catch (const std::exception& erro) {
        dialogos.mensagem(pai, Dialogos::Tipo::Erro, titulo,
                          QStringLiteral("Não foi possível imprimir o algoritmo.\r\n") + QString::fromUtf8(erro.what()));
        return false;
    }
    return true;
}

void avisa_arquivo_sem_impressora(QWidget* pai, Dialogos& dialogos) {
    const auto destino = plataforma::destino_impressao(plataforma::SemEscolha::PadraoOuPdf);
    if (destino.tipo != plataforma::DestinoImpressao::Tipo::PdfSemImpressora) return;
    dialogos.mensagem(pai, Dialogos::Tipo::Informacao, QString::fromUtf8(titulo_impressao),
                      QStringLiteral("Não há impressora instalada: a impressão foi gravada no arquivo\r\n%1")
                          .arg(QString::fromStdString(destino.arquivo)));
}

}  // namespace zelvo::editor
