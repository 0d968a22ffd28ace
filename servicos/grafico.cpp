// Graphics state and statements: mapping of user coordinates, the grid, the figures.
#include "servicos/grafico.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "expressoes/variaveis.h"
#include "servicos/cores.h"

namespace zelvo {

namespace {

using plataforma::Camada;
using plataforma::Cor;

// One value per graphics statement; each accented spelling maps to the same value as its plain
// one.
enum class Comando {
    Grafico, FechaGrafico, LimpaGrafico, HabilitaGrade, DesabilitaGrade, Escala, CorPonto,
    TamanhoPonto, Ponto, Circulo, Linha, Elipse
};

// Exact comparison: the keyword must arrive already upper-cased, and nullopt tells the caller it
// is not a graphics statement.
std::optional<Comando> identifica(std::string_view palavra_chave) {
    static constexpr std::pair<std::string_view, Comando> palavras[] = {
        {"GRAFICO", Comando::Grafico},           {"GRÁFICO"_cp, Comando::Grafico},
        {"FECHAGRAFICO", Comando::FechaGrafico}, {"FECHAGRÁFICO"_cp, Comando::FechaGrafico},
        {"LIMPAGRAFICO", Comando::LimpaGrafico}, {"LIMPAGRÁFICO"_cp, Comando::LimpaGrafico},
        {"HABILITAGRADE", Comando::HabilitaGrade}, {"DESABILITAGRADE", Comando::DesabilitaGrade},
        {"ESCALA", Comando::Escala},             {"CORPONTO", Comando::CorPonto},
        {"TAMANHOPONTO", Comando::TamanhoPonto}, {"PONTO", Comando::Ponto},
        {"CIRCULO", Comando::Circulo},           {"CÍRCULO"_cp, Comando::Circulo},
        {"LINHA", Comando::Linha},               {"ELIPSE", Comando::Elipse},
    };
    for (const auto& [palavra, comando] : palavras)
        if (palavra == palavra_chave) return comando;
    return std::nullopt;
}

// Grey of the grid lines and of the plain layer's frame.
constexpr Cor cinza_grade{210, 210, 210};
// ESCALA never sets a scale below this; an empty argument also gives it.
constexpr int escala_minima = 10;

// How each figure's argument is cut and which store each of its pieces keeps.
struct FormaArgumento {
    // Delimiters looked for in this order, each after the previous one; the pieces are one more
    // than the delimiters.
    std::string_view separadores;
    // Index into memorias_ of the store each piece updates. PONTO's stores 3 and 4 are also
    // LINHA's second point and CIRCULO's centre.
    std::array<std::size_t, 4> memorias;
};

// Indexed by Figura, so its rows must stay in the enum's order: Ponto, Circulo, Linha, Elipse.
constexpr FormaArgumento formas[] = {
    {",", {3, 4}},             // PONTO x,y
    {",,", {3, 4, 5}},         // CIRCULO x,y,r
    {",/,", {1, 2, 3, 4}},     // LINHA x1,y1/x2,y2
    {",,,", {1, 2, 3, 4}},     // ELIPSE x,y,a,b
};

// A non-empty piece. Only PONTO takes any variable's numeric view; the rest insist on a numeric one.
Decimal valor_de_parte(Contexto& contexto, std::string_view parte, bool qualquer_tipo) {
    return valor_de_operando(contexto, parte, erro::nao_caractere, qualquer_tipo);
}

// Digits are prepended one at a time, and do-while makes 0 give "0". Only the non-negative values
// uma_casa passes in are handled.
std::string texto_int128(int128 valor) {
    std::string texto;
    do {
        texto.insert(texto.begin(), static_cast<char>('0' + static_cast<int>(valor % 10)));
        valor /= 10;
    } while (valor > 0);
    return texto;
}

// "##0.0": at least one integer digit and one decimal, rounded half away from zero on the value's
// 15-digit decimal form (so 0.15 shows 0.2 despite its binary value). A value that rounds to zero
// shows "0.0" without a sign: the label is read as a position, where "-0.0" would mean nothing.
std::string uma_casa(double valor) {
    const auto decimal = Decimal::de_double15(valor);
    if (!decimal) {
        // Past the decimal range (a scale near its largest): the plain fixed-point form will do.
        char texto[400];
        // 400 chars hold the fixed form of the largest double (309 integer digits) plus ".d".
        const auto fim = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, 1);
        return std::string(texto, fim.ptr);
    }
    const Decimal& d = *decimal;
    // Counts tenths. The value is mantissa / 10^escala, so scale 0 multiplies by 10 and scale 1 is
    // already tenths.
    const int128 m = d.mantissa();
    int128 decimos = m;
    if (d.escala() == 0) {
        decimos = m * 10;
    } else if (d.escala() > 1) {
        int128 divisor = 1;
        for (int i = 1; i < d.escala(); ++i) divisor *= 10;
        decimos = m / divisor;
        const int128 resto = m % divisor;
        if (2 * (resto < 0 ? -resto : resto) >= divisor) decimos += m < 0 ? -1 : 1;
    }
    // The sign is taken after rounding, so -0.04 becomes 0 tenths and shows "0.0".
    const bool negativo = decimos < 0;
    if (negativo) decimos = -decimos;
    return (negativo ? "-" : "") + texto_int128(decimos / 10) + "." + texto_int128(decimos % 10);
}

}  // namespace

