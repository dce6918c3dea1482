#!/usr/bin/env bash
# The main window on a real display: a menu word opens its menu under the strip, the band
# drags the window with either button, and the close mark ends the program after its closing effect.
# Usage: ventana.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2"
mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
ArrancarTecluma "$exe" "$salida/ventana.log" "$TITULO_PRINCIPAL"
ventana=$VENTANA
sleep 1
Posicion() { xwininfo -id "$ventana" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} END{print x, y, w}'; }
Visibles() {
    local n=0 w
    for w in $(xdotool search --classname tecluma 2>/dev/null || true); do
        xwininfo -id "$w" 2>/dev/null | grep -q IsViewable && n=$((n + 1))
    done
    echo "$n"
}
read -r x y ancho < <(Posicion)
echo "window at $x,$y, $ancho wide"
Captura "$salida/ventana-inicio.png"

# The six words stand centred on the strip, 113 pixels below the top: a little right of the
# middle lies one of them.
antes=$(Visibles)
xdotool mousemove $((x + ancho / 2 + 40)) $((y + 113)) click 1
sleep 0.7
despues=$(Visibles)
Captura "$salida/ventana-menu.png"
[ "$despues" -gt "$antes" ] || { echo "no menu opened ($antes -> $despues windows)"; exit 1; }
xdotool key Escape
sleep 0.3

# Lesson 1 runs from the start: typing, then Escape pauses with a message that Return closes.
xdotool key a s d f
antes=$(Visibles)
xdotool key Escape
sleep 0.7
Captura "$salida/ventana-pausa.png"
despues=$(Visibles)
[ "$despues" -gt "$antes" ] || { echo "no pause message ($antes -> $despues windows)"; exit 1; }
xdotool key Return
sleep 0.5
[ "$(Visibles)" -eq "$antes" ] || { echo "the pause message did not close"; exit 1; }

# Dragging a plain part of the band moves the window.
xdotool mousemove $((x + 200)) $((y + 20)) mousedown 1 mousemove $((x + 230)) $((y + 60)) sleep 0.2 \
    mousemove $((x + 260)) $((y + 80)) sleep 0.2 mouseup 1
sleep 0.3
read -r x2 y2 _ < <(Posicion)
echo "after dragging: $x2,$y2"
[ "$x2" -eq $((x + 60)) ] && [ "$y2" -eq $((y + 60)) ] || { echo "the window did not follow the mouse"; exit 1; }
# Any button drags: the right one takes it back.
xdotool mousemove $((x2 + 200)) $((y2 + 20)) mousedown 3 mousemove $((x2 + 180)) $((y2 + 0)) sleep 0.2 \
    mousemove $((x2 + 140)) $((y2 - 40)) sleep 0.2 mouseup 3
sleep 0.3
read -r x3 y3 _ < <(Posicion)
echo "after dragging with the right button: $x3,$y3"
[ "$x3" -eq "$x" ] && [ "$y3" -eq "$y" ] || { echo "the right button did not drag the window"; exit 1; }
x2=$x3; y2=$y3

# The close mark, near the band's top-right corner: the effect plays, then the program ends.
xdotool mousemove $((x2 + ancho - 1 - 10 - 30)) $((y2 + 1 + 10 + 14)) click 1
EsperarFin 5 || { echo "the program did not end after the close mark"; exit 1; }
echo "closed"
