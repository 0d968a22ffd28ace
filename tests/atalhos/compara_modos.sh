#!/bin/bash
# Runs one program through zelvo-exec twice, once as usual and once with every speed shortcut off
# (ZELVO_SEM_ATALHOS=1), each in its own scratch copy of the program's folder, and requires the
# same standard output (final screen), standard error (error report), exit status and files left
# in the folder.
#
#   compara_modos.sh EXEC PROGRAMA TRABALHO [LADO]
#
# PROGRAMA is a .alg program; its keys come from LADO/NOME.entrada (LADO defaults to the program's
# folder) and the simulated boards and the text printer from the side files that roda_programa.cmake
# reads there. Any other file is a fuzzer input: program text NUL keys [NUL options], whose keys
# go to standard input and whose options' bit 0 asks for step mode.
#
# A run stopped by --timeout in both modes is compared by its status alone: how far each got
# depends on its speed. The bound is generous: without the shortcuts a program of a million loop
# passes takes most of a minute in the sanitizer build.
set -u

exec_zelvo=$1
programa=$2
trabalho=$3
pasta=$(dirname "$programa")
lado=${4:-$pasta}
nome=$(basename "$programa")
nome=${nome%.alg}

rm -rf "$trabalho"
mkdir -p "$trabalho"

# The scratch copy of one mode, and the keys and options of the run.
prepara() {
    local destino=$1
    mkdir -p "$destino"
    if [[ $programa == *.alg ]]; then
        cp -R "$pasta/." "$destino/"
        if [[ -f $lado/$nome.entrada ]]; then cp "$lado/$nome.entrada" "$trabalho/teclas"; else : >"$trabalho/teclas"; fi
    else
        # The NUL-separated parts of a fuzzer input.
        head -z -n 1 "$programa" | tr -d '\0' >"$destino/$nome.alg"
        tail -z -n +2 "$programa" | head -z -n 1 | tr -d '\0' >"$trabalho/teclas"
    fi
}

opcoes=()
if [[ $programa != *.alg ]]; then
    opcao=$(tail -z -n +3 "$programa" | head -c 1 | od -An -tu1 | tr -d ' ')
    if [[ -n $opcao ]] && (( opcao & 1 )); then opcoes+=(--passo); fi
fi

roda() {
    local modo=$1 destino=$trabalho/$1
    prepara "$destino"
    local ambiente=(-u ZELVO_IMPRESSORA -u ZELVO_PME -u ZELVO_PME_REGISTRO -u ZELVO_PME_ENTRADA
        -u ZELVO_HID -u ZELVO_HID_REGISTRO -u ZELVO_HID_ESTADO -u ZELVO_SEM_ATALHOS ZELVO_SEMENTE=1)
    [[ -f $lado/$nome.impressao ]] && ambiente+=("ZELVO_IMPRESSORA=$destino/$nome.impresso.txt")
    if [[ -f $lado/$nome.pme_entrada || -f $lado/$nome.pme_registro ]]; then
        ambiente+=(ZELVO_PME=simulada "ZELVO_PME_REGISTRO=$destino/$nome.pme_obtido")
        [[ -f $lado/$nome.pme_entrada ]] && ambiente+=("ZELVO_PME_ENTRADA=$lado/$nome.pme_entrada")
    fi
    if [[ -f $lado/$nome.hid_estado || -f $lado/$nome.hid_registro ]]; then
        ambiente+=(ZELVO_HID=simulada "ZELVO_HID_REGISTRO=$destino/$nome.hid_obtido")
        [[ -f $lado/$nome.hid_estado ]] && ambiente+=("ZELVO_HID_ESTADO=$lado/$nome.hid_estado")
    fi
    [[ $modo == sem_atalhos ]] && ambiente+=(ZELVO_SEM_ATALHOS=1)
    env "${ambiente[@]}" "$exec_zelvo" --timeout 150 "${opcoes[@]}" "$destino/$nome.alg" \
        <"$trabalho/teclas" >"$trabalho/$modo.saida" 2>"$trabalho/$modo.erro"
    echo $? >"$trabalho/$modo.status"
}

roda normal
roda sem_atalhos

falhou=0
if ! cmp -s "$trabalho/normal.status" "$trabalho/sem_atalhos.status"; then
    echo "== código de saída difere: $(cat "$trabalho/normal.status") com atalhos, $(cat "$trabalho/sem_atalhos.status") sem =="
    falhou=1
elif [[ $(cat "$trabalho/normal.status") == 4 ]]; then
    echo "(tempo esgotado nos dois modos: só o código de saída é comparado)"
    exit 0
fi
for parte in saida erro; do
    if ! cmp -s "$trabalho/normal.$parte" "$trabalho/sem_atalhos.$parte"; then
        echo "== $parte difere (com atalhos <, sem atalhos >) =="
        diff "$trabalho/normal.$parte" "$trabalho/sem_atalhos.$parte" | head -40
        falhou=1
    fi
done
if ! diff -r "$trabalho/normal" "$trabalho/sem_atalhos" >"$trabalho/arquivos.diff"; then
    echo "== arquivos deixados diferem =="
    head -40 "$trabalho/arquivos.diff"
    falhou=1
fi
(( falhou )) && echo "$programa: os dois modos diferem (pasta: $trabalho)"
exit $falhou
