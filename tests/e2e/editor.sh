#!/usr/bin/env bash
# End to end: the real zelvo on a virtual X server, driven by real input events (xdotool).
# Opens a program from the command line, runs it with F9, clicks the start label, answers its
# RECEBA, confirms the end panel and checks the editor is back; then adds a faulty line in the
# editor, runs again and checks the error panel (its text, echoed by ZELVO_ECO_PAINEL, and its
# dark red title bar on the screen). Last, under a window manager: Salvar over the existing file
# (its question answered), then F9 with no click in between must reach the editor.
# Usage: editor.sh ZELVO PASTA_DE_TRABALHO
# Starts its own Xvfb on a free display (no xauth needed), so it runs as root without a desktop.
set -euo pipefail

zelvo=$1
trabalho=$2
aqui="$(cd "$(dirname "$0")" && pwd)"
espera=20  # seconds any single step may take on a busy machine

rm -rf "$trabalho"
mkdir -p "$trabalho"
cp "$aqui/saudacao.alg" "$trabalho/"
saida="$trabalho/zelvo.saida"
source "$(dirname "$0")/xvfb_comum.sh"
# A visible window whose title matches, waited for; prints its id.
janela() { timeout "$espera" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1; }
foca() { xdotool windowfocus --sync "$1"; }

ZELVO_ECO_PAINEL=1 "$zelvo" --sem-abertura "$trabalho/saudacao.alg" >"$saida" 2>&1 &
pid=$!

editor=$(janela '^Zelvo \(.*saudacao\.alg\)$') || true
[ -n "$editor" ] || falha "a janela do editor não apareceu"
foto 1-editor

# F9: the execution window, titled with the program's path, shows its start label.
foca "$editor"
xdotool key F9
execucao=$(janela '^/.*saudacao\.alg$') || true
[ -n "$execucao" ] || falha "F9 não abriu a janela de execução"
foto 2-execucao
# The start label "Clique aqui para iniciar" sits beside the picture at the top-left corner.
xdotool mousemove --window "$execucao" 120 26 click 1
# The run starts: the window drops the program's name from its title (X shows the application's
# name for an empty title) and RECEBA waits for the answer.
fim=$((SECONDS + espera))
while xdotool getwindowname "$execucao" 2>/dev/null | grep -q 'saudacao\.alg'; do
    [ $SECONDS -lt $fim ] || falha "o clique no rótulo não iniciou a execução"
    sleep 0.1
done
foca "$execucao"
xdotool type --delay 30 'Ana'
xdotool key Return
sleep 0.3
foto 3-resposta
# The end panel is centred in the window, its OK button a little below the centre.
# Clicked until the window goes: the panel may still be on its way.
eval "$(xdotool getwindowgeometry --shell "$execucao")"
fim=$((SECONDS + espera))
while xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$execucao"; do
    [ $SECONDS -lt $fim ] || falha "o OK do painel de fim não fechou a janela de execução"
    xdotool mousemove --window "$execucao" $((WIDTH / 2)) $((HEIGHT / 2 + 20)) click 1
    sleep 0.5
done
janela '^Zelvo \(.*saudacao\.alg\)$' >/dev/null || falha "o editor não voltou depois da execução"
foto 4-editor-de-volta
grep -q 'LINHA' "$saida" && falha "um relatório de erro numa execução sem erro"

# A faulty line (an undeclared variable) typed into the program, then F9 again.
foca "$editor"
xdotool key ctrl+Home End Return
xdotool type --delay 20 'Y = 1'
xdotool key F9
execucao=$(janela '^/.*saudacao\.alg$') || true
[ -n "$execucao" ] || falha "o segundo F9 não abriu a janela de execução"
xdotool mousemove --window "$execucao" 120 26 click 1
fim=$((SECONDS + espera))
until grep -q 'ERRO' "$saida"; do
    [ $SECONDS -lt $fim ] || falha "o painel de erro não apareceu"
    sleep 0.1
done
sleep 0.5
foto 5-painel-erro
grep -q '^LINHA:  2$' "$saida" || falha "o painel não indica a linha 2"
grep -q '^ERRO : Variável não declarada: Y$' "$saida" || falha "o painel não traz a mensagem do erro"
grep -q '^Y = 1$' "$saida" || falha "o painel não traz o texto da linha"
# The panel's dark red title bar is on the screen.
vermelhos=$(convert "$trabalho/5-painel-erro.png" -fill black +opaque 'rgb(192,0,0)' -fill white -opaque 'rgb(192,0,0)' \
    -format '%[fx:int(mean*w*h)]' info:)
[ "$vermelhos" -gt 500 ] || falha "a barra vermelha do painel de erro não está na tela ($vermelhos pontos)"

# A window manager decides where the keyboard goes when a dialog closes: the editor must take it
# back itself.
gerenciador
xdotool windowactivate --sync "$editor"
xdotool key ctrl+s
salvar='^Salvar arquivo'
janela "$salvar" >/dev/null || falha "Ctrl+S não abriu o diálogo de salvar"
sleep 0.5
foto 6-salvar
xdotool key Return
# The question whether to replace the file carries the dialog's title too.
fim=$((SECONDS + espera))
until [ "$(xdotool search --onlyvisible --name "$salvar" 2>/dev/null | wc -l)" -ge 2 ]; do
    [ $SECONDS -lt $fim ] || falha "não perguntou se substitui o arquivo"
    sleep 0.1
done
sleep 0.3
foto 7-substituir
xdotool key alt+s
fim=$((SECONDS + espera))
while xdotool search --onlyvisible --name "$salvar" >/dev/null 2>&1; do
    [ $SECONDS -lt $fim ] || falha "o diálogo de salvar não fechou"
    sleep 0.1
done
fim=$((SECONDS + espera))
until grep -q '^ *Y = 1' "$trabalho/saudacao.alg"; do
    [ $SECONDS -lt $fim ] || falha "o arquivo não foi salvo"
    sleep 0.1
done
sleep 0.5
xdotool key F9
janela '^/.*saudacao\.alg$' >/dev/null || falha "depois de salvar, F9 não chegou ao editor"
foto 8-f9-depois-de-salvar
echo "ok: execução com resposta e volta ao editor; painel de erro ($vermelhos pontos vermelhos); o teclado volta ao editor depois de salvar"
