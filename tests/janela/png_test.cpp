// zelvo-exec --png: the picture of the window as a run left it, checked pixel by pixel.
#include <cmath>

#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "plataforma/qt/fonte_execucao.h"
#include "servicos/cores.h"

namespace zelvo {

class PngTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pontos_eixos_e_circulo();
    void grade_na_frente();
    void caixas_e_botoes();
    void apagar_escrevendo_no_fundo_nao_deixa_fantasma();

private:
    // Runs zelvo-exec --png on the program with the given keys; the picture, or a null image.
    QImage roda(const QByteArray& programa, const QByteArray& teclas = {});
    // Where the graphics area sits in a picture of `tamanho`.
    struct Area {
        int esquerda = 0, topo = 0, lado = 0;
    };
    static Area area(const QImage& imagem);
    static bool preto_perto(const QImage& imagem, int x, int y);

    QTemporaryDir pasta_;
};

QImage PngTest::roda(const QByteArray& programa, const QByteArray& teclas) {
    const QString alg = pasta_.filePath(QStringLiteral("p.alg"));
    const QString png = pasta_.filePath(QStringLiteral("p.png"));
    QFile::remove(png);
    QFile arquivo(alg);
    if (!arquivo.open(QIODevice::WriteOnly)) return {};
    arquivo.write(programa);
    arquivo.close();
    QProcess processo;
    processo.start(QStringLiteral(ZELVO_EXEC), {QStringLiteral("--png"), png, alg});
    processo.write(teclas);
    processo.closeWriteChannel();
    if (!processo.waitForFinished(30000) || processo.exitCode() != 0) return {};
    // Qt's own notices never reach standard error, which carries only an error report.
    if (!processo.readAllStandardError().isEmpty()) return {};
    return QImage(png);
}

PngTest::Area PngTest::area(const QImage& imagem) {
    const QFontMetricsF m(plataforma::fonte_execucao(plataforma::familia_execucao(), 14));
    Area a;
    a.lado = int(std::lround(0.85 * imagem.height()));
    a.esquerda = int(std::lround(imagem.width() - 1.045 * a.lado));
    a.topo = int(std::lround(m.height()));
    return a;
}

bool PngTest::preto_perto(const QImage& imagem, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (imagem.valid(x + dx, y + dy) && imagem.pixelColor(x + dx, y + dy) == QColor(Qt::black)) return true;
    return false;
}

void PngTest::pontos_eixos_e_circulo() {
    const QImage imagem = roda("ROTINA\r\nGRAFICO\r\nPONTO 10,10\r\nPONTO -10,-10\r\nCIRCULO 0,0,5\r\nFIMROTINA\r\n");
    QVERIFY(!imagem.isNull());
    const Area a = area(imagem);
    const int c = a.lado / 2;
    const plataforma::Cor cinza = cor_da_paleta(7);
    // The plain layer is in front: light-grey axes through the centre.
    QCOMPARE(imagem.pixelColor(a.esquerda + c, a.topo + 10), QColor(cinza.r, cinza.g, cinza.b));
    QCOMPARE(imagem.pixelColor(a.esquerda + 10, a.topo + c), QColor(cinza.r, cinza.g, cinza.b));
    // PONTO 10,10 on the top-right corner, PONTO -10,-10 on the bottom-left one.
    const int L = 2 * c;
    QCOMPARE(imagem.pixelColor(a.esquerda + L, a.topo), QColor(Qt::black));
    QCOMPARE(imagem.pixelColor(a.esquerda, a.topo + L), QColor(Qt::black));
    // The circle of radius 5 passes a quarter of the side from the centre, and nowhere near
    // half of that.
    const double r = 5.0 * L / 20;
    for (double angulo : {0.5, 1.0, 2.0, 4.0}) {
        const int x = a.esquerda + c + int(std::lround(r * std::cos(angulo)));
        const int y = a.topo + c - int(std::lround(r * std::sin(angulo)));
        QVERIFY2(preto_perto(imagem, x, y), qPrintable(QStringLiteral("ângulo %1").arg(angulo)));
        const int xi = a.esquerda + c + int(std::lround(r / 2 * std::cos(angulo)));
        const int yi = a.topo + c - int(std::lround(r / 2 * std::sin(angulo)));
        QVERIFY(!preto_perto(imagem, xi, yi));
    }
}

