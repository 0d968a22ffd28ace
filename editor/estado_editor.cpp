// File name, caption and modified flag of the editor.
#include "editor/estado_editor.h"

namespace zelvo::editor {

EstadoEditor::EstadoEditor(LinhaDeComando linha, std::string_view pasta_dados)
    : unidade_(std::move(linha.unidade)),
      pasta_(std::move(linha.pasta)),
      nome_arquivo_(std::move(linha.nome_arquivo)),
      pasta_dados_(pasta_dados),
      arquivo_na_linha_de_comando_(linha.arquivo_na_linha_de_comando) {
    if (pasta_dados_.empty() || pasta_dados_.back() != '/') pasta_dados_.push_back('/');
}

void EstadoEditor::novo() {
    nome_arquivo_ = std::string(sem_nome);
    completo_ = false;
    arquivo_na_linha_de_comando_ = false;
    arquivo_salvo_ = true;
    execucao_encerrada_ = false;
}

void EstadoEditor::aberto(std::string caminho) {
    nome_arquivo_ = std::move(caminho);
    completo_ = true;
    arquivo_na_linha_de_comando_ = false;
    arquivo_salvo_ = true;
    execucao_encerrada_ = false;
}

bool tecla_de_navegacao(int codigo) { return (codigo >= 33 && codigo <= 40) || (codigo >= 113 && codigo <= 120); }

void EstadoEditor::tecla_solta(int codigo, bool texto_mudou) {
    if (tecla_de_navegacao(codigo)) return;
    // The first key after a run (often the release of the key that closed the end panel) only
    // clears the run's mark. A key that did change the text marks it changed all the same, or
    // Novo and Abrir would drop the change without asking; and a key that changed nothing
    // (Ctrl, a copy) does not make a saved text count as changed.
    if (execucao_encerrada_) execucao_encerrada_ = false;
    if (texto_mudou) arquivo_salvo_ = false;
}

std::string EstadoEditor::caminho() const {
    if (completo_) return nome_arquivo_;
    if (arquivo_na_linha_de_comando_) return unidade_ + pasta_ + nome_arquivo_;
    // A new program is the student's: an installed examples folder cannot take it.
    return pasta_dados_ + nome_arquivo_;
}

std::string EstadoEditor::titulo() const { return "Zelvo (" + caminho() + ")"; }

}  // namespace zelvo::editor
