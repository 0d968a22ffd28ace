// The data file statements: declaration, ABRA, LEIA, GRAVE, APAGUE, TOPO and FECHE.
#include "servicos/arquivos_dados.h"

#include <algorithm>

#include "expressoes/contexto.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "expressoes/variaveis.h"
#include "plataforma/arquivos.h"
#include "plataforma/codificacao.h"

namespace zelvo {

namespace {

// The text between the first "(" and the first ")" of `texto`; nullopt when either is missing
// or nothing stands between them.
std::optional<std::string> entre_parenteses(std::string_view texto) {
    const auto abre = texto.find('(');
    const auto fecha = texto.find(')');
    // A ")" before the first "(" or right after it gives nullopt: "(X)" yields "X", while "()" and
    // ")(" yield nothing.
    if (abre == std::string_view::npos || fecha == std::string_view::npos || fecha <= abre + 1) return std::nullopt;
    const std::string_view dentro = apara(texto.substr(abre + 1, fecha - abre - 1));
    if (dentro.empty()) return std::nullopt;
    return maiusculas(dentro);
}

// ITEM[variável] nome
struct Item {
    std::string variavel;
    std::string arquivo;
};

std::optional<Item> le_item(std::string_view argumento) {
    if (!comeca_com(argumento, "ITEM[")) return std::nullopt;
    const auto fecha = argumento.find(']');
    // "ITEM[" is five characters, so the variable runs from offset 5 to the "]": "ITEM[COD]
    // CLIENTES" gives variable "COD" and file "CLIENTES", and "ITEM[]" is refused. The variable is
    // taken untrimmed.
    if (fecha == std::string_view::npos || fecha <= 5) return std::nullopt;
    return Item{std::string(argumento.substr(5, fecha - 5)), std::string(apara(argumento.substr(fecha + 1)))};
}

bool tipo_de_campo_valido(std::string_view tipo) {
    // Only the first eight characters are compared, so a size such as "[10]" may follow the type
    // name; "CARACTERE[10]" passes as CARACTER.
    const std::string_view inicio = tipo.substr(0, 8);
    return inicio == "NUMERICA" || inicio == "NUMERICO" || inicio == "CARACTER" || inicio == "NUMÉRICA"_cp ||
           inicio == "NUMÉRICO"_cp;
}

// The file system's name of a declared name: UTF-8, and a backslash (the way old programs
// separate folders) as a slash.
std::string caminho_do_nome(const std::string& nome) {
    std::string caminho = plataforma::cp1252_para_utf8(nome);
    std::replace(caminho.begin(), caminho.end(), '\\', '/');
    return caminho;
}

// ARQUIVO(nome) CHAVE(campo): the file's name and the name of its key field.
void le_cabecalho(std::string_view argumento, LeiauteRegistro& l) {
    const std::string_view texto = apara(argumento);
    const auto nome = entre_parenteses(texto);
    if (!nome) falha(erro::declaracao_arquivo, "Nome");
    l.nome = *nome;
    // The first ")" exists here because entre_parenteses succeeded; the rest must begin with CHAVE
    // and carry the key in its own parentheses.
    const std::string_view resto = apara(texto.substr(texto.find(')') + 1));
    if (!comeca_com(resto, "CHAVE")) falha(erro::declaracao_arquivo, "CHAVE");
    const auto chave = entre_parenteses(resto);
    if (!chave) falha(erro::declaracao_arquivo, "CHAVE");
    l.chave = *chave;
}

// One field, "NOME TIPO [tamanho]" (the last one followed by ")"), added to the record.
void acrescenta_campo(std::string_view campo, LeiauteRegistro& l) {
    const auto branco = campo.find(' ');
    if (branco == std::string_view::npos) falha(erro::declaracao_arquivo, std::string("Campo inválido"_cp));
    const std::string_view tipo = apara(campo.substr(branco + 1));
    if (!tipo_de_campo_valido(tipo)) falha(erro::declaracao_arquivo, "Tipo do campo");
    const auto colchete = tipo.find('[');
    if (colchete == std::string_view::npos) falha(erro::declaracao_arquivo, "Tamanho do campo");
    const std::string_view depois = tipo.substr(colchete + 1);
    // The size is read from the text after "["; it must be 1 to 80 and a "]" must follow
    // somewhere, so the closing ")" of the last field may trail after it.
    const auto tamanho = visao_numerica(depois).inteiro32_par();
    if (!tamanho || *tamanho < 1 || *tamanho > 80 || depois.find(']') == std::string_view::npos)
        falha(erro::declaracao_arquivo, "Tamanho do campo");
    // The count is raised before the check, and the field fills slot qtd_campos - 1 of campos; one
    // past max_campos fails the declaration.
    if (++l.qtd_campos > LeiauteRegistro::max_campos) falha(erro::declaracao_arquivo, "Excesso de campos");
    CampoRegistro& c = l.campos[static_cast<std::size_t>(l.qtd_campos - 1)];
    c.nome = std::string(campo.substr(0, branco));
    // Any type not starting with CARACTER is one of the numeric spellings that
    // tipo_de_campo_valido already accepted.
    c.tipo = comeca_com(tipo, "CARACTER") ? tipo_caractere : tipo_numerico;
    c.tamanho = *tamanho;
    if (c.tipo == tipo_numerico && c.tamanho < 2) falha(erro::declaracao_arquivo, "Tamanho do campo");
    l.tamanho_registro += c.tamanho;
}

// REGISTRO(campo: the first field on the line after the declaration, each further one on the
// next line, up to the line that holds ")".
void le_registro(LeiauteRegistro& l, const std::function<std::string()>& proxima_linha) {
    std::string linha = maiusculas(apara(proxima_linha()));
    if (!comeca_com(linha, "REGISTRO(")) falha(erro::declaracao_arquivo, "REGISTRO");
    // "REGISTRO(" is nine characters; the first field follows it on the same line.
    acrescenta_campo(apara(std::string_view(linha).substr(9)), l);
    // A line holding ")" ends the record, so a first line that holds one declares a single field;
    // every further line is trimmed and put in capitals like the first.
    while (!contem(linha, ")")) {
        linha = maiusculas(apara(proxima_linha()));
        acrescenta_campo(linha, l);
    }
}

// Where the key field starts within a record, and its size; the key must name a field.
void localiza_chave(LeiauteRegistro& l) {
    int posicao = 1;
    for (int i = 0; i < l.qtd_campos; ++i) {
        const CampoRegistro& c = l.campos[static_cast<std::size_t>(i)];
        if (c.nome == l.chave) {
            // The position is 1-based: with fields A [10] and B [5] and key B, the key starts at
            // 11 and is 5 long.
            l.posicao_chave = posicao;
            l.tamanho_chave = c.tamanho;
            break;
        }
        posicao += c.tamanho;
    }
    // Field sizes are at least 1, so a key size still 0 means no field bore the key's name.
    if (l.tamanho_chave == 0) falha(erro::campo_chave_inexistente, l.chave);
}

// Every field is also a variable of the program, of the field's type.
void declara_campos(Contexto& contexto, const LeiauteRegistro& l) {
    for (int i = 0; i < l.qtd_campos; ++i) {
        const CampoRegistro& c = l.campos[static_cast<std::size_t>(i)];
        // Each field name must pass the variable rules; the field's variable then takes the
        // field's type.
        if (!verifica_var(contexto, c.nome)) falha(erro::variavel_nao_permitida, c.nome);
        if (c.tipo == tipo_caractere) contexto.variaveis.acrescenta_caractere(c.nome);
        else contexto.variaveis.acrescenta_numerica(c.nome);
    }
}

}  // namespace

void ArquivosDados::reinicia() {
    fecha_todos();
    // Unlike fecha_todos, this also clears every layout and the last record read, slot 0 included.
    for (Arquivo& a : tabela_) {
        a.leiaute = LeiauteRegistro{};
        a.aberto = false;
        a.registro_atual = 0;
        a.registro_lido.clear();
    }
    qtd_arquivos_ = 0;
    arquivo_atual_ = 0;
    chave_numerica_ = Decimal{};
    chave_texto_.clear();
}

void ArquivosDados::fecha_todos() {
    for (Arquivo& a : tabela_) {
        // The layouts and the last record read stay, so ABRA can open a file again without a new
        // declaration.
        a.disco.fecha();
        a.aberto = false;
        a.registro_atual = 0;
    }
}

int ArquivosDados::procura(std::string_view nome) const {
    // Slot 0 is never used; with two files of the same name, the first one declared wins.
    for (int k = 1; k <= qtd_arquivos_; ++k)
        if (tabela_[static_cast<std::size_t>(k)].leiaute.nome == nome) return k;
    return 0;
}

void ArquivosDados::declara(Contexto& contexto, std::string_view argumento,
                            const std::function<std::string()>& proxima_linha) {
    if (qtd_arquivos_ >= max_arquivos) falha(erro::excesso_arquivos);
    Arquivo& a = arquivo(++qtd_arquivos_);
    a.disco.fecha();
    a.aberto = false;
    a.registro_atual = 0;
    a.leiaute = LeiauteRegistro{};
    // The order matters: the key can only be located once every field is known, and the field
    // variables come last, so a failing header or record line adds none of them.
    le_cabecalho(argumento, a.leiaute);
    le_registro(a.leiaute, proxima_linha);
    localiza_chave(a.leiaute);
    declara_campos(contexto, a.leiaute);
}

void ArquivosDados::abra(std::string_view argumento) {
    const std::string nome(apara(argumento));
    const int k = procura(nome);
    if (k == 0) falha(erro::arquivo_nao_declarado, nome);
    Arquivo& a = arquivo(k);
    if (a.aberto) falha(erro::arquivo_ja_aberto, nome);
    // The declared name becomes a file system path resolved against pasta_, and the record size
    // comes from the layout.
    const auto caminho = plataforma::resolve_nome(pasta_, caminho_do_nome(a.leiaute.nome));
    if (!a.disco.abre(caminho, a.leiaute.tamanho_registro)) falha(erro::arquivo_nao_abre, a.leiaute.nome);
    a.aberto = true;
    a.registro_atual = 0;
}

ValorChave ArquivosDados::valor_chave(Contexto& contexto, const std::string& variavel) {
    const TabelaVariaveis& v = contexto.variaveis;
    ValorChave chave;
    // A name found among the numeric variables is taken as numeric before the character table is
    // looked at.
    if (const int s = v.procura_numerica(variavel)) {
        chave.tipo = tipo_numerico;
        chave_numerica_ = v.valores_numericas[static_cast<std::size_t>(s)];
    } else if (const int c = v.procura_caractere(variavel)) {
        chave.tipo = tipo_caractere;
        // A text key is compared trimmed and in capitals.
        chave_texto_ = maiusculas(apara(v.valores_caracteres[static_cast<std::size_t>(c)]));
    } else {
        falha(erro::nao_declarada, variavel);
    }
    // Both members come from the remembered values: after a statement keyed by a numeric variable,
    // chave.texto still holds the text of the last text-keyed one.
    chave.numero = chave_numerica_;
    chave.texto = chave_texto_;
    return chave;
}

std::optional<long> ArquivosDados::procura_chave(Arquivo& a, const ValorChave& chave, long& quantidade) {
    const auto todos = a.disco.registros();
    if (!todos) return std::nullopt;
    const std::size_t tamanho = static_cast<std::size_t>(a.leiaute.tamanho_registro);
    // Only whole records are counted; the count is handed back for grave's append and apague's new
    // position.
    quantidade = static_cast<long>(todos->size() / tamanho);
    const std::string_view registros(*todos);
    for (long n = 1; n <= quantidade; ++n) {
        // The first two bytes of each record are skipped, as in ArquivoRegistros::registro.
        const auto texto = registros.substr(static_cast<std::size_t>(n - 1) * tamanho + 2, tamanho - 2);
        const auto confere = chave_confere(a.leiaute, texto, chave);
        // A record whose key cannot be compared fails the whole search, and the caller reports it
        // against the file.
        if (!confere) return std::nullopt;
        if (*confere) {
            // A match leaves its text in registro_lido, which is what distribui reads.
            a.registro_lido = std::string(texto);
            return n;
        }
    }
    return 0;
}

void ArquivosDados::distribui(Contexto& contexto, Arquivo& a) {
    TabelaVariaveis& v = contexto.variaveis;
    std::size_t p = 0;
    for (int i = 0; i < a.leiaute.qtd_campos; ++i) {
        const CampoRegistro& c = a.leiaute.campos[static_cast<std::size_t>(i)];
        // Fields are cut from registro_lido in declaration order, with p the sum of the sizes of
        // the fields before this one.
        const std::string_view texto = std::string_view(a.registro_lido).substr(p, static_cast<std::size_t>(c.tamanho));
        if (const int s = v.procura_numerica(c.nome)) {
            try {
                v.valores_numericas[static_cast<std::size_t>(s)] = Xdec(texto);
            } catch (const ErroExecucao&) {
                // A numeric field that holds no number: the file is damaged.
                falha(erro::leitura_arquivo, a.leiaute.nome);
            }
        } else if (const int t = v.procura_caractere(c.nome)) {
            // Text fields are trimmed on their way into their variables.
            v.valores_caracteres[static_cast<std::size_t>(t)] = std::string(apara(texto));
        } else {
            falha(erro::nao_declarada, c.nome);
        }
        p += static_cast<std::size_t>(c.tamanho);
    }
}

void ArquivosDados::leia(Contexto& contexto, std::string_view argumento) {
    const std::string_view texto = apara(argumento);
    // The sequential prefix is 17 characters including its trailing blank; any other argument must
    // be an ITEM[...] form.
    const bool sequencial = comeca_com(texto, "PROXIMO REGISTRO ");
    std::optional<Item> item;
    std::string nome;
    if (sequencial) {
        nome = std::string(apara(texto.substr(17)));
    } else {
        item = le_item(texto);
        if (!item) falha(erro::leitura_arquivo);
        nome = item->arquivo;
    }
    const int k = procura(nome);
    if (k == 0) falha(erro::leitura_arquivo);
    Arquivo& a = arquivo(k);
    if (!a.aberto) falha(erro::arquivo_nao_aberto, a.leiaute.nome);
    arquivo_atual_ = k;
    // A blank record of the layout's text size is what the fields receive when no record is found.
    const std::string brancos(a.leiaute.tamanho_texto(), ' ');

    if (item) {
        const ValorChave chave = valor_chave(contexto, item->variavel);
        long quantidade = 0;
        const auto achado = procura_chave(a, chave, quantidade);
        if (!achado) falha(erro::leitura_arquivo, a.leiaute.nome);
        // A key that is not found is no error: the position becomes 0 and the fields get blanks.
        a.registro_atual = *achado;
        if (*achado == 0) a.registro_lido = brancos;
    } else {
        const auto quantidade = a.disco.quantidade();
        if (!quantidade) falha(erro::leitura_arquivo, a.leiaute.nome);
        // registro_atual is the last record read, so the next one is one further on, and TOPO's 0
        // makes it record 1.
        a.registro_atual += 1;
        if (a.registro_atual <= *quantidade) {
            auto lido = a.disco.registro(a.registro_atual);
            if (!lido) falha(erro::leitura_arquivo, a.leiaute.nome);
            a.registro_lido = std::move(*lido);
        } else {
            a.registro_lido = brancos;
            // Past the end the position goes back to 0: with 3 records, a read after record 3
            // gives blanks and end of file, and the next read gives record 1 again.
            a.registro_atual = 0;
        }
    }
    distribui(contexto, a);
    // End of file is signalled by position 0, so a keyed read that finds nothing sets it too.
    contexto.fim_de_arquivo = a.registro_atual == 0;
}

void ArquivosDados::grave(Contexto& contexto, std::string_view argumento) {
    const auto item = le_item(apara(argumento));
    if (!item) falha(erro::gravacao_arquivo);
    const int k = procura(item->arquivo);
    if (k == 0) falha(erro::gravacao_arquivo);
    Arquivo& a = arquivo(k);
    if (!a.aberto) falha(erro::arquivo_nao_aberto, a.leiaute.nome);
    arquivo_atual_ = k;

    const ValorChave chave = valor_chave(contexto, item->variavel);
    TabelaVariaveis& v = contexto.variaveis;
    // The key variable's value is copied into the key field's variable first, so the record
    // written carries the key it was filed under; a key field of the other type gets the
    // remembered value.
    if (const int s = v.procura_numerica(a.leiaute.chave)) {
        v.valores_numericas[static_cast<std::size_t>(s)] = chave.numero;
    } else if (const int t = v.procura_caractere(a.leiaute.chave)) {
        v.valores_caracteres[static_cast<std::size_t>(t)] = chave.texto;
    }

    long quantidade = 0;
    const auto achado = procura_chave(a, chave, quantidade);
    if (!achado) falha(erro::gravacao_arquivo, a.leiaute.nome);
    // A match is overwritten in place; otherwise the record goes just after the last whole one.
    a.registro_atual = *achado != 0 ? *achado : quantidade + 1;

    std::string registro;
    registro.reserve(a.leiaute.tamanho_texto());
    for (int i = 0; i < a.leiaute.qtd_campos; ++i) {
        const CampoRegistro& c = a.leiaute.campos[static_cast<std::size_t>(i)];
        if (const int s = v.procura_numerica(c.nome)) {
            // Each field is fitted to its size by campo_ajustado in layout order, and the finished
            // record ends with CR LF.
            registro += campo_ajustado(v.valores_numericas[static_cast<std::size_t>(s)].texto(), c.tamanho);
        } else if (const int t = v.procura_caractere(c.nome)) {
            registro += campo_ajustado(v.valores_caracteres[static_cast<std::size_t>(t)], c.tamanho);
        } else {
            falha(erro::nao_declarada, c.nome);
        }
    }
    registro += "\r\n";
    a.registro_lido = registro;
    if (!a.disco.grava(a.registro_atual, registro)) falha(erro::gravacao_arquivo, a.leiaute.nome);
}

void ArquivosDados::apague(Contexto& contexto, std::string_view argumento) {
    const auto item = le_item(apara(argumento));
    if (!item) falha(erro::leitura_arquivo);
    const int k = procura(item->arquivo);
    if (k == 0) falha(erro::leitura_arquivo);
    Arquivo& a = arquivo(k);
    if (!a.aberto) falha(erro::arquivo_nao_aberto, a.leiaute.nome);
    arquivo_atual_ = k;

    // procura_chave does not touch the position, so keeping it lets a key that is not found leave
    // the position as it was.
    const long lembrado = a.registro_atual;
    const ValorChave chave = valor_chave(contexto, item->variavel);
    long quantidade = 0;
    const auto achado = procura_chave(a, chave, quantidade);
    if (!achado) falha(erro::leitura_arquivo, a.leiaute.nome);
    if (*achado == 0) {
        a.registro_atual = lembrado;
        return;
    }
    const long m = *achado;
    // ArquivoRegistros::apaga also returns false when reopening the replaced file fails, and the
    // closed handle marks that case.
    if (!a.disco.apaga(m)) {
        // The old file is still in place; without a handle on it the program cannot go on.
        if (!a.disco.aberto()) a.aberto = false;
        falha(erro::leitura_arquivo, a.leiaute.nome);
    }
    // quantidade is the count before the deletion: with 5 records, deleting 3 keeps position 3
    // (now the former fourth), deleting 5 gives 4, and deleting the only record gives 0.
    a.registro_atual = m <= quantidade - 1 ? m : std::max(m - 1, 0L);
}

void ArquivosDados::topo(Contexto& contexto, std::string_view argumento) {
    const int k = procura(apara(argumento));
    if (k == 0) falha(erro::leitura_arquivo);
    Arquivo& a = arquivo(k);
    if (!a.aberto) falha(erro::arquivo_nao_aberto, a.leiaute.nome);
    arquivo_atual_ = k;
    // Position 0 makes the next sequential LEIA read record 1.
    a.registro_atual = 0;
    contexto.fim_de_arquivo = false;
}

void ArquivosDados::feche(Contexto& contexto, std::string_view argumento) {
    // FECHE does not require the file to be open; on a closed file it only sets end of file.
    const int k = procura(apara(argumento));
    if (k == 0) falha(erro::leitura_arquivo);
    Arquivo& a = arquivo(k);
    // The file is closed at once, so that what was written is complete for other programs.
    a.disco.fecha();
    a.aberto = false;
    a.registro_atual = 0;
    contexto.fim_de_arquivo = true;
}

}  // namespace zelvo
