// Program files and line ends between the editor widget and the editor logic.
#include "editor/janela/conversao.h"

#include "plataforma/codificacao.h"

namespace zelvo::editor {

std::vector<plataforma::CaractereSemByte> sem_cp1252(const QString& texto) {
    std::vector<plataforma::CaractereSemByte> faltam;
    std::size_t linha = 1, coluna = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('\n')) {
            ++linha;
            coluna = 0;
            continue;
        }
        ++coluna;
        // Characters that have a Windows-1252 byte are skipped, so only the rest are listed.
        if (plataforma::unicode_para_cp1252(texto[i].unicode()) >= 0) continue;
        char32_t codigo = texto[i].unicode();
        // A character outside the first plane takes two units.
        if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            codigo = QChar::surrogateToUcs4(texto[i], texto[i + 1]);
            ++i;
        }
        // A surrogate without its partner is reported with its own unit as the code.
        faltam.push_back({linha, coluna, codigo});
    }
    return faltam;
}

// Columns count the file's bytes within a line, not counting CR, in step with how sem_cp1252
// counts characters. Each sem_byte entry therefore names the byte position it restores. The single
// iterator `falta` only moves forward, so entries must be in line, then column order.
QString texto_do_programa(const plataforma::ProgramaLido& programa) {
    QString texto;
    texto.reserve(static_cast<qsizetype>(programa.texto.size()));
    auto falta = programa.sem_byte.begin();
    std::size_t linha = 1, coluna = 0;
    for (std::size_t i = 0; i < programa.texto.size(); ++i) {
        const auto byte = static_cast<unsigned char>(programa.texto[i]);
        if (byte == '\r') continue;  // always before its LF
        if (byte == '\n') {
            texto += QLatin1Char('\n');
            ++linha;
            coluna = 0;
            continue;
        }
        ++coluna;
        if (falta != programa.sem_byte.end() && falta->linha == linha && falta->coluna == coluna) {
            // The byte at this position is dropped, and the remembered character takes its place.
            const char32_t codigo = (falta++)->codigo;
            texto += QString::fromUcs4(&codigo, 1);
        } else {
            // Every other byte is mapped through Windows-1252 to its Unicode character.
            texto += QChar(static_cast<char16_t>(plataforma::cp1252_para_unicode(byte)));
        }
    }
    return texto;
}

std::string com_crlf(const QString& texto) {
    const std::string cp = para_cp1252(texto);
    std::string resultado;
    // Reserves room for about one CR per 16 bytes, e.g. 340 for 320 bytes; more line ends only
    // make the string grow.
    resultado.reserve(cp.size() + cp.size() / 16);
    for (const char c : cp) {
        if (c == '\n') resultado += '\r';
        resultado += c;
    }
    return resultado;
}

}  // namespace zelvo::editor
