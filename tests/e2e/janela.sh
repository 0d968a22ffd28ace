#!/usr/bin/env bash
# End to end: `zelvo --executar` on a virtual X server, driven by real input events (xdotool).
# The title bar goes blank when the run starts; a click on a "Parar" button while the loop waits
# in ATRASE stops it; after a click elsewhere in the window, Enter still ends the run at the end
# panel (exit status 0). Then a click during a long ATRASE is seen by the line right after it,
# and the error that line reports shows in a message box once the window has closed (exit
# status 1 after the box, the report on standard error before it).
# Usage: janela.sh ZELVO PASTA_DE_TRABALHO
set -euo pipefail

zelvo=$1
trabalho=$2
espera=20  # seconds any single step may take on a busy machine

rm -rf "$trabalho"
mkdir -p "$trabalho"
# A big button over the top-left of the screen; the loop spends nearly all its time in ATRASE.
printf '%s\r\n' 'ROTINA' 'DECLARE PARAR BOTAODECOMANDO(3,1,12,40,"Parar")' 'DECLARE N NUMERICO' 'REPITA' \
    '   N = N + 1' '   ATRASE 300' 'ATEQUE PARAR = 1' 'POSICIONE 20, 1' 'ESCREVA "parou"' 'FIMROTINA' \
    > "$trabalho/parar.alg"
saida="$trabalho/zelvo.saida"
source "$(dirname "$0")/xvfb_comum.sh"

"$zelvo" --executar "$trabalho/parar.alg" >"$saida" 2>&1 &
pid=$!
execucao=$(timeout "$espera" xdotool search --sync --onlyvisible --name '^parar\.alg$' 2>/dev/null | head -n1) || true
[ -n "$execucao" ] || falha "a janela de execução não apareceu com o nome do programa"
foto 1-pronta

# The start label sits beside the picture at the top-left corner.
xdotool mousemove --window "$execucao" 120 26 click 1
fim=$((SECONDS + espera))
until [ -z "$(xdotool getwindowname "$execucao" 2>/dev/null | tr -d ' ')" ]; do
    [ $SECONDS -lt $fim ] || falha "o título não ficou vazio: '$(xdotool getwindowname "$execucao")'"
    sleep 0.1
done
sleep 1
foto 2-laco
kill -0 "$pid" 2>/dev/null || falha "o zelvo terminou antes do clique"

# One click on "Parar", inside the button's rows 3 to 12: the loop stops and the end panel comes.
xdotool mousemove --window "$execucao" 150 100 click 1
sleep 2
foto 3-painel
kill -0 "$pid" 2>/dev/null || falha "o zelvo terminou sem o OK"

# A click on the window's empty lower part takes the focus from OK; Enter ends the run all the same.
eval "$(xdotool getwindowgeometry --shell "$execucao")"
xdotool mousemove --window "$execucao" 30 $((HEIGHT - 30)) click 1
sleep 0.3
# The window may be gone before the key's release is sent: that is no failure.
xdotool key Return 2>/dev/null || true
fim=$((SECONDS + espera))
while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -lt $fim ] || falha "o laço não parou com o clique, ou Enter não fechou o painel de fim"
    sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || falha "status de saída $status"

# The line after the ATRASE names an undeclared variable only when it sees the click: its error
# report is the sign that the click counted there.
printf '%s\r\n' 'ROTINA' 'DECLARE OK BOTAODECOMANDO(3,1,12,40,"Ok")' 'ATRASE 5000' 'SE OK = 1 ENTAO' \
    '   ESCREVA CLIQUE_VISTO' 'FIMSE' 'FIMROTINA' > "$trabalho/clique.alg"
"$zelvo" --executar "$trabalho/clique.alg" >"$saida" 2>"$trabalho/clique.erro" &
pid=$!
execucao=$(timeout "$espera" xdotool search --sync --onlyvisible --name '^clique\.alg$' 2>/dev/null | head -n1) || true
[ -n "$execucao" ] || falha "a janela de execução de clique.alg não apareceu"
xdotool mousemove --window "$execucao" 120 26 click 1
fim=$((SECONDS + espera))
until [ -z "$(xdotool getwindowname "$execucao" 2>/dev/null | tr -d ' ')" ]; do
    [ $SECONDS -lt $fim ] || falha "clique.alg não começou"
    sleep 0.1
done
xdotool mousemove --window "$execucao" 150 100 click 1
caixa=$(timeout "$espera" xdotool search --sync --onlyvisible --name '^Zelvo$' 2>/dev/null | head -n1) || true
[ -n "$caixa" ] || falha "nenhuma caixa de erro: o clique durante o ATRASE não chegou à linha seguinte"
foto 4-caixa-erro
grep -q '^ERRO : Variável não declarada: CLIQUE_VISTO$' "$trabalho/clique.erro" ||
    falha "o relatório não estava na saída de erro antes da caixa: $(cat "$trabalho/clique.erro")"
kill -0 "$pid" 2>/dev/null || falha "o zelvo terminou sem esperar pela caixa"
xdotool windowfocus --sync "$caixa" key Return
fim=$((SECONDS + espera))
while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -lt $fim ] || falha "Enter não fechou a caixa de erro"
    sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 1 ] || falha "status de saída $status depois do erro, esperado 1"
echo "ok: título vazio, clique durante o ATRASE parou o laço e chegou à linha seguinte, Enter fechou o painel de fim e a caixa de erro"
