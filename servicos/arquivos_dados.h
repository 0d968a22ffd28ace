#pragma once
// ArquivosDados: the data files of a run (at most three declared), and the statements that
// declare, open, read, write, delete, rewind and close them.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "servicos/arquivo_registros.h"
#include "servicos/registro.h"

namespace zelvo {

class Contexto;

class ArquivosDados {
public:
    static constexpr int max_arquivos = 3;

    // The folder that relative file names are resolved against.
    void define_pasta(std::filesystem::path pasta) { pasta_ = std::move(pasta); }
    // The start of a run: every file closed, no file declared.
    void reinicia();
    // Closes every file the program opened (the declarations stay).
    void fecha_todos();

    // DECLARE ARQUIVO(nome) CHAVE(campo) with its REGISTRO( lines. `proxima_linha` moves the
    // run's current line one line on and gives that line's text; the errors of the record lines
    // are thus reported at the line they are on.
    void declara(Contexto& contexto, std::string_view argumento, const std::function<std::string()>& proxima_linha);
    void abra(std::string_view argumento);
    void leia(Contexto& contexto, std::string_view argumento);
    void grave(Contexto& contexto, std::string_view argumento);
    void apague(Contexto& contexto, std::string_view argumento);
    void topo(Contexto& contexto, std::string_view argumento);
    void feche(Contexto& contexto, std::string_view argumento);

    int quantidade() const { return qtd_arquivos_; }
    const LeiauteRegistro& leiaute(int k) const { return tabela_[static_cast<std::size_t>(k)].leiaute; }

private:
    struct Arquivo {
        LeiauteRegistro leiaute;
        bool aberto = false;
        long registro_atual = 0;
        std::string registro_lido;
        ArquivoRegistros disco;
    };

    // 1..3 of the declared file called `nome`, 0 when none is.
    int procura(std::string_view nome) const;
    Arquivo& arquivo(int k) { return tabela_[static_cast<std::size_t>(k)]; }
    ValorChave valor_chave(Contexto& contexto, const std::string& variavel);
    // The number of the first record whose key is `chave`, 0 when none; nullopt when the file
    // cannot be read.
    std::optional<long> procura_chave(Arquivo& a, const ValorChave& chave, long& quantidade);
    void distribui(Contexto& contexto, Arquivo& a);

    std::array<Arquivo, max_arquivos + 1> tabela_{};
    int qtd_arquivos_ = 0;
    int arquivo_atual_ = 0;
    // The key values of the last file statement of each type (a GRAVE whose key variable and key
    // field differ in type hands the key field the other one).
    Decimal chave_numerica_;
    std::string chave_texto_;
    std::filesystem::path pasta_;
};

}  // namespace zelvo
