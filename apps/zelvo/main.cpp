// zelvo: the editor (after the splash window) on an optional program file, or, with
// `--executar [--passo] PROGRAMA.alg` (in any order), the execution window alone on a program
// (the run's end closes the program).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include "apps/zelvo/execucao_editor.h"
#include "apps/zelvo/janela_abertura.h"
#include "editor/janela/dialogos_qt.h"
#include "editor/janela/impressao_listagem.h"
#include "editor/janela/janela_editor.h"
#include "interpretador/janela/janela_execucao.h"
#include "plataforma/codificacao.h"
#include "plataforma/programa.h"
#include "plataforma/qt/pastas.h"
#include "plataforma/qt/texto_qt.h"
#include "plataforma/qt/traducoes.h"

namespace zelvo {
namespace {

constexpr int saida_erro = 1;
constexpr int saida_uso = 2;

const char* const uso =
    "Uso: zelvo [--sem-abertura] [PROGRAMA.alg]\n"
    "     zelvo --executar [--passo] [PROGRAMA.alg]\n"
    "     zelvo --pastas\n"
    "\n"
    "  PROGRAMA.alg             abre o editor com o programa (sem ele: um programa novo)\n"
    "  --sem-abertura           abre o editor sem a janela de abertura\n"
    "  --executar PROGRAMA.alg  só a janela de execução com o programa, sem o editor\n"
    "                           (sem PROGRAMA.alg: o exemplo de boas-vindas)\n"
    "  --passo                  com --executar: passo a passo (cada linha espera uma tecla)\n"
    "                           (as opções valem em qualquer ordem)\n"
    "  --pastas                 mostra onde o Zelvo encontra a ajuda e os exemplos\n"
    "\n"
    "No editor, F9 executa o programa e F8 executa passo a passo; um clique na coluna\n"
    "dos números de linha marca (ou desmarca) um ponto de parada.\n";

std::optional<std::filesystem::path> exemplo_boas_vindas() {
    const QFileInfo arquivo(QDir(zelvo::plataforma::pasta_dados(QStringLiteral("exemplos")))
                                .filePath(QStringLiteral("boas_vindas.alg")));
    if (!arquivo.isFile()) return std::nullopt;
    return std::filesystem::path(arquivo.absoluteFilePath().toStdString());
}

// Standard error carries the error report: Qt's notices (a missing runtime folder and the like)
// must not mix with it. Critical messages still get through.
void filtra_avisos(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
    if (tipo == QtFatalMsg) std::abort();
}

// What standard error has just told scripts, in a box for whoever started zelvo from a file
// manager. A platform with no screen (offscreen, as tests run zelvo) has nobody to answer it.
void mostra_caixa(const QString& texto) {
    const QString plataforma = QGuiApplication::platformName();
    if (plataforma == QStringLiteral("offscreen") || plataforma == QStringLiteral("minimal")) return;
    QMessageBox::critical(nullptr, QStringLiteral("Zelvo"), texto);
}

// A program the run cannot use.
int recusa_programa(const std::string& motivo) {
    std::fprintf(stderr, "zelvo: %s", motivo.c_str());
    mostra_caixa(QString::fromStdString(motivo).trimmed());
    return saida_uso;
}

// ZELVO_MEDE_INICIO set: once the editor has painted and the events that followed are handled,
// print the milliseconds since main began and quit (the start-up benchmark reads it).
class MedidorInicio : public QObject {
public:
    MedidorInicio(const QElapsedTimer& relogio, QObject* parent) : QObject(parent), relogio_(relogio) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !medido_) {
            medido_ = true;
            QTimer::singleShot(0, this, [this] {
                std::printf("inicio_ms=%.1f\n", static_cast<double>(relogio_.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    const QElapsedTimer& relogio_;
    bool medido_ = false;
};

int abre_editor(QApplication& aplicacao, const QString& linha_de_comando, bool com_abertura,
                const QElapsedTimer& relogio) {
    // The editor's end ends the program; the splash closing before the editor opens does not.
    aplicacao.setQuitOnLastWindowClosed(false);
    const auto abre = [&aplicacao, &relogio](const QString& linha) {
        auto* editor = new editor::JanelaEditor(linha);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        new ExecucaoEditor(*editor);
        QObject::connect(editor, &QObject::destroyed, &aplicacao, &QCoreApplication::quit);
        if (qEnvironmentVariableIsSet("ZELVO_MEDE_INICIO"))
            editor->findChild<QPlainTextEdit*>()->viewport()->installEventFilter(new MedidorInicio(relogio, editor));
        editor->showMaximized();
    };
    if (com_abertura) {
        auto* abertura = new JanelaAbertura(linha_de_comando);
        abertura->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(abertura, &JanelaAbertura::terminada, &aplicacao, abre);
        abertura->show();
    } else {
        abre(linha_de_comando);
    }
    return aplicacao.exec();
}

}  // namespace

}  // namespace zelvo

using namespace zelvo;

int main(int argc, char** argv) {
    QElapsedTimer relogio;
    relogio.start();
    // The usage text needs no display: it is answered before Qt looks for one.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::fputs(uso, stdout);
            return 0;
        }
    }
    // Where the shipped data was found, for whoever installs Zelvo: no display needed either.
    if (argc == 2 && std::string_view(argv[1]) == "--pastas") {
        QCoreApplication nucleo(argc, argv);
        for (const char* nome : {"ajuda", "exemplos"}) {
            const QString pasta = plataforma::pasta_dados(QString::fromLatin1(nome));
            std::printf("%s: %s\n", nome, pasta.isEmpty() ? "(não encontrada)" : pasta.toLocal8Bit().constData());
        }
        return 0;
    }
    qInstallMessageHandler(filtra_avisos);
    QApplication aplicacao(argc, argv);
    aplicacao.setApplicationName(QStringLiteral("Zelvo"));
    plataforma::instala_traducoes();

    bool executar = false;
    std::optional<std::filesystem::path> programa;
    bool passo = false;
    bool com_abertura = true;
    QStringList caminho;  // a path with blanks may come split into several arguments
    const QStringList argumentos = aplicacao.arguments();
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& arg = argumentos[i];
        // The options come in any order: the words that are no option are the program's path.
        if (arg == QStringLiteral("--executar") && !executar) {
            executar = true;
        } else if (arg == QStringLiteral("--passo")) {
            passo = true;
        } else if (arg == QStringLiteral("--sem-abertura")) {
            com_abertura = false;
        } else if (!arg.startsWith(QStringLiteral("--"))) {
            caminho.append(arg);
        } else {
            std::fprintf(stderr, "zelvo: argumento inesperado: %s\n%s", arg.toLocal8Bit().constData(), uso);
            return saida_uso;
        }
    }
    if (!executar) {
        if (passo) {
            std::fprintf(stderr, "zelvo: --passo só vale com --executar\n%s", uso);
            return saida_uso;
        }
        return abre_editor(aplicacao, caminho.join(QLatin1Char(' ')), com_abertura, relogio);
    }
    if (!caminho.isEmpty()) programa = std::filesystem::path(caminho.join(QLatin1Char(' ')).toStdString());
    // The run's end decides the exit status (an error report is 1), not the last window closing.
    aplicacao.setQuitOnLastWindowClosed(false);
    if (!programa) {
        programa = exemplo_boas_vindas();
        if (!programa) {
            plataforma::ProgramaLido ausente;
            ausente.erro = plataforma::descricao_erro_sistema(ENOENT);
            return recusa_programa(plataforma::recusa_execucao(ausente, "exemplos/boas_vindas.alg"));
        }
    }
    const auto lido = plataforma::le_programa(*programa);
    if (const std::string motivo = plataforma::recusa_execucao(lido, programa->string()); !motivo.empty())
        return recusa_programa(motivo);