Grafico::Grafico(plataforma::AreaGrafica& area) : area_(area) {
    // The centre is a whole unit and the usable side is twice it. A side of 401 gives centre 200
    // and side 400.
    centro_ = static_cast<float>(std::floor(area_.lado() / 2));
    lado_grafico_ = 2.0 * centro_;
    area_.mostra(false);
    area_.marca_grade(false);
    area_.limpa();
    eixos(Camada::Grade, cor_da_paleta(7));
    eixos(Camada::Simples, cor_da_paleta(7));
}

bool Grafico::eh_comando(std::string_view palavra_chave) { return identifica(palavra_chave).has_value(); }

bool Grafico::comandos_graficos(Contexto& contexto, std::string_view palavra_chave, std::string_view argumento) {
    const auto comando = identifica(palavra_chave);
    if (!comando) return false;
    switch (*comando) {
    case Comando::Grafico:
        area_.mostra(true);
        // GRAFICO shows the area and rebuilds both layers, so earlier figures are wiped.
        prepara_grafico();
        break;
    case Comando::FechaGrafico: area_.mostra(false); break;
    case Comando::LimpaGrafico: prepara_grafico(); break;
    case Comando::HabilitaGrade: area_.marca_grade(true); break;
    case Comando::DesabilitaGrade: area_.marca_grade(false); break;
    case Comando::Escala: define_escala(contexto, argumento); break;
    case Comando::CorPonto: cor_ponto_ = Cores(apara(argumento)); break;
    case Comando::TamanhoPonto: define_tamanho_ponto(argumento); break;
    case Comando::Ponto: desenha(contexto, Figura::Ponto, argumento); break;
    case Comando::Circulo: desenha(contexto, Figura::Circulo, argumento); break;
    case Comando::Linha: desenha(contexto, Figura::Linha, argumento); break;
    case Comando::Elipse: desenha(contexto, Figura::Elipse, argumento); break;
    }
    return true;
}

bool Grafico::reempilha() {
    if (!area_.visivel()) return false;
    // Setting the box to what it holds re-stacks as a click does.
    area_.marca_grade(area_.grade_marcada());
    return true;
}

std::string Grafico::texto_coordenada(double mx, double my) const {
    const double meio = lado_grafico_ / 2;
    // Inverse of x_dispositivo and y_dispositivo. With side 400 and scale 10, mouse (250, 220)
    // gives (50*10/200, -20*10/200) = (2.5, -1.0).
    const double x = (mx - centro_) * escala_ / meio;
    const double y = (centro_ - my) * escala_ / meio;
    return "( " + uma_casa(x) + " , " + uma_casa(y) + " )";
}

void Grafico::eixos(Camada camada, Cor cor) {
    const double c = centro_, lado = area_.lado();
    // The vertical axis at x = c spanning the whole side, then the horizontal one at y = c.
    area_.linha(camada, c, 0, c, lado, cor, 1);
    area_.linha(camada, 0, c, lado, c, cor, 1);
}

void Grafico::prepara_grafico() {
    area_.limpa();
    // A step of 0 (an area under 20 units) would never leave the loops below.
    passo_grade_ = std::max(1, static_cast<int>(std::nearbyint(lado_grafico_ / 40)));
    const double c = centro_, lado = area_.lado(), g = passo_grade_;
    // The last grid lines right of and below the centre, later the frame's far corner; they stay
    // at c when no line fits.
    double x_max = c, y_max = c;
    // Right of the centre, lines start on the vertical axis itself and may run up to 2 units past
    // the area's edge.
    for (double x = c; x <= lado + 2; x += g) {
        area_.linha(Camada::Grade, x, 0, x, lado, cinza_grade, 1);
        x_max = x;
    }
    // Left part, counted from the left edge rather than from the centre.
    for (double x = 0; x <= c; x += g) area_.linha(Camada::Grade, x, 0, x, lado, cinza_grade, 1);
    for (double y = c + g; y <= lado + 2; y += g) {
        area_.linha(Camada::Grade, 0, y, lado, y, cinza_grade, 1);
        y_max = y;
    }
    for (double y = 0; y <= c - 2; y += g) area_.linha(Camada::Grade, 0, y, lado, y, cinza_grade, 1);
    // Black axes drawn last on the grid layer, over the grey lines that meet them.
    eixos(Camada::Grade, cor_da_paleta(0));

    eixos(Camada::Simples, cor_da_paleta(7));
    // The plain layer gets grey axes and a frame from (0,0) to the outermost grid lines instead of
    // the grid.
    area_.linha(Camada::Simples, 0, 0, x_max, 0, cinza_grade, 1);
    area_.linha(Camada::Simples, x_max, 0, x_max, y_max, cinza_grade, 1);
    area_.linha(Camada::Simples, x_max, y_max, 0, y_max, cinza_grade, 1);
    area_.linha(Camada::Simples, 0, y_max, 0, 0, cinza_grade, 1);
}

