#!/bin/bash
# A FIFO, a device or a program with characters Windows-1252 cannot hold, given to zelvo-exec
# (run and --estruturar) and to zelvo --executar: refused at once with the reason on standard
# error and exit status 2, never waited on.
# Usage: programa_recusado.sh ZELVO_EXEC ZELVO WORK_DIR (ZELVO empty: a build without zelvo)
set -u
exec_bin=$1
zelvo_bin=$2
pasta=$3
rm -rf "$pasta"
mkdir -p "$pasta"
falhas=0
falha() { echo "FALHOU: $*" >&2; falhas=$((falhas + 1)); }

mkfifo "$pasta/fifo.alg"
printf 'ROTINA\nESCREVA "\xe2\x86\x92 ok"\nFIMROTINA\n' > "$pasta/seta.alg"

confere() {  # name, expected text on stderr, command...
    local nome=$1 esperado=$2
    shift 2
    timeout 10 "$@" < /dev/null > "$pasta/saida" 2> "$pasta/erro"
    local status=$?
    [ "$status" -eq 2 ] || falha "$nome: status $status, esperado 2"
    grep -qF -- "$esperado" "$pasta/erro" || falha "$nome: sem '$esperado' em: $(cat "$pasta/erro")"
    [ -s "$pasta/saida" ] && falha "$nome: escreveu na saída padrão"
}

naocomum="Não é um arquivo comum"
confere "exec fifo" "$naocomum" "$exec_bin" "$pasta/fifo.alg"
confere "exec --estruturar fifo" "$naocomum" "$exec_bin" --estruturar "$pasta/fifo.alg"
confere "exec dispositivo" "$naocomum" "$exec_bin" /dev/zero
confere "exec seta" "na linha 2, coluna 10 não pode ser usado (código U+2192)" "$exec_bin" "$pasta/seta.alg"
confere "exec --estruturar seta" "na linha 2, coluna 10 não pode ser usado (código U+2192)" "$exec_bin" --estruturar "$pasta/seta.alg"

# zelvo --executar refuses them alike; its message box, for whoever started it from a file
# manager, is not shown on the offscreen platform, where nobody could answer it. The options come
# in any order.
[ -n "$zelvo_bin" ] || { [ "$falhas" -eq 0 ] && echo "ok"; exit "$falhas"; }
for chamada in "--executar fifo.alg" "--executar seta.alg" "--executar falta.alg" "--executar --passo falta.alg" \
    "--passo --executar falta.alg" "falta.alg --executar --passo"; do
    argumentos=()
    for palavra in $chamada; do
        case $palavra in
        --*) argumentos+=("$palavra") ;;
        *) programa=$palavra; argumentos+=("$pasta/$palavra") ;;
        esac
    done
    case $programa in
    fifo.alg) esperado=$naocomum ;;
    seta.alg) esperado="U+2192" ;;
    falta.alg) esperado="Arquivo ou pasta inexistente." ;;
    esac
    QT_QPA_PLATFORM=offscreen confere "zelvo $chamada" "$esperado" "$zelvo_bin" "${argumentos[@]}"
done

[ "$falhas" -eq 0 ] && echo "ok"
exit "$falhas"
