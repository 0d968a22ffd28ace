#!/usr/bin/env bash
# End to end: board programs through zelvo-exec against pmevirtual, over a real pseudo-terminal
# and the real QSerialPort code (ZELVO_PME names the device or the board's entry). The messages
# both sides log must be the program's, byte for byte, also those of a run that opens the port,
# writes and closes at once; frames become the readings of a run from the moment it opens the
# port; a board held by one run is busy for another, whatever name that one uses; the entry of a
# killed board does not open, and the next board gets its name back.
# Usage: pme_exec.sh ZELVO_EXEC PMEVIRTUAL PASTA_DE_TRABALHO
set -euo pipefail

exec_=$1
pmevirtual=$2
trabalho=$3
rm -rf "$trabalho"
mkdir -p "$trabalho/run"
chmod 700 "$trabalho/run"
# The boards of this test are published in a folder of its own, numbered from 1.
export XDG_RUNTIME_DIR="$trabalho/run"
entrada="$XDG_RUNTIME_DIR/zelvo/pme-virtual-1"
export ZELVO_HID=simulada

coproc PLACA { exec "$pmevirtual" --periodo 20 --registro "$trabalho/placa.txt" 2>"$trabalho/placa.erro"; }
pid_placa=$PLACA_PID
trap 'kill "$pid_placa" 2>/dev/null || true; kill "$pid_dona" 2>/dev/null || true' EXIT
pid_dona=
read -r -t 10 -u "${PLACA[0]}" caminho
[ -c "$caminho" ] || { echo "pmevirtual não deu um terminal: $caminho" >&2; exit 1; }
echo "A3 77" >&"${PLACA[1]}"
echo "D1 1" >&"${PLACA[1]}"
read -r -t 10 -u "${PLACA[0]}" _
read -r -t 10 -u "${PLACA[0]}" _

falhou=0
status=  # of the last run of roda
confere() {  # what, expected, obtained file
    if [ "$(cat "$3")" != "$2" ]; then
        echo "== $1 difere ==" >&2
        echo "esperado:" >&2; printf '%s\n' "$2" >&2
        echo "obtido:" >&2; cat "$3" >&2
        falhou=1
    fi
}
status_de() {  # what, expected status, obtained
    [ "$3" = "$2" ] || { echo "== $1: zelvo-exec saiu com $3, esperado $2 ==" >&2; falhou=1; }
}
# Waits until the board logged `n` messages.
espera_registro() {
    for _ in $(seq 50); do [ "$(wc -l <"$trabalho/placa.txt")" -ge "$1" ] && return; sleep 0.1; done
}
roda() {  # name, program text; keys on standard input; ZELVO_PME set by the caller
    printf '%b' "$2" >"$trabalho/$1.alg"
    set +e
    "$exec_" --timeout 20 "$trabalho/$1.alg" >"$trabalho/$1.saida" 2>"$trabalho/$1.erro"
    status=$?
    set -e
}

# A whole program by the board's entry. The first wait's tick comes right after ABRA_PME; the
# key that ends it comes a second later, so the second wait's tick finds the frames the board
# streamed meanwhile.
ZELVO_PME="$entrada" ZELVO_PME_REGISTRO="$trabalho/registro.txt" roda programa \
    'ROTINA\r\nABRA_PME\r\nP_SAIDAS 255\r\nLIGA_SAIDA 3\r\nSERVO_MOTOR_2 91\r\nLSERVO_MOTOR_5 180\r\nPAUSA\r\nPAUSA\r\nESCREVA PME_A3, PME_D1\r\nFIMROTINA\r\n' \
    < <(sleep 1; printf a; sleep 0.2; printf b)
