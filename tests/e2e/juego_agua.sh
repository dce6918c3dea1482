#!/usr/bin/env bash
# The letter-rain game on a real display: its menu item opens it centred at its size, Enter
# starts a game whose groups fall, keys are taken while it runs, and Escape ends it, leaving
# the settings as they were before the start.
# Usage: juego_agua.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/juego_agua"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
ArrancarTecluma "$exe" "$salida/tecluma.log"

Clic "$VENTANA" 578 112  # the menu word "Juegos"
Teclas "$VENTANA" l
juego=$(EsperarTitulo "^Lluvia de letras$" 10) || { echo "no game window"; Captura "$salida/fallo.png"; exit 1; }
read -r x y w h < <(xwininfo -id "$juego" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}')
echo "game window $x,$y ${w}x$h"
[ "$w" -eq 597 ] && [ "$h" -eq 418 ] || { echo "the window is not 597 x 418"; exit 1; }
read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
[ "$x" -eq $(((sw - w) / 2)) ] && [ "$y" -eq $(((sh - h) / 2)) ] || { echo "the window is not centred"; exit 1; }

# Parts of the window: the play area above the water, and the bottom panel.
Trozo() { import -window root -crop "$3x$4+$((x + $1))+$((y + $2))" -depth 8 rgb:- | md5sum; }
Cielo() { Trozo 9 29 575 230; }
Panel() { Trozo 8 320 577 94; }
sleep 0.5
cielo0=$(Cielo)
panel0=$(Panel)
Captura "$salida/1-abierto.png"

Teclas "$juego" Return
sleep 4
cielo1=$(Cielo)
[ "$cielo1" != "$cielo0" ] || { echo "Enter started no game: nothing falls"; Captura "$salida/fallo.png"; exit 1; }
[ "$(Panel)" != "$panel0" ] || { echo "the settings did not give way to the game"; exit 1; }
Teclas "$juego" a s d f j k l ntilde
sleep 1
[ "$(Cielo)" != "$cielo1" ] || { echo "the groups stopped"; exit 1; }
Captura "$salida/2-jugando.png"
HayVentana "$TITULO_PRINCIPAL" || { echo "the main window went away"; exit 1; }

Teclas "$juego" Escape
sleep 0.5
cielo2=$(Cielo)
sleep 1
[ "$(Cielo)" = "$cielo2" ] || { echo "Escape did not end the game: the groups still fall"; exit 1; }
[ "$(Panel)" = "$panel0" ] || { echo "the settings and counts differ from before the game"; Captura "$salida/fallo.png"; exit 1; }
HayVentana "^Lluvia de letras$" || { echo "Escape closed the window"; exit 1; }
Captura "$salida/3-terminado.png"
echo "ok"
Terminar "$PID_TECLUMA"
