// Numeric expressions: the textual reduction and its compiled twin.
//
// A negative value written back into the text (a group's result, or a function's) carries the
// mark '~' instead of '-', so that it stays one operand: with X = -3, X^2 is 9 and not -(3^2).
#include "expressoes/avaliador.h"

#include <cmath>

#include "expressoes/contexto.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "expressoes/variaveis.h"

namespace zelvo {

namespace {

constexpr char marca_negativo = '~';
constexpr char marca_grupo = '\x01';
// Longer expression texts are refused: the reduction is quadratic in the length.
constexpr std::size_t tamanho_maximo = 10000;

bool eh_operador(char c) {
    switch (c) {
    case '(': case '*': case '/': case '-': case '+': case '%': case '^': case '\\': return true;
    default: return false;
    }
}

void substitui_todos(std::string& t, std::string_view de, std::string_view para) {
    std::size_t p = 0;
    while ((p = t.find(de, p)) != std::string::npos) {
        t.replace(p, de.size(), para);
        p += para.size();
    }
}

std::string limpa_sinais(std::string t) {
    substitui_todos(t, "-.", "-0.");
    substitui_todos(t, "--", "+");
    substitui_todos(t, "+-", "-");
    substitui_todos(t, "-+", "-");
    return t;
}

std::string prepara_texto(std::string_view texto) {
    std::string t = "(" + maiusculas(tira_espaco(limpa_sinais(std::string(texto)))) + ")";
    substitui_todos(t, " MOD ", "%");
    substitui_todos(t, " DIV ", "\\");
    return t;
}

std::string marcado(std::string texto) {
    if (!texto.empty() && texto[0] == '-') texto[0] = marca_negativo;
    return texto;
}

std::string texto_valor(const Decimal& valor) { return marcado(valor.texto_aparado()); }

Decimal xdec_marcado(std::string texto) {
    for (auto& c : texto)
        if (c == marca_negativo) c = '-';
    return Xdec(texto);
}

// The built-in functions, in the order of the passes over a group.
enum Funcao { raiz, log_, exp_, trunca, arredonda, arred1, arred2, arred3, arred4, cos_, tan_, seno, atn };
constexpr std::string_view nomes_funcoes[] = {"RAIZ", "LOG", "EXP", "TRUNCA", "ARREDONDA", "ARRED1",
                                              "ARRED2", "ARRED3", "ARRED4", "COS", "TAN", "SENO", "ATN"};

double arredonda_casas(double valor, int casas) {
    const double escala = std::pow(10.0, casas);
    const double r = std::floor(valor * escala + 0.5) / escala;
    if (!std::isfinite(r)) falha(erro::run_time);
    return r == 0 ? 0.0 : r;
}

// TRUNCA and ARREDONDA keep the exact decimal; the others work in double precision.
struct ResultadoFuncao {
    bool exato = false;
    Decimal decimal;
    double real = 0;
};

ResultadoFuncao aplica(int funcao, const Decimal& x) {
    ResultadoFuncao r;
    if (funcao == trunca || funcao == arredonda) {
        r.exato = true;
        if (funcao == trunca) {
            r.decimal = x.trunca();
        } else {
            const auto meio = x.soma(*Decimal::de_texto("0.5"));
            if (!meio) falha(erro::run_time);
            r.decimal = meio->piso();
        }
        return r;
    }
    const double d = x.para_double();
    switch (funcao) {
    case arred1: case arred2: case arred3: case arred4:
        r.real = arredonda_casas(d, funcao - arred1 + 1);
        return r;
    case raiz:
        if (d < 0) falha(erro::run_time);
        r.real = std::sqrt(d);
        break;
    case log_:
        if (d <= 0) falha(erro::run_time);
        r.real = std::log(d);
        break;
    case exp_: r.real = std::exp(d); break;
    case cos_: r.real = std::cos(d); break;
    case tan_: r.real = std::tan(d); break;
    case seno: r.real = std::sin(d); break;
    case atn: r.real = std::atan(d); break;
    default: break;
    }
    r.real = arredonda_casas(r.real, 4);
    return r;
}

std::string texto_resultado(const ResultadoFuncao& r) {
    return r.exato ? texto_valor(r.decimal) : marcado(std::string(apara(texto_double15(r.real))));
}

// The function whose name stands right before the "(" at index `abre`, and the name's length.
std::pair<int, std::size_t> funcao_antes(const std::string& t, std::size_t abre) {
    const std::size_t p = abre + 1;  // 1-based position of the "("
    auto antes = [&](std::size_t n) { return std::string_view(t).substr(abre - n, n); };
    auto procura = [&](std::size_t n, std::initializer_list<int> funcoes) -> int {
        for (int f : funcoes)
            if (antes(n) == nomes_funcoes[f]) return f;
        return -1;
    };
    int f = -1;
    if (p >= 4 && (f = procura(3, {cos_, log_, exp_, tan_, atn})) >= 0) return {f, 3};
    if (p > 4 && (f = procura(4, {raiz, seno})) >= 0) return {f, 4};
    if (p >= 7 && (f = procura(6, {trunca, arred1, arred2, arred3, arred4})) >= 0) return {f, 6};
    if (p > 9 && (f = procura(9, {arredonda})) >= 0) return {f, 9};
    return {-1, 0};
}

// Walks back from the ")" at `fecha` to the group's "(", cutting the text into operands and
// operators. `converte` turns an operand text into pieces and appends them in reverse order.
// Returns the index of the "(" and the pieces in order.
template <typename Converte>
std::pair<std::size_t, std::vector<PecaCalculo>> caminha(const std::string& t, std::size_t fecha,
                                                         Converte&& converte) {
    std::vector<PecaCalculo> reversa;
    std::string operando;
    std::size_t i = fecha;
    while (i > 0) {
        --i;
        const char c = t[i];
        if (!eh_operador(c)) {
            operando.insert(operando.begin(), c);
            continue;
        }
        if (c == '-' && i > 0 && (t[i - 1] == '*' || t[i - 1] == '/' || t[i - 1] == '^')) {
            operando.insert(operando.begin(), c);
            continue;
        }
        if (c == '(' && i + 1 < t.size() && (t[i + 1] == '+' || t[i + 1] == '-')) {
            return {i, std::vector<PecaCalculo>(reversa.rbegin(), reversa.rend())};
        }
        converte(operando, reversa);
        if (c == '(') return {i, std::vector<PecaCalculo>(reversa.rbegin(), reversa.rend())};
        reversa.push_back(PecaCalculo{true, c, 0, -1});
        operando.clear();
    }
    falha(erro::faltam_parenteses);
}

PecaCalculo numero(double v) { return PecaCalculo{false, 0, v, -1}; }
PecaCalculo sinal_menos() { return PecaCalculo{true, '-', 0, -1}; }

bool so_caracteres_de_literal(std::string_view texto) {
    for (char c : texto)
        if (!(eh_digito(c) || c == '.' || c == '-' || c == marca_negativo)) return false;
    return true;
}

// An operand of the reference walk: a literal, a marked value, or a numeric variable.
void converte_referencia(Contexto& contexto, const std::string& operando, std::vector<PecaCalculo>& reversa) {
    if (operando.empty()) falha(erro::operando_nao_encontrado);
    const char c = operando[0];
    if (eh_digito(c) || c == '.' || c == '-' || c == marca_negativo) {
        if (!so_caracteres_de_literal(operando)) falha(erro::virgula_como_ponto_decimal);
        std::string_view v = operando;
        const bool com_sinal = v.size() >= 2 && v[0] == '-' && v[1] == marca_negativo;
        if (com_sinal) v.remove_prefix(1);
        if (v[0] == marca_negativo && v.find_first_of("-~", 1) == std::string_view::npos) {
            reversa.push_back(numero(Xdec("-" + std::string(v.substr(1))).para_double()));
            if (com_sinal) reversa.push_back(sinal_menos());
            return;
        }
        std::string literal = operando;
        for (auto& ch : literal)
            if (ch == marca_negativo) ch = '-';
        const Decimal d = Xdec(literal);
        // A written sign stays an operator of the arithmetic, as in -2^2.
        reversa.push_back(numero(d.negativo() ? d.negado().para_double() : d.para_double()));
        if (d.negativo()) reversa.push_back(sinal_menos());
        return;
    }
    std::string nome = operando;
    const Localizacao local = localiza_variavel(contexto, nome);
    if (local.tipo != tipo_numerico) falha(erro::nao_caractere, nome);
    reversa.push_back(numero(local.valor.para_double()));
}

double executa_grupo(std::span<const PecaCalculo> pecas) {
    const auto programa = ProgramaCalculo::compila(pecas);
    if (!programa) falha(erro::run_time);
    return programa->executa({});
}

Decimal decimal15(double valor) {
    const auto d = Decimal::de_double15(valor);
    if (!d) falha(erro::run_time);
    return *d;
}

Decimal avalia1(Contexto& contexto, std::string t) {
    t = limpa_sinais(std::move(t));
    while (true) {
        const auto fecha = t.find(')');
        if (fecha == std::string::npos) return xdec_marcado(t);
        auto [abre, pecas] = caminha(t, fecha, [&](const std::string& op, std::vector<PecaCalculo>& r) {
            converte_referencia(contexto, op, r);
        });
        const Decimal valor = decimal15(executa_grupo(pecas));
        t = tira_espaco(t.substr(0, abre) + texto_valor(valor) + t.substr(fecha + 1));
    }
}

Decimal avalia(Contexto& contexto, std::string_view grupo) {
    std::string t = "(" + maiusculas(tira_espaco(grupo)) + ")";
    for (int f = 0; f < static_cast<int>(std::size(nomes_funcoes)); ++f) {
        const std::string chamada = std::string(nomes_funcoes[f]) + "(";
        while (true) {
            const auto pos = t.rfind(chamada);
            if (pos == std::string::npos) break;
            const std::size_t abre = pos + chamada.size() - 1;
            std::size_t fecha = std::string::npos;
            int nivel = 0;
            for (std::size_t j = abre; j < t.size(); ++j) {
                if (t[j] == '(') ++nivel;
                else if (t[j] == ')' && --nivel == 0) { fecha = j; break; }
            }
            if (fecha == std::string::npos) break;
            const Decimal x = avalia1(contexto, t.substr(abre, fecha - abre + 1));
            t = t.substr(0, pos) + texto_resultado(aplica(f, x)) + t.substr(fecha + 1);
        }
    }
    return avalia1(contexto, t);
}

std::string marca_de_grupo(std::size_t k) {
    return std::string(1, marca_grupo) + std::to_string(k) + std::string(1, marca_grupo);
}

// Index of the group an operand text names, or -1.
int grupo_marcado(std::string_view operando) {
    if (operando.size() < 3 || operando.front() != marca_grupo || operando.back() != marca_grupo) return -1;
    int k = 0;
    for (char c : operando.substr(1, operando.size() - 2)) {
        if (!eh_digito(c)) return -1;
        k = k * 10 + (c - '0');
    }
    return k;
}

struct Recusa {};

// Scratch doubles of one evaluation: on the stack for the usual handful, on the heap beyond.
class Valores {
public:
    explicit Valores(std::size_t n) { reserva(n); }
    void reserva(std::size_t n) {
        if (n > std::size(fixos_) && n > grandes_.size()) grandes_.resize(n);
        dados_ = n > std::size(fixos_) ? grandes_.data() : fixos_;
    }
    double* dados() { return dados_; }
    double& operator[](std::size_t i) { return dados_[i]; }

private:
    double fixos_[ProgramaCalculo::pilha_fixa];
    std::vector<double> grandes_;
    double* dados_ = fixos_;
};

}  // namespace

Decimal avaliacao_referencia(Contexto& contexto, std::string_view texto) {
    if (texto.size() > tamanho_maximo) falha(erro::run_time);
    std::string t = prepara_texto(texto);
    while (true) {
        const auto fecha = t.find(')');
        if (fecha == std::string::npos) return xdec_marcado(t);
        const auto abre = t.rfind('(', fecha);
        if (abre == std::string::npos) falha(erro::faltam_parenteses);
        const std::string grupo = t.substr(abre + 1, fecha - abre - 1);
        const auto [funcao, tamanho] = funcao_antes(t, abre);
        if (funcao >= 0) {
            const Decimal v = avalia(contexto, std::string(nomes_funcoes[funcao]) + "(" + grupo + ")");
            t = t.substr(0, abre - tamanho) + texto_valor(v) + t.substr(fecha + 1);
        } else {
            const Decimal v = avalia(contexto, grupo);
            t = abre == 0 ? texto_valor(v) : t.substr(0, abre) + texto_valor(v) + t.substr(fecha + 1);
        }
    }
}

Decimal avaliacao(Contexto& contexto, std::string_view texto) {
    return contexto.compilada(texto).avalia(contexto);
}

ExpressaoCompilada::ExpressaoCompilada(std::string texto, bool so_referencia) : texto_(std::move(texto)) {
    try {
        compilada_ = !so_referencia && compila();
    } catch (const Recusa&) {
        compilada_ = false;
    } catch (const ErroExecucao&) {
        compilada_ = false;
    }
    if (!compilada_) grupos_.clear();
    simples_ = compilada_ && tem_nomes_ && grupos_.size() == 1 && grupos_[0].funcao < 0;
}

bool ExpressaoCompilada::compila() {
    if (texto_.size() > tamanho_maximo) return false;
    std::string t = prepara_texto(texto_);
    for (char c : t)
        if (c == '"' || c == marca_negativo || static_cast<unsigned char>(c) <= 32) return false;

    while (true) {
        const auto fecha = t.find(')');
        if (fecha == std::string::npos) return grupo_marcado(t) == static_cast<int>(grupos_.size()) - 1;
        const auto abre = t.rfind('(', fecha);
        if (abre == std::string::npos) return false;
        const auto [funcao, tamanho] = funcao_antes(t, abre);
        const std::size_t inicio = abre - tamanho;
        // Anything glued to a group (2(3), (3)X, a name ending in a function's name) is left to
        // the reference, which rewrites the text as it stands.
        if (inicio > 0 && !eh_operador(t[inicio - 1])) return false;
        if (fecha + 1 < t.size() && (t[fecha + 1] == '(' || (!eh_operador(t[fecha + 1]) && t[fecha + 1] != ')')))
            return false;
        if (!compila_grupo(t.substr(abre + 1, fecha - abre - 1), funcao)) return false;

        const std::string marca = marca_de_grupo(grupos_.size() - 1);
        if (funcao < 0 && abre == 0) {
            if (fecha != t.size() - 1) return false;
            t = marca;
        } else {
            t = t.substr(0, inicio) + marca + t.substr(fecha + 1);
        }
    }
}

bool ExpressaoCompilada::compila_grupo(const std::string& interior, int funcao) {
    Grupo g;
    g.funcao = funcao;
    const std::string texto_grupo = limpa_sinais("(" + interior + ")");
    auto converte = [&](const std::string& op, std::vector<PecaCalculo>& reversa) {
        converte_operando(g, op, reversa);
    };
    auto [inicio_grupo, pecas] = caminha(texto_grupo, texto_grupo.size() - 1, converte);
    if (inicio_grupo != 0) return false;
    auto programa = ProgramaCalculo::compila(pecas);
    if (!programa) return false;
    g.programa = std::move(*programa);
    for (const Operando& o : g.operandos) tem_nomes_ = tem_nomes_ || o.tipo == Operando::Tipo::Nome;
    grupos_.push_back(std::move(g));
    return true;
}

// One operand text of a group: a marked inner group (possibly with a written sign), a literal
// or a name. Anything else is refused and left to the reference.
void ExpressaoCompilada::converte_operando(Grupo& g, const std::string& op, std::vector<PecaCalculo>& reversa) {
    if (op.empty()) throw Recusa{};
    auto valor = [&](Operando o) {
        g.operandos.push_back(std::move(o));
        return PecaCalculo{false, 0, 0, static_cast<int>(g.operandos.size()) - 1};
    };
    auto grupo = [&](int k) {
        Operando o;
        o.tipo = Operando::Tipo::Grupo;
        o.grupo = k;
        reversa.push_back(valor(std::move(o)));
    };
    if (const int k = grupo_marcado(op); k >= 0) {
        grupo(k);
        return;
    }
    if (op.find(marca_grupo) != std::string::npos) {
        const int k = op[0] == '-' ? grupo_marcado(std::string_view(op).substr(1)) : -1;
        if (k < 0) throw Recusa{};
        grupo(k);
        reversa.push_back(sinal_menos());
        return;
    }
    const char c = op[0];
    if (eh_digito(c) || c == '.' || c == '-') {
        if (!so_caracteres_de_literal(op)) throw Recusa{};
        const Decimal d = Xdec(op);
        reversa.push_back(numero(d.negativo() ? d.negado().para_double() : d.para_double()));
        if (d.negativo()) reversa.push_back(sinal_menos());
        return;
    }
    Operando o;
    o.tipo = Operando::Tipo::Nome;
    o.nome = op;
    reversa.push_back(valor(std::move(o)));
}

double ExpressaoCompilada::valor_do_nome(Contexto& contexto, const Operando& operando) const {
    const TabelaVariaveis& tabela = contexto.variaveis;
    std::string nome = operando.nome;
    const Localizacao local = localiza_variavel(contexto, nome);
    if (local.tipo != tipo_numerico) falha(erro::nao_caractere, nome);
    if (!local.elemento && !local.caixa) {
        operando.geracao = tabela.geracao;
        operando.slot = local.posicao;
    }
    return local.valor.para_double();
}

// The value a group's result takes outside it: the last plain group is rounded by its
// conversion to a decimal (in avalia_compilada); every other one here, and a function's
// argument and result as the reduction writes them back into the text.
double ExpressaoCompilada::fecha_grupo(const Grupo& g, double r, bool ultimo) const {
    if (!ultimo) r = arredonda15(r);
    if (!(std::fabs(r) < 0x1p96)) falha(erro::run_time);
    if (g.funcao < 0) return r;
    const ResultadoFuncao f = aplica(g.funcao, decimal15(r));
    if (f.exato) {
        r = arredonda15(f.decimal.para_double());
    } else {
        r = arredonda15(f.real);
        // Written with an exponent, which the reduction then refuses.
        if (!(std::fabs(r) < 1e15)) falha(erro::virgula_como_ponto_decimal);
    }
    if (!(std::fabs(r) < 0x1p96)) falha(erro::run_time);
    return r;
}

// One plain group whose names are known scalar slots (most statements of a loop): its
// arithmetic alone, on a stack of its own, with the reading of each operand inlined into it.
[[gnu::flatten]] double ExpressaoCompilada::executa_simples(const TabelaVariaveis& tabela) const {
    const Grupo& g = grupos_[0];
    // Each operand's double is worked out before the arithmetic, which then reads it with no
    // call that would make it keep its running value in memory. The two bases are captured by
    // value so that they stay in registers.
    const Decimal* celulas = tabela.valores_numericas.data();
    for (const Operando& o : g.operandos) celulas[o.slot].para_double();
    auto valor = [celulas, operandos = g.operandos.data()](int i) { return celulas[operandos[i].slot].duplo_conhecido(); };
    double r;
    if (g.programa.profundidade() <= ProgramaCalculo::pilha_fixa) [[likely]] {
        double pilha[ProgramaCalculo::pilha_fixa];
        r = g.programa.roda(valor, pilha);
    } else {
        std::vector<double> pilha(static_cast<std::size_t>(g.programa.profundidade()));
        r = g.programa.roda(valor, pilha.data());
    }
    if (!(std::fabs(r) < 0x1p96)) falha(erro::run_time);
    return r;
}

// Inlined into both callers: in a loop it costs as much as the arithmetic of a short group.
[[gnu::always_inline]] inline double ExpressaoCompilada::executa(Contexto& contexto) const {
    const TabelaVariaveis& tabela = contexto.variaveis;
    if (geracao_resolvida_ == tabela.geracao)
        return grupos_.size() == 1 && grupos_[0].funcao < 0 ? executa_simples(tabela) : executa_resolvida(tabela);
    const double r = executa_procurando(contexto);
    // Every name met is a scalar's slot now: later runs read them straight from the table, until
    // a declaration changes the table.
    for (const Grupo& g : grupos_)
        for (const Operando& o : g.operandos)
            if (o.tipo == Operando::Tipo::Nome && o.geracao != tabela.geracao) return r;
    geracao_resolvida_ = tabela.geracao;
    return r;
}

// Names are looked up (or read from their remembered slot) before each group's arithmetic, so
// that a name's failure comes before the arithmetic's, as in the reduction.
double ExpressaoCompilada::executa_procurando(Contexto& contexto) const {
    Valores resultados(grupos_.size());
    Valores pilha(0);
    const TabelaVariaveis& tabela = contexto.variaveis;
    for (std::size_t k = 0; k < grupos_.size(); ++k) {
        const Grupo& g = grupos_[k];
        Valores valores(g.operandos.size());
        for (std::size_t i = 0; i < g.operandos.size(); ++i) {
            const Operando& o = g.operandos[i];
            if (o.tipo == Operando::Tipo::Grupo) valores[i] = resultados[static_cast<std::size_t>(o.grupo)];
            else if (o.geracao == tabela.geracao) valores[i] = tabela.valores_numericas[static_cast<std::size_t>(o.slot)].para_double();
            else valores[i] = valor_do_nome(contexto, o);
        }
        pilha.reserva(static_cast<std::size_t>(g.programa.profundidade()));
        const double r = g.programa.roda([&](int i) { return valores[static_cast<std::size_t>(i)]; }, pilha.dados());
        resultados[k] = fecha_grupo(g, r, k + 1 == grupos_.size() && g.funcao < 0);
    }
    return resultados[grupos_.size() - 1];
}

// Every name is a known scalar slot: nothing can fail but the arithmetic, so the values are read
// as the arithmetic asks for them.
double ExpressaoCompilada::executa_resolvida(const TabelaVariaveis& tabela) const {
    Valores resultados(grupos_.size());
    Valores pilha(0);
    for (std::size_t k = 0; k < grupos_.size(); ++k) {
        const Grupo& g = grupos_[k];
        auto valor = [&](int i) {
            const Operando& o = g.operandos[static_cast<std::size_t>(i)];
            return o.tipo == Operando::Tipo::Grupo ? resultados[static_cast<std::size_t>(o.grupo)]
                                                   : tabela.valores_numericas[static_cast<std::size_t>(o.slot)].para_double();
        };
        pilha.reserva(static_cast<std::size_t>(g.programa.profundidade()));
        const double r = g.programa.roda(valor, pilha.dados());
        resultados[k] = fecha_grupo(g, r, k + 1 == grupos_.size() && g.funcao < 0);
    }
    return resultados[grupos_.size() - 1];
}

std::optional<Decimal> ExpressaoCompilada::avalia_compilada(Contexto& contexto) const {
    if (!compilada_) return std::nullopt;
    // Without names the value never changes: the first one that came out is kept.
    if (valor_constante_) return valor_constante_;
    auto valor = Decimal::de_double15(executa(contexto));
    if (!tem_nomes_) valor_constante_ = valor;
    return valor;
}

// Everything but the two short ways of avalia_em (a plain group from its slots, a kept constant).
Decimal ExpressaoCompilada::avalia_geral(Contexto& contexto) const {
    if (compilada_) {
        try {
            if (const auto d = Decimal::de_double15(executa(contexto))) {
                if (!tem_nomes_) valor_constante_ = d;
                return *d;
            }
        } catch (const ErroExecucao&) {
            // The reference reports the failure exactly as the reduction meets it.
        }
    }
    return avaliacao_referencia(contexto, texto_);
}

}  // namespace zelvo