void PngTest::grade_na_frente() {
    const QImage imagem = roda("ROTINA\r\nGRAFICO\r\nHABILITAGRADE\r\nFIMROTINA\r\n");
    QVERIFY(!imagem.isNull());
    const Area a = area(imagem);
    const int c = a.lado / 2;
    // The grid layer: black axes and light grid lines.
    QCOMPARE(imagem.pixelColor(a.esquerda + c, a.topo + 10), QColor(Qt::black));
    int grade = 0;
    for (int x = a.esquerda; x < a.esquerda + a.lado; ++x)
        if (imagem.pixelColor(x, a.topo + 5) == QColor(210, 210, 210)) ++grade;
    QVERIFY(grade >= 30);
}

void PngTest::caixas_e_botoes() {
    const QImage imagem = roda(
        "ROTINA\r\nDECLARE IDADE CAIXADETEXTO(5,10,5,20) NUMERICO\r\n"
        "DECLARE OK BOTAODECOMANDO(8,10,9,20,\"Confirmar\")\r\nCORBOTAO OK, VERMELHO\r\n"
        "ESCREVA \"Idade:\"\r\nATIVACAIXA\r\nFIMROTINA\r\n",
        "17\n");
    QVERIFY(!imagem.isNull());
    const QFontMetricsF m(plataforma::fonte_execucao(plataforma::familia_execucao(), 14));
    // The button's face takes the CORBOTAO colour; the box has a border and a white inside.
    const plataforma::Cor vermelho = cor_da_paleta(Cores("VERMELHO"));
    const QPointF botao(9.5 * m.horizontalAdvance(QLatin1Char('a')) + 3, 7 * m.height() + 3);
    QCOMPARE(imagem.pixelColor(botao.toPoint()), QColor(vermelho.r, vermelho.g, vermelho.b));
    const QPoint borda(int(std::lround(9 * m.horizontalAdvance(QLatin1Char('a')))), int(std::lround(4.5 * m.height())));
    QCOMPARE(imagem.pixelColor(borda), QColor(Qt::black));
    imagem.save(qEnvironmentVariable("ZELVO_IMAGEM_TESTE", pasta_.filePath(QStringLiteral("objetos.png"))));
}

void PngTest::apagar_escrevendo_no_fundo_nao_deixa_fantasma() {
    // Row 1: written whole, erased as three items in the background colour; rows 3 and 4: the
    // same text whole and as three items. The picture is painted as the window paints.
    const QImage imagem = roda(
        "ROTINA\r\nDECLARE N NUMERICO\r\nESCREVA \"Erros: 0 de 6\"\r\nPOSICIONE 1, 1\r\nCORTEXTO BRANCO\r\n"
        "ESCREVA \"Erros: \", N, \" de 6\"\r\nCORTEXTO PRETO\r\nPOSICIONE 3, 1\r\nESCREVA \"Erros: 0 de 6\"\r\n"
        "ESCREVA \"Erros: \", N, \" de 6\"\r\nFIMROTINA\r\n");
    QVERIFY(!imagem.isNull());
    const QFontMetricsF m(plataforma::fonte_execucao(plataforma::familia_execucao(), 14));
    auto linha = [&](int l) {
        return imagem.copy(0, int(std::lround((l - 1) * m.height())), int(80 * m.horizontalAdvance(QLatin1Char('a'))),
                           int(m.height()));
    };
    QCOMPARE(linha(1), linha(10));
    QVERIFY(linha(3) != linha(10));
    QCOMPARE(linha(3), linha(4));
}

}  // namespace zelvo

QTEST_MAIN(zelvo::PngTest)
#include "png_test.moc"
