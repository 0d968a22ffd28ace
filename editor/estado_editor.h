#pragma once
// The editor's file state: the program's name, the caption and the modified flag.

#include <string>
#include <string_view>

#include "editor/linha_de_comando.h"

namespace zelvo::editor {

class EstadoEditor {
public:
    // Start-up: the command line's fields (the file itself is loaded by the window), and the
    // student's data folder, where a new program is saved and finds its data files.
    EstadoEditor(LinhaDeComando linha, std::string_view pasta_dados);

    // Novo: an empty text named "SemNome.ALG".
    void novo();
    // A successful Abrir or Salvar of `caminho` (a full path).
    void aberto(std::string caminho);
    void salvo(std::string caminho) { aberto(std::move(caminho)); }

    // A key released in the text area (`codigo`: a Windows virtual-key code) after which the
    // text was, or was not, changed by the user.
    void tecla_solta(int codigo, bool texto_mudou);
    // The text changed other than by a key (a replacement, the mouse).
    void texto_alterado() { arquivo_salvo_ = false; }
    // Every path that ends a run.
    void execucao_terminou() { execucao_encerrada_ = true; }

    // "Zelvo (" + the program's file + ")".
    std::string titulo() const;
    // The file the program was read from or is saved to; for a new program (at start without a
    // file, and after Novo), its name in the student's data folder.
    std::string caminho() const;

    const std::string& nome_arquivo() const { return nome_arquivo_; }
    // Where Abrir starts: the examples at start, else the folder of the command line's file.
    const std::string& pasta() const { return pasta_; }
    bool arquivo_salvo() const { return arquivo_salvo_; }
    bool execucao_encerrada() const { return execucao_encerrada_; }
    bool arquivo_na_linha_de_comando() const { return arquivo_na_linha_de_comando_; }

private:
    std::string unidade_;
    std::string pasta_;
    std::string nome_arquivo_;
    std::string pasta_dados_;  // with a trailing "/"
    bool completo_ = false;  // nome_arquivo_ holds a full path
    bool arquivo_na_linha_de_comando_ = false;
    bool arquivo_salvo_ = true;
    bool execucao_encerrada_ = false;
};

// Page, end, home and arrow keys, and F2 to F9: releasing them never marks the text changed.
bool tecla_de_navegacao(int codigo);

}  // namespace zelvo::editor
