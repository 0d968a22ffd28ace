#!/usr/bin/env bash
# End to end: a whole board program through zelvo-exec against pmevirtual, over a real
# pseudo-terminal and the real QSerialPort code (ZELVO_PME names the device). The messages both
# sides log must be the program's, byte for byte; frames that stream while the program waits
# become its readings.
# Usage: pme_exec.sh ZELVO_EXEC PMEVIRTUAL PASTA_DE_TRABALHO
set -euo pipefail

exec_=$1
pmevirtual=$2
trabalho=$3
rm -rf "$trabalho"
mkdir -p "$trabalho"

coproc PLACA { exec "$pmevirtual" --periodo 20 --registro "$trabalho/placa.txt" 2>"$trabalho/placa.erro"; }
pid_placa=$PLACA_PID
trap 'kill "$pid_placa" 2>/dev/null || true' EXIT
read -r -t 10 -u "${PLACA[0]}" caminho
[ -c "$caminho" ] || { echo "pmevirtual não deu um terminal: $caminho" >&2; exit 1; }
echo "A3 77" >&"${PLACA[1]}"
echo "D1 1" >&"${PLACA[1]}"

printf 'ROTINA\r\nABRA_PME\r\nP_SAIDAS 255\r\nLIGA_SAIDA 3\r\nSERVO_MOTOR_2 91\r\nLSERVO_MOTOR_5 180\r\nPAUSA\r\nPAUSA\r\nESCREVA PME_A3, PME_D1\r\nFIMROTINA\r\n' >"$trabalho/programa.alg"

# The first wait's tick comes right after ABRA_PME; the key that ends it comes a second later,
# so the second wait's tick finds the frames the board streamed meanwhile.
set +e
(sleep 1; printf a; sleep 0.2; printf b) |
    ZELVO_PME="$caminho" ZELVO_PME_REGISTRO="$trabalho/registro.txt" ZELVO_HID=simulada \
    "$exec_" --timeout 20 "$trabalho/programa.alg" >"$trabalho/saida.txt" 2>"$trabalho/erro.txt"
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
[ "$status" = 0 ] || { echo "zelvo-exec saiu com $status" >&2; cat "$trabalho/erro.txt" >&2; falhou=1; }
confere "tela" "771" "$trabalho/saida.txt"
mensagens=$'@Pzzk*\n@S3L *\n@B2z!*\n@A5zz*'
confere "registro do zelvo-exec" "$mensagens" "$trabalho/registro.txt"
# The board logs what reached it: every message whole, none lost or split.
for i in $(seq 50); do [ "$(wc -l <"$trabalho/placa.txt")" -ge 4 ] && break; sleep 0.1; done
confere "registro da placa" "$mensagens" "$trabalho/placa.txt"
echo sair >&"${PLACA[1]}"
exit $falhou
