// Reading program files: regular files only, Windows-1252 or UTF-8, CR LF line ends.
#include "plataforma/programa.h"

#include <cerrno>
#include <cstdio>

#include "plataforma/arquivos.h"
#include "plataforma/codificacao.h"

namespace zelvo::plataforma {

namespace {

constexpr std::string_view marca_utf8 = "\xEF\xBB\xBF";

// Each CR, LF or CR LF becomes CR LF, and none is added after a last line without one; for example
// "a\nb\r" becomes "a\r\nb\r\n".
std::string com_crlf(std::string_view texto) {
    std::string resultado;
    // Room for about one extra byte every 16, for LF-only files growing by a CR per line.
    resultado.reserve(texto.size() + texto.size() / 16);
    std::size_t i = 0;
    while (i < texto.size()) {
        // The text of a line is copied whole; only its end is rewritten.
        std::size_t fim = i;
        while (fim < texto.size() && texto[fim] != '\r' && texto[fim] != '\n') ++fim;
        resultado.append(texto.substr(i, fim - i));
        if (fim == texto.size()) break;
        resultado += "\r\n";
        i = fim + 1;
        if (texto[fim] == '\r' && i < texto.size() && texto[i] == '\n') ++i;
    }
    return resultado;
}

// UTF-8 text (CR LF line ends) to Windows-1252, listing what has no byte there.
void de_utf8(std::string_view texto, ProgramaLido& lido) {
    lido.texto.reserve(texto.size());
    std::size_t linha = 1, coluna = 0, i = 0;
    // Skipping two bytes at a CR relies on com_crlf having already put an LF after each one.
    while (i < texto.size()) {
        if (texto[i] == '\r') {
            lido.texto += "\r\n";
            i += 2;
            ++linha;
            coluna = 0;
            continue;
        }
        bool valido = true;
        const char32_t c = proximo_utf8(texto, i, valido);
        // Lines and columns count from 1, and a column counts characters, not bytes, so a 3-byte
        // character advances it by one.
        ++coluna;
        const int byte = valido ? unicode_para_cp1252(c) : -1;
        if (byte >= 0) {
            lido.texto.push_back(static_cast<char>(byte));
        } else {
            lido.texto.push_back('?');
            lido.sem_byte.push_back({linha, coluna, c});
        }
    }
}

// Characters that print as nothing (or as a blank): the message describes them instead.
bool invisivel(char32_t c) {
    // aviso_sem_byte tests this after espaco_especial, so wide blanks in 0x2000..0x200A get the
    // blank message, not this one.
    return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x034F || c == 0x061C || c == 0x115F ||
           c == 0x1160 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF) ||
           (c >= 0xD800 && c <= 0xDFFF);
}

// The blanks of other widths, which a plain blank replaces.
bool espaco_especial(char32_t c) {
    return (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Encodes the code point as 1 to 4 UTF-8 bytes so the message can show it; for example U+2265
// gives E2 89 A5.
std::string utf8_de(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return s;
}

// The usual characters a student meant by `codigo` (">=" for ≥), or empty when there is no
// obvious one.
std::string_view troca_sugerida(char32_t codigo) {
    switch (codigo) {
    case U'\u2265':  // ≥
    case U'\u2A7E': return ">=";
    case U'\u2264':  // ≤
    case U'\u2A7D': return "<=";
    case U'\u2260': return "<>";  // ≠
    case U'\u2212':  // the minus sign and the dashes Windows-1252 lacks
    case U'\u2010':
    case U'\u2011':
    case U'\u2012':
    case U'\u2015': return "-";
    case U'\u2032':  // ′ and the high reversed single quote
    case U'\u201B': return "'";
    case U'\u2033':  // ″ and the high reversed double quote
    case U'\u201F': return "\"";
    case U'\u2217':  // ∗
    case U'\u22C5': return "*";  // ⋅
    case U'\u2215':  // ∕ and ⁄
    case U'\u2044': return "/";
    default: return {};
    }
}

}  // namespace

// A byte-order mark forces UTF-8 and is dropped; without one parece_utf8 decides, and bytes not
// taken as UTF-8 are kept as Windows-1252 with only line ends rewritten; empty input still counts
// as read.
ProgramaLido decodifica_programa(std::string_view bytes) {
    ProgramaLido lido;
    lido.lido = true;
    const bool com_marca = bytes.substr(0, marca_utf8.size()) == marca_utf8;
    if (com_marca) bytes.remove_prefix(marca_utf8.size());
    if (com_marca || parece_utf8(bytes)) de_utf8(com_crlf(bytes), lido);
    else lido.texto = com_crlf(bytes);
    return lido;
}

// A failed read returns the file layer's error text with lido left false.
ProgramaLido le_programa(const std::filesystem::path& caminho) {
    ConteudoArquivo arquivo = le_arquivo(caminho);
    if (!arquivo.lido) {
        ProgramaLido falha;
        falha.erro = std::move(arquivo.erro);
        return falha;
    }
    return decodifica_programa(arquivo.bytes);
}

// Lists at most maximo characters, one line each, then counts the rest; seven characters with
// maximo 5 give five lines and "E mais 2 caracteres...".
std::string aviso_sem_byte(const std::vector<CaractereSemByte>& caracteres, std::size_t maximo) {
    std::string aviso;
    for (std::size_t k = 0; k < caracteres.size() && k < maximo; ++k) {
        const CaractereSemByte& c = caracteres[k];
        const std::string onde = " na linha " + std::to_string(c.linha) + ", coluna " + std::to_string(c.coluna) +
                                 " não pode ser usado";
        // Blanks are tested first because they also fall in the invisible ranges.
        if (espaco_especial(c.codigo)) {
            aviso += "Um espaço especial" + onde + "; troque-o por um espaço comum";
        } else if (c.codigo == 0xFFFD) {
            // What a damaged UTF-8 file decodes to: there is no character to show.
            aviso += "Um caractere ilegível" + onde + "; apague-o ou escreva-o de novo";
        } else if (invisivel(c.codigo)) {
            aviso += "Um caractere invisível" + onde + "; apague-o";
        } else {
            aviso += "O caractere " + utf8_de(c.codigo) + onde;
            if (const std::string_view troca = troca_sugerida(c.codigo); !troca.empty())
                aviso += "; troque-o por " + std::string(troca);
        }
        char codigo[24];
        // %04X pads to at least four hex digits, so U+A0 shows as U+00A0, while a longer code
        // keeps every digit.
        std::snprintf(codigo, sizeof codigo, " (código U+%04X).\n", static_cast<unsigned>(c.codigo));
        aviso += codigo;
    }
    // A single extra character gets the singular wording.
    if (const std::size_t resto = caracteres.size() > maximo ? caracteres.size() - maximo : 0; resto == 1)
        aviso += "E mais 1 caractere que não pode ser usado.\n";
    else if (resto > 1)
        aviso += "E mais " + std::to_string(resto) + " caracteres que não podem ser usados.\n";
    return aviso;
}

// An empty result means the program may run; a read failure is reported before any bad characters.
std::string recusa_execucao(const ProgramaLido& programa, const std::string& nome) {
    if (!programa.lido) return "Não foi possível ler o programa " + nome + ":\n" + programa.erro + "\n";
    if (programa.sem_byte.empty()) return {};
    return "O programa " + nome + " tem caracteres que não podem ser usados:\n" + aviso_sem_byte(programa.sem_byte) +
           "Troque-os no editor do Zelvo antes de usar o programa.\n";
}

// Common errno values get a sentence of their own; 0 gets a generic text, and any other code is
// shown by number.
std::string descricao_erro_sistema(int codigo) {
    switch (codigo) {
    case ENOENT: return "Arquivo ou pasta inexistente.";
    case EACCES: return "Permissão negada.";
    case EPERM: return "Operação não permitida.";
    case EISDIR: return "É uma pasta, não um arquivo.";
    case ENOTDIR: return "Uma parte do caminho não é uma pasta.";
    case ENAMETOOLONG: return "O nome do arquivo é longo demais.";
    case ELOOP: return "Há ligações simbólicas demais no caminho.";
    case ENOSPC: return "Não há mais espaço no disco.";
    case EDQUOT: return "A cota de disco foi excedida.";
    case EFBIG: return "O arquivo é grande demais.";
    case EROFS: return "O disco só permite leitura.";
    case EIO: return "Erro de leitura ou gravação no disco.";
    case EEXIST: return "O arquivo já existe.";
    case EBUSY: return "O arquivo ou o dispositivo está ocupado.";
    case ETXTBSY: return "O arquivo está em uso.";
    case EMFILE:
    case ENFILE: return "Há arquivos abertos demais.";
    case ENOMEM: return "Falta memória.";
    case ENXIO:
    case ENODEV: return "O dispositivo não existe.";
    case EAGAIN: return "O recurso está temporariamente indisponível.";
    case EINVAL: return "Argumento inválido.";
    case 0: return "Erro desconhecido.";
    default: return "Erro do sistema número " + std::to_string(codigo) + ".";
    }
}

}  // namespace zelvo::plataforma