status_de "programa" 0 "$status"
confere "tela" "771" "$trabalho/programa.saida"
mensagens=$'@Pzzk*\n@S3L *\n@B2z!*\n@A5zz*'
confere "registro do zelvo-exec" "$mensagens" "$trabalho/registro.txt"
# The board logs what reached it: every message whole, none lost or split.
espera_registro 4
confere "registro da placa" "$mensagens" "$trabalho/placa.txt"
for _ in 1 2 3 4; do read -r -t 3 -u "${PLACA[0]}" _ || true; done

# Keys typed ahead: the first wait comes at once after ABRA_PME and already reads the inputs.
ZELVO_PME="$caminho" roda adiantada 'ROTINA\r\nABRA_PME\r\nPAUSA\r\nESCREVA PME_A3, PME_D1\r\nFIMROTINA\r\n' < <(printf a)
status_de "teclas adiantadas" 0 "$status"
confere "tela das teclas adiantadas" "771" "$trabalho/adiantada.saida"

# A run that opens the port, writes and ends: the board prints and logs the message at once.
ZELVO_PME="$caminho" roda curta 'ROTINA\r\nABRA_PME\r\nLIGA_SAIDA 1\r\nFIMROTINA\r\n' </dev/null
status_de "execução curta" 0 "$status"
read -r -t 5 -u "${PLACA[0]}" impressa || impressa="(nada)"
[ "$impressa" = "Saída 1 ligada" ] || { echo "== a placa imprimiu: $impressa ==" >&2; falhou=1; }
espera_registro 5
confere "registro da placa após a execução curta" "$mensagens"$'\n@S1L *' "$trabalho/placa.txt"

# One run holds the board (by its entry); another is refused by the terminal's own path.
mkfifo "$trabalho/teclas"
printf 'ROTINA\r\nABRA_PME\r\nLIGA_SAIDA 2\r\nPAUSA\r\nFIMROTINA\r\n' >"$trabalho/dona.alg"
ZELVO_PME="$entrada" "$exec_" --timeout 20 "$trabalho/dona.alg" <"$trabalho/teclas" >/dev/null 2>&1 &
pid_dona=$!
exec 7>"$trabalho/teclas"
espera_registro 6
ZELVO_PME="$caminho" roda ocupada 'ROTINA\r\nABRA_PME\r\nFIMROTINA\r\n' </dev/null
status_de "porta ocupada" 1 "$status"
confere "erro da porta ocupada" "LINHA:  2
ERRO : Erro de Run-Time. A porta serial $caminho está em uso por outro programa. Feche-o (ou encerre a outra execução) e tente de novo.
ABRA_PME" "$trabalho/ocupada.erro"
# (The holder may have ended already, failing: its keys then go nowhere.)
trap '' PIPE
printf a >&7 2>/dev/null || true
exec 7>&-
wait "$pid_dona" || { echo "== a execução que segurava a placa falhou ==" >&2; falhou=1; }
pid_dona=

# A killed board's entry does not open; the next board takes its name.
kill -9 "$pid_placa"
wait "$pid_placa" 2>/dev/null || true
ZELVO_PME="$entrada" roda morta 'ROTINA\r\nABRA_PME\r\nFIMROTINA\r\n' </dev/null
status_de "placa morta" 1 "$status"
confere "erro da placa morta" "LINHA:  2
ERRO : Erro de Run-Time. A placa PME virtual $entrada não está mais em execução. Inicie o pmevirtual de novo e escolha a placa na janela Portas Seriais.
ABRA_PME" "$trabalho/morta.erro"
coproc PLACA { exec "$pmevirtual" --periodo 20 2>>"$trabalho/placa.erro"; }
pid_placa=$PLACA_PID
read -r -t 10 -u "${PLACA[0]}" caminho
[ "$(readlink -f "$entrada")" = "$caminho" ] || { echo "== a nova placa não tem o nome $entrada ==" >&2; falhou=1; }
ZELVO_PME="$entrada" roda nova 'ROTINA\r\nABRA_PME\r\nFIMROTINA\r\n' </dev/null
status_de "nova placa" 0 "$status"
echo sair >&"${PLACA[1]}"
exit $falhou
