#!/usr/bin/env bash
# zelvo-exec against pmevirtual in real time, over a pseudo-terminal and the real QSerialPort
# code: at a wait, the newest frame of those that streamed since the last wait gives the
# readings; a board that dies while the program waits stops the run at its next reading with
# error 69 and what happened.
# Usage: pme_exec_esperas.sh ZELVO_EXEC PMEVIRTUAL PASTA_DE_TRABALHO
set -euo pipefail

exec_=$1
pmevirtual=$2
trabalho=$3
rm -rf "$trabalho"
mkdir -p "$trabalho"

coproc PLACA { exec "$pmevirtual" --periodo 20 2>"$trabalho/placa.erro"; }
pid_placa=$PLACA_PID
trap 'kill "$pid_placa" 2>/dev/null || true' EXIT
read -r -t 10 -u "${PLACA[0]}" caminho
[ -c "$caminho" ] || { echo "pmevirtual não deu um terminal: $caminho" >&2; exit 1; }
echo "A3 1" >&"${PLACA[1]}"

printf 'ROTINA\r\nABRA_PME\r\nLIGA_SAIDA 1\r\nPAUSA\r\nPAUSA\r\nESCREVA PME_A3\r\nPAUSA\r\nESCREVA PME_A3\r\nFIMROTINA\r\n' \
    >"$trabalho/programa.alg"
mkfifo "$trabalho/teclas"
ZELVO_PME="$caminho" ZELVO_HID=simulada "$exec_" --timeout 20 "$trabalho/programa.alg" \
    <"$trabalho/teclas" >"$trabalho/saida.txt" 2>"$trabalho/erro.txt" &
pid_exec=$!
exec 3>"$trabalho/teclas"

# The board prints the message of LIGA_SAIDA: the first wait has just ticked.
while read -r -t 10 -u "${PLACA[0]}" linha; do
    [ "$linha" = "Saída 1 ligada" ] && break
done
# Frames with A3 = 1 stream for half a second, then frames with 77; the second wait's tick
# reads them all at once, and the newest counts.
sleep 0.5
echo "A3 77" >&"${PLACA[1]}"
sleep 0.5
printf a >&3
# The board dies before the third wait, whose tick finds it gone; the next reading stops the run.
sleep 0.3
kill -KILL "$pid_placa"
sleep 0.3
printf b >&3
sleep 0.3
printf c >&3
exec 3>&-
set +e
wait "$pid_exec"
status=$?
set -e

falhou=0
confere() {  # what, expected, obtained file
    if [ "$(cat "$3")" != "$2" ]; then
        echo "== $1 difere ==" >&2
        echo "esperado:" >&2; printf '%s\n' "$2" >&2
        echo "obtido:" >&2; cat "$3" >&2
        falhou=1
    fi
}
[ "$status" = 1 ] || { echo "zelvo-exec saiu com $status" >&2; falhou=1; }
confere "tela" "77" "$trabalho/saida.txt"
confere "erro" "LINHA:  8
ERRO : Erro de Run-Time. A placa PME não responde mais (conexão perdida). Reinicie a placa e execute o programa de novo.
ESCREVA PME_A3" "$trabalho/erro.txt"
exit $falhou