void Grafico::define_escala(Contexto& contexto, std::string_view argumento) {
    const std::string_view texto = apara(argumento);
    // The scale must be numeric; an empty argument resets it to the minimum.
    escala_ = texto.empty() ? escala_minima : valor_de_parte(contexto, texto, false).para_double();
    // Negative, zero or small scales such as ESCALA 5 all become 10.
    if (escala_ < escala_minima) escala_ = escala_minima;
}

void Grafico::define_tamanho_ponto(std::string_view argumento) {
    // Only the text's leading number counts: a name reads as 0.
    const Decimal valor = visao_numerica(argumento);
    const auto inteiro = valor.inteiro32_par();
    // In range the size is clamped: 7 gives 4 and 0 gives 1. With no 32-bit integer the sign picks
    // the end: 1 when negative, 4 otherwise.
    tamanho_ponto_ = inteiro ? std::clamp(*inteiro, 1, 4) : (valor.negativo() ? 1 : 4);
}

void Grafico::desenha(Contexto& contexto, Figura figura, std::string_view argumento) {
    const FormaArgumento& forma = formas[static_cast<std::size_t>(figura)];
    const std::size_t quantas = forma.separadores.size() + 1;

    std::array<std::string_view, 4> partes;
    std::size_t inicio = 0;
    // Example LINHA "1,2/3,4": ',' at 1 gives "1", '/' at 3 gives "2", ',' at 5 gives "3", and the
    // rest "4" is the last piece.
    for (std::size_t i = 0; i + 1 < quantas; ++i) {
        const auto separador = argumento.find(forma.separadores[i], inicio);
        if (separador == std::string_view::npos) falha(erro::falta_linha_coluna);
        partes[i] = argumento.substr(inicio, separador - inicio);
        inicio = separador + 1;
    }
    // Text past the last delimiter, other delimiters included, all goes to the last piece.
    partes[quantas - 1] = argumento.substr(inicio);

    std::array<double, 4> v{};
    for (std::size_t i = 0; i < quantas; ++i) {
        Decimal& memoria = memorias_[forma.memorias[i]];
        const std::string_view parte = apara(partes[i]);
        // An empty piece keeps the store's previous value. After PONTO 2,3, LINHA 0,0/, draws from
        // (0,0) to (2,3).
        if (!parte.empty()) memoria = valor_de_parte(contexto, parte, figura == Figura::Ponto);
        v[i] = memoria.para_double();
    }

    const Cor cor = cor_da_paleta(cor_ponto_);
    const double x = x_dispositivo(v[0]), y = y_dispositivo(v[1]);
    double rx = 0, ry = 0;
    switch (figura) {
    case Figura::Ponto:
        // Every figure goes on both layers, so toggling the grid box never loses a drawing.
        for (Camada camada : {Camada::Grade, Camada::Simples}) area_.ponto(camada, x, y, cor, tamanho_ponto_);
        return;
    case Figura::Linha: {
        const double x2 = x_dispositivo(v[2]), y2 = y_dispositivo(v[3]);
        for (Camada camada : {Camada::Grade, Camada::Simples})
            area_.linha(camada, x, y, x2, y2, cor, tamanho_ponto_);
        return;
    }
    case Figura::Circulo:
        // The radius is a length in user units; its sign is dropped.
        rx = ry = std::fabs(comprimento(v[2]));
        break;
    case Figura::Elipse:
        // The ellipse is a circle with an aspect ratio of vertical over horizontal semi-axis, so a
        // horizontal semi-axis of 0 cannot be drawn.
        rx = std::fabs(comprimento(v[2]));
        ry = std::fabs(comprimento(v[3]));
        if (rx == 0) falha(erro::run_time);
        break;
    }
    // The pen size is also the outline width of circles and ellipses.
    for (Camada camada : {Camada::Grade, Camada::Simples}) area_.elipse(camada, x, y, rx, ry, cor, tamanho_ponto_);
}

}  // namespace zelvo
