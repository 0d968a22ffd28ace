#pragma once
// SuperficieExecucao: the drawing surfaces of the execution window (text screen, text boxes and
// buttons, and the graphics area it lays out) as the interpreter sees them. It holds no run logic.

#include <array>

#include <QFont>
#include <QImage>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

#include "plataforma/objetos_tela.h"
#include "plataforma/superficies.h"
#include "plataforma/tela.h"

class QLineEdit;
class QPushButton;

namespace zelvo {

class AreaGraficaJanela;

// The text screen is painted into a persistent image of the client area; the two graphics layers
// keep their own images. Drawing only marks the widget dirty: a frame timer repaints at screen
// rate, from the event loop, never once per statement.
class SuperficieExecucao : public QWidget,
                           public plataforma::Tela,
                           public plataforma::ObjetosTela {
    Q_OBJECT
public:
    // The client area is 81 "X" wide and 29 "X" high in `fonte`.
    explicit SuperficieExecucao(const QFont& fonte, QWidget* parent = nullptr);
    ~SuperficieExecucao() override;

    plataforma::Superficies superficies();
    AreaGraficaJanela& area_grafica() { return *area_; }

    // plataforma::Tela
    void escreve(double linha, double coluna, std::string_view texto, plataforma::Cor cor,
                 double desvio_twips = 0) override;
    void preenche(double topo, double esquerda, double base, double direita, plataforma::Cor cor) override;
    void contorna(double topo, double esquerda, double base, double direita, plataforma::Cor cor) override;
    void limpa() override;
    void define_fundo(plataforma::Cor cor) override;
    plataforma::Cor cor_no_ponto(double linha, double coluna) override;
    void atualiza() override { marca_sujo(); }
    double largura_por_altura() const override { return largura_coluna_ / altura_linha_; }

    // plataforma::ObjetosTela
    void cria_caixa(int slot, plataforma::RetanguloCelulas retangulo) override;
    void mostra_botao(int slot, plataforma::RetanguloCelulas retangulo, std::string_view legenda) override;
    void cor_botao(int slot, plataforma::Cor cor) override;
    std::string texto_caixa(int slot) const override;
    void define_texto_caixa(int slot, std::string_view texto) override;
    void foca_caixa(int slot) override;
    int caixa_focada() const override { return caixa_focada_; }
    void remove_todos() override;

    double altura_linha() const { return altura_linha_; }
    double largura_coluna() const { return largura_coluna_; }
    const QImage& imagem_texto() const { return imagem_; }
    QLineEdit* caixa(int slot) const;
    QPushButton* botao(int slot) const;
    int qtd_caixas_criadas() const;

    // INFORME's strokes: a line on the text screen in pixels.
    void traco(QPointF de, QPointF ate, QColor cor);
    // Puts back a text screen kept earlier (INFORME draws its notice over the screen).
    QColor fundo() const { return fundo_; }
    void restaura(const QImage& imagem, QColor fundo);

    // Frames painted since the surface was built (the window's repaint rate is measured with it).
    long quadros_pintados() const { return quadros_pintados_; }

Q_SIGNALS:
    void enter_na_caixa(int slot);
    void botao_clicado(int slot);

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void marca_sujo() { sujo_ = true; }
    void quadro();
    QPointF ponto_celula(double linha, double coluna) const;
    // One character (Windows-1252) laid out once, drawn wherever it goes.
    const QStaticText& glifo(unsigned char caractere);
    QRectF retangulo_pixels(double topo, double esquerda, double base, double direita) const;
    QRect geometria(const plataforma::RetanguloCelulas& r) const;

    QFont fonte_;
    std::array<QStaticText, 256> glifos_;  // by character, laid out at their first use
    double altura_linha_ = 1;
    double largura_coluna_ = 1;
    QImage imagem_;
    QColor fundo_{Qt::white};

    AreaGraficaJanela* area_ = nullptr;

    std::array<QLineEdit*, 21> caixas_{};
    int caixa_focada_ = 0;
    std::array<QPushButton*, 21> botoes_{};

    QTimer temporizador_quadros_;
    bool sujo_ = false;
    long quadros_pintados_ = 0;
};

}  // namespace zelvo
