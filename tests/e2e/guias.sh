#!/usr/bin/env bash
# The keyboard and hands windows on a real display: both stand under the main window, keys
# typed into the clicked keyboard reach the lesson (the hands move to the next finger), and
# the close box hides the keyboard.
# Usage: guias.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2"
mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
ArrancarTecluma "$exe" "$salida/guias.log" "$TITULO_PRINCIPAL"
principal=$VENTANA
teclado=$(EsperarTitulo "^Teclado$" 10) || { echo "keyboard window never mapped"; exit 1; }
manos=$(EsperarTitulo "^Manos$" 10) || { echo "hands window never mapped"; exit 1; }
sleep 0.5
Caja() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}'; }
read -r px py pw ph < <(Caja "$principal")
read -r tx ty tw th < <(Caja "$teclado")
read -r mx my mw mh < <(Caja "$manos")
echo "main $px,$py ${pw}x$ph; keyboard $tx,$ty ${tw}x$th; hands $mx,$my ${mw}x$mh"
[ "$tw" -eq 552 ] && [ "$mw" -eq 410 ] || { echo "unexpected sizes"; exit 1; }
[ "$ty" -eq $((py + ph + 1)) ] && [ "$my" -eq "$ty" ] || { echo "the guides are not just under the main window"; exit 1; }
[ "$mx" -eq $((tx + tw + 2)) ] || { echo "no 2-pixel gap between the guides"; exit 1; }

# The colour of one pixel of the screen, as r,g,b.
Pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*srgb(\([0-9,]*\)).*/\1/p'; }
# The circles of the left little and ring fingers, in the two-hands view, left of their letters.
menique="$((mx + 25)),$((my + 17 + 62))"
anular="$((mx + 67)),$((my + 17 + 26))"
[ "$(Pixel ${menique/,/ })" = "198,223,198" ] || { echo "the first letter is not on the little finger"; exit 1; }

# A click on a key of the keyboard gives it the keys: "a", the first letter, is passed on.
xdotool mousemove $((tx + 300)) $((ty + 100)) click 1
sleep 0.3
foco=$(xdotool getwindowfocus)
[ "$foco" = "$teclado" ] || { echo "the clicked keyboard did not take the focus ($foco)"; exit 1; }
xdotool key --delay 60 a
sleep 0.4
Captura "$salida/guias.png"
[ "$(Pixel ${anular/,/ })" = "165,203,247" ] || { echo "the typed key did not reach the lesson"; exit 1; }

# The close box at the strip's right end hides the keyboard.
xdotool mousemove $((tx + tw - 8)) $((ty + 8)) click 1
sleep 0.5
if HayVentana "^Teclado$"; then echo "the close box did not hide the keyboard"; exit 1; fi
echo "ok"
Terminar "$PID_TECLUMA"
