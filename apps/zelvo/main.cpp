// zelvo: opens the execution window on a program (`--executar PROGRAMA.alg [--passo]`), or on the
// welcome example when started without arguments. The run's end closes the program.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "interpretador/janela/janela_execucao.h"
#include "plataforma/arquivos.h"
#include "plataforma/codificacao.h"

namespace {

constexpr int saida_erro = 1;
constexpr int saida_uso = 2;

const char* const uso =
    "Uso: zelvo [--executar PROGRAMA.alg [--passo]]\n"
    "\n"
    "  --executar PROGRAMA.alg  abre a janela de execução com o programa\n"
    "  --passo                  executa passo a passo (cada linha espera uma tecla)\n"
    "\n"
    "Sem argumentos, abre o exemplo de boas-vindas.\n";

// The examples folder: beside the executable in the build tree, or the installed data folder.
std::optional<std::filesystem::path> exemplo_boas_vindas() {
    const QDir pasta(QCoreApplication::applicationDirPath());
    for (const QString& relativo : {QStringLiteral("exemplos"), QStringLiteral("../share/zelvo/exemplos")}) {
        const QFileInfo arquivo(pasta.filePath(relativo + QStringLiteral("/boas_vindas.alg")));
        if (arquivo.isFile()) return std::filesystem::path(arquivo.absoluteFilePath().toStdString());
    }
    return std::nullopt;
}

// Standard error carries the error report: Qt's notices (a missing runtime folder and the like)
// must not mix with it. Critical messages still get through.
void filtra_avisos(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
    if (tipo == QtFatalMsg) std::abort();
}

int mensagem_ilegivel(const QString& nome) {
    QMessageBox::critical(nullptr, QStringLiteral("Zelvo"),
                          QStringLiteral("Não foi possível ler o programa:\n%1").arg(nome));
    return saida_uso;
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(filtra_avisos);
    QApplication aplicacao(argc, argv);
    aplicacao.setApplicationName(QStringLiteral("Zelvo"));
    // The run's end decides the exit status (an error report is 1), not the last window closing.
    aplicacao.setQuitOnLastWindowClosed(false);

    std::optional<std::filesystem::path> programa;
    bool passo = false;
    const QStringList argumentos = aplicacao.arguments();
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& arg = argumentos[i];
        if (arg == QStringLiteral("--help") || arg == QStringLiteral("-h")) {
            std::fputs(uso, stdout);
            return 0;
        }
        if (arg == QStringLiteral("--executar") && i + 1 < argumentos.size() && !programa) {
            programa = std::filesystem::path(argumentos[++i].toStdString());
        } else if (arg == QStringLiteral("--passo")) {
            passo = true;
        } else {
            std::fprintf(stderr, "zelvo: argumento inesperado: %s\n%s", arg.toLocal8Bit().constData(), uso);
            return saida_uso;
        }
    }
    if (!programa) {
        programa = exemplo_boas_vindas();
        if (!programa) return mensagem_ilegivel(QStringLiteral("exemplos/boas_vindas.alg"));
    }
    const auto bytes = zelvo::plataforma::le_arquivo(*programa);
    if (!bytes) return mensagem_ilegivel(QString::fromStdString(programa->string()));

    zelvo::ConfiguracaoExecucao configuracao;
    configuracao.passo_a_passo = passo;
    auto* janela = new zelvo::JanelaExecucao(zelvo::plataforma::texto_de_arquivo(*bytes),
                                             std::filesystem::absolute(*programa).parent_path(),
                                             QString::fromStdString(programa->filename().string()), configuracao);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    int status = 0;
    QObject::connect(janela, &zelvo::JanelaExecucao::erro_relatado, [&status](const zelvo::plataforma::RelatorioErro& r) {
        const std::string texto = zelvo::plataforma::cp1252_para_utf8(r.rotulo_linha() + "\n" + r.rotulo_erro() +
                                                                      "\n" + r.texto_linha + "\n");
        std::fwrite(texto.data(), 1, texto.size(), stderr);
        status = saida_erro;
    });
    QObject::connect(janela, &zelvo::JanelaExecucao::execucao_encerrada, &aplicacao,
                     [&status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
    janela->show();
    return aplicacao.exec();
}
