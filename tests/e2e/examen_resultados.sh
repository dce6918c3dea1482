#!/usr/bin/env bash
# A lesson exam taken from the exams menu and typed with real keys, a miss included, through
# to the exam results window; its close picture lights up under the pointer and closes it.
# Usage: examen_resultados.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/examen_resultados"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
ArrancarTecluma "$exe" "$salida/tecluma.log"

# The numeric-keypad course has the shortest lessons: Options > Change the course > keypad,
# then Exams > lesson exams > "Examen Lección 1".
Clic "$VENTANA" 660 112
Teclas "$VENTANA" c Down Return
EsperarEstado curso 1
Clic "$VENTANA" 495 112
Teclas "$VENTANA" Down Down Down Right Return
EsperarEstado examen 1
EsperarEstado archivo "Examen Lección nº 1 (Tec. Num)"

# Every line as it stands, but the first character of the exam, which is mistyped.
lineas=$(Estado lineas)
for n in $(seq 1 "$lineas"); do
    texto=$(Estado linea_texto)
    teclas=()
    for ((i = 0; i < ${#texto}; i++)); do
        c="${texto:i:1}"
        if [ "$n" -eq 1 ] && [ "$i" -eq 0 ]; then
            [ "$c" = 7 ] && c=8 || c=7
        fi
        case "$c" in " ") teclas+=(space) ;; *) teclas+=("$c") ;; esac
    done
    xdotool key --delay 15 "${teclas[@]}"
    [ "$n" -lt "$lineas" ] && EsperarEstado linea $((n + 1))
done

ventana=$(EsperarTitulo "^Resultados del examen$" 10) ||
    { echo "no exam results window"; Captura "$salida/fallo.png"; exit 1; }
sleep 0.5
Captura "$salida/1-resultados.png"
geometria=$(xwininfo -id "$ventana" | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' x)
[ "$geometria" = "593x424x" ] || { echo "the window is ${geometria%x}, not 593x424"; exit 1; }
# Centred on the 1280 x 1024 screen.
izquierda=$(xwininfo -id "$ventana" | sed -n 's/^ *Absolute upper-left X: *//p')
arriba=$(xwininfo -id "$ventana" | sed -n 's/^ *Absolute upper-left Y: *//p')
[ $((izquierda - (1280 - 593) / 2)) -ge -3 ] && [ $((izquierda - (1280 - 593) / 2)) -le 3 ] &&
    [ $((arriba - (1024 - 424) / 2)) -ge -3 ] && [ $((arriba - (1024 - 424) / 2)) -le 3 ] ||
    { echo "the window is at $izquierda,$arriba, not centred"; exit 1; }

# The close picture, in the middle of the figures' panel.
xdotool mousemove --window "$ventana" 296 374
sleep 0.5
Captura "$salida/2-cerrar-encima.png"
Clic "$ventana" 296 374
EsperarCierre "^Resultados del examen$" 5 || { echo "the exam results window stayed open"; exit 1; }
EsperarEstado examen 0
EsperarEstado pos 0
echo "exam results window: screenshots in $salida"
