// Data file and printer statements, and closing what a run opened.
#include "expressoes/avaliador.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "interpretador/decodificacao.h"
#include "plataforma/impressora.h"
#include "servicos/impressao.h"

namespace zelvo {

void Interpretador::comandos_arquivo(const Decodificada& d) {
    const std::string& p = d.palavra_chave;
    if (p == "DECLARE") {
        // The record lines belong to the declaration: the loop goes on after the last of them.
        recursos_.arquivos.declara(contexto_, d.argumento, [this] {
            if (e_.linha_atual < tabela_.total_linhas) ++e_.linha_atual;
            else return std::string();
            return tabela_.texto(e_.linha_atual);
        });
    } else if (p == "ABRA") {
        recursos_.arquivos.abra(d.argumento);
    } else if (p == "LEIA") {
        recursos_.arquivos.leia(contexto_, d.argumento);
    } else if (p == "GRAVE") {
        recursos_.arquivos.grave(contexto_, d.argumento);
    } else if (p == "APAGUE") {
        recursos_.arquivos.apague(contexto_, d.argumento);
    } else if (p == "TOPO") {
        recursos_.arquivos.topo(contexto_, d.argumento);
    } else {
        recursos_.arquivos.feche(contexto_, d.argumento);
    }
    // These statements end a pending CASO without jumping to its FIMCASO.
    if (p != "DECLARE") e_.caso.limpa();
}

void Interpretador::comandos_impressora(const Decodificada& d) {
    plataforma::Impressora* impressora = hospedeiro_.impressora();
    // No printer installed (or none chosen for a run without a window) is a failure of the
    // printing system.
    if (!impressora) falha(erro::run_time);
    if (!recursos_.impressora_preparada) {
        impressora->define_cor({});
        recursos_.impressora_preparada = true;
    }
    switch (d.tipo) {
    case Comando::Imprima: {
        recursos_.documento_aberto = true;
        const FormaItens& f = std::get<FormaItens>(d.forma);
        if (f.erro) falha(f.erro);
        for (const ItemSaida& item : f.itens) impressora->escreve(texto_do_item(contexto_, item));
        impressora->escreve(" ");
        impressora->fim_de_linha();
        break;
    }
    case Comando::PulaPagina:
        recursos_.documento_aberto = true;
        impressora->nova_pagina();
        break;
    case Comando::ImpFim:
        recursos_.documento_aberto = false;
        impressora->fim_documento();
        break;
    default:
        if (d.palavra_chave == "IMPCOR") impressora->define_cor(cor_impressao(d.argumento));
        else impressora->define_tamanho(tamanho_letra(d.argumento));
        break;
    }
}

void Interpretador::prepara_recursos() {
    fecha_recursos();
    recursos_.arquivos.reinicia();
    recursos_.arquivos.define_pasta(carga_.pasta);
    recursos_.impressora_preparada = false;
}

void Interpretador::fecha_recursos() {
    recursos_.arquivos.fecha_todos();
    if (!recursos_.documento_aberto) return;
    recursos_.documento_aberto = false;
    try {
        if (plataforma::Impressora* impressora = hospedeiro_.impressora()) impressora->fim_documento();
    } catch (const std::exception&) {
        // The run has ended already: there is no one left to report a failed hand-over to.
    }
}

}  // namespace zelvo
