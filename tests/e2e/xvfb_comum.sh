# Shared by the end-to-end scripts: starts a private Xvfb, points Qt at it, and defines `foto`
# (a screenshot into the work folder) and `falha` (screenshot, message, zelvo's output, exit 1).
# Expects `trabalho`, `espera` and `saida`; sets `pid` for the caller's zelvo, killed at exit.
# `gerenciador` starts a window manager (openbox) on that display.
pid=
pid_xvfb=
pid_gerenciador=
termina() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$pid_gerenciador" ] && kill "$pid_gerenciador" 2>/dev/null || true
    [ -n "$pid_xvfb" ] && kill "$pid_xvfb" 2>/dev/null || true
}
trap termina EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections.
numero="$trabalho/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numero" 2>"$trabalho/xvfb.log" &
pid_xvfb=$!
fim=$((SECONDS + espera))
until [ -s "$numero" ]; do
    [ $SECONDS -lt $fim ] && kill -0 "$pid_xvfb" 2>/dev/null || { cat "$trabalho/xvfb.log" >&2; echo "FALHOU: o Xvfb não iniciou" >&2; exit 1; }
    sleep 0.1
done
export DISPLAY=":$(head -n1 "$numero")"
export QT_QPA_PLATFORM=xcb

gerenciador() {
    openbox >"$trabalho/openbox.log" 2>&1 &
    pid_gerenciador=$!
    # It is there once it answers for the desktops.
    local fim=$((SECONDS + espera))
    until xdotool get_desktop >/dev/null 2>&1; do
        [ $SECONDS -lt $fim ] || { cat "$trabalho/openbox.log" >&2; echo "FALHOU: o openbox não iniciou" >&2; exit 1; }
        sleep 0.1
    done
}

foto() { import -window root "$trabalho/$1.png" 2>/dev/null || true; }
falha() {
    foto falha
    echo "FALHOU: $*" >&2
    echo "--- saída do zelvo:" >&2
    cat "$saida" >&2 || true
    exit 1
}
