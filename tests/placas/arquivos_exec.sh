#!/bin/bash
# The board files of zelvo-exec given something other than a file: a folder, a device, a FIFO
# with nobody at the other end, a symlink that points nowhere, a huge file. Each input file and
# each log stops the run at once with its name, the reason and exit status 2, never waits; a
# symlink to an existing log file and a FIFO that something reads are written as files.
# Usage: arquivos_exec.sh ZELVO_EXEC WORK_DIR
set -u
exec_bin=$1
pasta=$2
rm -rf "$pasta"
mkdir -p "$pasta/pasta"
falhas=0
falha() { echo "FALHOU: $*" >&2; falhas=$((falhas + 1)); }

printf 'ROTINA\nABRA_PME\nLIGA_SAIDA 3\nFIMROTINA\n' > "$pasta/pme.alg"
printf 'ROTINA\nLIGA_SAIDA 3\nFIMROTINA\n' > "$pasta/hxp.alg"
mkfifo "$pasta/fifo"
ln -s "$pasta/de_outro.txt" "$pasta/solta"
truncate -s 17M "$pasta/enorme"

# name, program, expected text on stderr, variables...
recusa() {
    local nome=$1 programa=$2 esperado=$3
    shift 3
    env -u ZELVO_PME -u ZELVO_PME_ENTRADA -u ZELVO_PME_REGISTRO -u ZELVO_HID -u ZELVO_HID_ESTADO \
        -u ZELVO_HID_REGISTRO "$@" timeout 10 "$exec_bin" --timeout 5 "$pasta/$programa" \
        < /dev/null > "$pasta/saida" 2> "$pasta/erro"
    local status=$?
    [ "$status" -eq 2 ] || falha "$nome: status $status, esperado 2"
    grep -qF -- "$esperado" "$pasta/erro" || falha "$nome: sem '$esperado' em: $(cat "$pasta/erro")"
    [ -s "$pasta/saida" ] && falha "$nome: escreveu na saída padrão"
}

pasta_msg="É uma pasta, não um arquivo."
naocomum="Não é um arquivo comum (é um pipe, um soquete ou um dispositivo)."
fifo_msg="É um pipe (FIFO) que ninguém está lendo."
for entrada in "ZELVO_PME_ENTRADA pme.alg ZELVO_PME=simulada" "ZELVO_HID_ESTADO hxp.alg ZELVO_HID=simulada"; do
    read -r variavel programa placa <<< "$entrada"
    recusa "$variavel pasta" "$programa" "não foi possível ler $variavel ($pasta/pasta): $pasta_msg" \
        "$placa" "$variavel=$pasta/pasta"
    recusa "$variavel /dev/zero" "$programa" "não foi possível ler $variavel (/dev/zero): $naocomum" \
        "$placa" "$variavel=/dev/zero"
    recusa "$variavel fifo" "$programa" "não foi possível ler $variavel ($pasta/fifo): $naocomum" \
        "$placa" "$variavel=$pasta/fifo"
    recusa "$variavel enorme" "$programa" "O arquivo é grande demais" "$placa" "$variavel=$pasta/enorme"
done
for registro in "ZELVO_PME_REGISTRO pme.alg ZELVO_PME=simulada" "ZELVO_HID_REGISTRO hxp.alg ZELVO_HID=simulada" \
    "ZELVO_HID_REGISTRO hxp.alg ZELVO_HID="; do
    read -r variavel programa placa <<< "$registro"
    recusa "$variavel pasta ($placa)" "$programa" "não foi possível criar $variavel ($pasta/pasta): $pasta_msg" \
        "$placa" "$variavel=$pasta/pasta"
    recusa "$variavel fifo ($placa)" "$programa" "$fifo_msg" "$placa" "$variavel=$pasta/fifo"
    recusa "$variavel ligação solta ($placa)" "$programa" "ligação simbólica para um arquivo que não existe" \
        "$placa" "$variavel=$pasta/solta"
    [ -e "$pasta/de_outro.txt" ] && falha "$variavel: criou o arquivo para onde a ligação aponta"
done

# A symlink to an existing file is the user's choice: followed. A FIFO with a reader is written.
echo "de antes" > "$pasta/alvo.txt"
ln -s "$pasta/alvo.txt" "$pasta/ligacao"
ZELVO_HID=simulada ZELVO_HID_REGISTRO="$pasta/ligacao" timeout 10 "$exec_bin" "$pasta/hxp.alg" < /dev/null > /dev/null 2>&1 ||
    falha "registro por ligação: status $?"
[ "$(head -n 1 "$pasta/alvo.txt")" = "0 7 0 0 0 0 0 0 0" ] || falha "registro por ligação: $(cat "$pasta/alvo.txt")"
exec 3<> "$pasta/fifo"  # read-write on Linux: a reader from now on, opened without waiting
ZELVO_PME=simulada ZELVO_PME_REGISTRO="$pasta/fifo" timeout 10 "$exec_bin" "$pasta/pme.alg" < /dev/null > /dev/null 2>&1 ||
    falha "registro em FIFO lido: status $?"
read -r -t 5 linha <&3
exec 3<&-
[ "$linha" = "@S3L *" ] || falha "registro em FIFO lido: $linha"

[ "$falhas" -eq 0 ] && echo "ok"
exit "$falhas"
