#!/usr/bin/env bash
# Without a display it can use, the program says so in one Spanish line of its own and ends
# with status 1, instead of Qt's English words and an abort. A platform that needs no display
# (offscreen), or a display that Qt falls back to, still starts it.
# Usage: sin_pantalla.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/sin_pantalla"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla  # a live display, for the cases that name another one or fall back to it
vivo="$DISPLAY"
muerto=":4711"
[ ! -e "/tmp/.X11-unix/X4711" ] || { echo "display $muerto exists here"; exit 1; }

# Runs the program in an environment without any display but the given variables (then,
# after --, its arguments) and expects status 1 and exactly the line `esperada`.
Rechazo() {
    local caso="$1" esperada="$2"; shift 2
    local variables=() argumentos=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do variables+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    argumentos=("$@")
    local estado=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${variables[@]}" \
        "$exe" "${argumentos[@]}" >"$salida/$caso.log" 2>&1 || estado=$?
    [ "$estado" = 1 ] || { echo "$caso: status $estado, expected 1"; cat "$salida/$caso.log"; exit 1; }
    [ "$(cat "$salida/$caso.log")" = "$esperada" ] ||
        { echo "$caso: expected the line"; echo "  $esperada"; echo "the program said:"; cat "$salida/$caso.log"; exit 1; }
}

Rechazo sin-display "Tecluma necesita una pantalla gráfica y la variable DISPLAY no está definida."
Rechazo display-muerto "Tecluma no puede abrir la pantalla gráfica \"$muerto\" que indica la variable DISPLAY." \
    DISPLAY="$muerto"
Rechazo opcion-display "Tecluma no puede abrir la pantalla gráfica \"$muerto\" que indica la opción -display." \
    DISPLAY="$vivo" -- -display "$muerto"
Rechazo plataforma-xcb "Tecluma necesita una pantalla gráfica y la variable DISPLAY no está definida." \
    WAYLAND_DISPLAY=ninguna -- -platform xcb
Rechazo solo-wayland "Tecluma no puede abrir la pantalla gráfica Wayland \"ninguna\" (WAYLAND_DISPLAY)." \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=ninguna DISPLAY="$vivo"
# A Wayland session falls back to X, and there is none either.
Rechazo sesion-wayland "Tecluma necesita una pantalla gráfica y la variable DISPLAY no está definida." \
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=ninguna

# Started, the program runs until a signal ends it.
Arranca() {
    local caso="$1"; shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" "$exe" >"$salida/$caso.log" 2>&1 &
    PID_TECLUMA=$!
}
Fin() {
    local caso="$1"
    kill -TERM "$PID_TECLUMA"
    EsperarFin 5 || { echo "$caso: still running after SIGTERM"; exit 1; }
    local estado=0
    wait "$PID_TECLUMA" || estado=$?
    [ "$estado" = 0 ] || { echo "$caso: status $estado"; cat "$salida/$caso.log"; exit 1; }
}

# Offscreen has no window to wait for: a refusal would have come within milliseconds.
Arranca offscreen QT_QPA_PLATFORM=offscreen
sleep 1
kill -0 "$PID_TECLUMA" 2>/dev/null || { echo "offscreen: ended at start"; cat "$salida/offscreen.log"; exit 1; }
Fin offscreen

# A Wayland session without a compositor to reach falls back to the X display.
Arranca sesion-wayland-con-x XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=ninguna DISPLAY="$vivo"
EsperarTitulo "$TITULO_PRINCIPAL" 20 >/dev/null ||
    { echo "sesion-wayland-con-x: no main window"; cat "$salida/sesion-wayland-con-x.log"; exit 1; }
Captura "$salida/sesion-wayland-con-x.png"
Fin sesion-wayland-con-x
echo "ok: one Spanish line and status 1 without a display; offscreen and the X fallback start"