    ConfiguracaoExecucao configuracao;
    configuracao.passo_a_passo = passo;
    std::vector<plataforma::DocumentoPdf> pdfs;
    configuracao.aviso_pdf = [&pdfs](const plataforma::DocumentoPdf& documento) { pdfs.push_back(documento); };
    auto* janela = new JanelaExecucao(lido.texto, std::filesystem::absolute(*programa).parent_path(),
                                      QString::fromStdString(programa->filename().string()), configuracao);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    std::optional<plataforma::RelatorioErro> relatorio;
    QObject::connect(janela, &JanelaExecucao::erro_relatado, [&relatorio](const plataforma::RelatorioErro& r) {
        relatorio = r;
        const std::string texto = plataforma::cp1252_para_utf8(r.tres_linhas());
        std::fwrite(texto.data(), 1, texto.size(), stderr);
    });
    // Once the window has closed: where the run's PDF documents went, then the error panel's
    // lines, which stay on screen until they are read.
    QObject::connect(
        janela, &JanelaExecucao::execucao_encerrada, &aplicacao,
        [&relatorio, &pdfs] {
            editor::DialogosQt dialogos;
            for (const auto& documento : pdfs) editor::avisa_pdf(nullptr, dialogos, documento);
            if (relatorio) mostra_caixa(plataforma::de_cp1252(relatorio->tres_linhas()).trimmed());
            QCoreApplication::exit(relatorio ? saida_erro : 0);
        },
        Qt::QueuedConnection);
    janela->show();
    return aplicacao.exec();
}
