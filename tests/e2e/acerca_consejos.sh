#!/usr/bin/env bash
# The help menu under a real display: the about window, whole and at its size, stays open at a
# press on its terms notice and closes at a press on its name or at a key, which the lesson
# never sees; the posture tips scroll with the wheel from the top to the end; the general
# rules take the place of the lesson's explanation and give it back.
# Usage: acerca_consejos.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/acerca"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
ArrancarTecluma "$exe" "$salida/tecluma.log"

ACERCA="^Acerca de\.\.\.$"
CONSEJOS="^Consejos sobre posturas adecuadas\.$"
# The menu word "Ayuda" of the band. Its entries: the tips, the general rules, the update
# check, the web site and, last, the about window.
AbrirAyuda() { Clic "$VENTANA" 737 112; }
Tamano() { xwininfo -id "$1" | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' x; }
Fallo() { echo "$1"; Captura "$salida/fallo.png"; exit 1; }

AbrirAyuda
Teclas "$VENTANA" Up Return
acerca=$(EsperarTitulo "$ACERCA" 10) || Fallo "no about window"
sleep 0.5
import -window "$acerca" "$salida/1-acerca.png"
[ "$(Tamano "$acerca")" = "405x152x" ] || Fallo "the about window is $(Tamano "$acerca"), not 405x152"
# The two-line notice on the terms of use lies right of the picture, above the credits.
Clic "$acerca" 320 80
HayVentana "$ACERCA" || Fallo "a press on the terms notice closed the about window"
Clic "$acerca" 80 45
EsperarCierre "$ACERCA" 3 || Fallo "a press on the name left the about window open"

AbrirAyuda
Teclas "$VENTANA" Up Return
acerca=$(EsperarTitulo "$ACERCA" 10) || Fallo "no about window the second time"
sleep 0.3
Teclas "$acerca" a
EsperarCierre "$ACERCA" 3 || Fallo "a key left the about window open"
sleep 0.3
EsperarEstado pos 1
EsperarEstado errores 0

AbrirAyuda
Teclas "$VENTANA" Down Return
consejos=$(EsperarTitulo "$CONSEJOS" 10) || Fallo "no tips window"
sleep 0.5
[ "$(Tamano "$consejos")" = "632x453x" ] || Fallo "the tips window is $(Tamano "$consejos"), not 632x453"
import -window "$consejos" "$salida/2-consejos-arriba.png"
# The wheel over the page: first over the posture picture, then over the texts it brings up.
xdotool mousemove --window "$consejos" 320 240
for _ in $(seq 1 14); do xdotool click 5; sleep 0.05; done
sleep 0.5
import -window "$consejos" "$salida/3-consejos-medio.png"
for _ in $(seq 1 30); do xdotool click 5; sleep 0.05; done
sleep 0.5
import -window "$consejos" "$salida/4-consejos-fin.png"
distintas=$(md5sum "$salida"/[234]-consejos-*.png | cut -d' ' -f1 | sort -u | wc -l)
[ "$distintas" -eq 3 ] || Fallo "the wheel did not scroll the tips page"
Teclas "$consejos" Escape
EsperarCierre "$CONSEJOS" 3 || Fallo "Escape left the tips window open"

AbrirAyuda
Teclas "$VENTANA" Down Down Return
sleep 0.5
import -window "$VENTANA" "$salida/5-normas.png"
AbrirAyuda
Teclas "$VENTANA" Down Down Return
sleep 0.5
import -window "$VENTANA" "$salida/6-explicacion.png"
[ "$(md5sum < "$salida/5-normas.png")" != "$(md5sum < "$salida/6-explicacion.png")" ] ||
    Fallo "the general rules item changed nothing"
echo "help menu: screenshots in $salida"
