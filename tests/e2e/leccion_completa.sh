#!/usr/bin/env bash
# A whole lesson typed with real keys, misses included, through to its results window, which
# stands in the middle of the screen.
# Usage: leccion_completa.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/leccion_completa"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
ArrancarTecluma "$exe" "$salida/tecluma.log"

# The numeric-keypad course has the shortest lessons: Options > Change the course > keypad.
Clic "$VENTANA" 660 112       # the menu word "Opciones"
Teclas "$VENTANA" c Down Return
EsperarEstado curso 1
EsperarEstado leccion 1
Captura "$salida/1-curso-numerico.png"

# Type the lesson as a learner: digits and spaces, lines follow one another without Enter,
# with two misses on the way.
texto=$(Estado linea_texto)
Teclas "$VENTANA" 9 9
EsperarEstado errores 2
Captura "$salida/2-fallos.png"
lineas=$(Estado lineas)
for n in $(seq 1 "$lineas"); do
    texto=$(Estado linea_texto)
    teclas=()
    for ((i = 0; i < ${#texto}; i++)); do
        c="${texto:i:1}"
        case "$c" in " ") teclas+=(space) ;; *) teclas+=("$c") ;; esac
    done
    xdotool key --delay 15 "${teclas[@]}"
    [ "$n" -lt "$lineas" ] && EsperarEstado linea $((n + 1))
done

resultados=$(EsperarTitulo "^Resultados para: " 10) || { echo "no results window"; Captura "$salida/fallo.png"; exit 1; }
sleep 0.5
Captura "$salida/3-resultados.png"
echo "results window: $(TituloVentana "$resultados")"
# It stands in the middle of the screen, not over the main window.
read -r rx ry rw rh < <(xwininfo -id "$resultados" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}')
read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
echo "results window at $rx,$ry, ${rw}x$rh on a ${sw}x$sh screen"
[ "$rx" -eq $(((sw - rw) / 2)) ] && [ "$ry" -eq $(((sh - rh) / 2)) ] || { echo "the results are not centred"; exit 1; }
