#!/usr/bin/env bash
# The learner's own text file under a real display: a UTF-8 file with accents chosen in Qt's
# own open dialog (its name typed in the dialog, accent and all), practised as a lesson to its
# results window, then the same file taken as an exam from the exams menu.
# Usage: archivo_propio.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/archivo_propio"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla

carpeta=$(mktemp -d)
trap 'Terminar "${PID_TECLUMA:-}"; TerminarPantalla; rm -rf "$carpeta"' EXIT
printf 'Canci\xc3\xb3n del pirata\r\n\r\n\tcon diez ca\xc3\xb1ones\r\n' >"$carpeta/canción.txt"
printf 'otro\n' >"$carpeta/otro.txt"

ArrancarTecluma "$exe" "$salida/tecluma.log"

# The keysyms that type a text on the Spanish layout: accents through the dead key.
Keysyms() {
    local t="$1" i c
    for ((i = 0; i < ${#t}; i++)); do
        c="${t:i:1}"
        case "$c" in
            " ") echo space ;;
            /) echo slash ;;
            .) echo period ;;
            -) echo minus ;;
            _) echo underscore ;;
            ñ) echo ntilde ;;
            á) printf 'dead_acute\na\n' ;;
            é) printf 'dead_acute\ne\n' ;;
            í) printf 'dead_acute\ni\n' ;;
            ó) printf 'dead_acute\no\n' ;;
            ú) printf 'dead_acute\nu\n' ;;
            [A-Z]) echo "shift+${c,}" ;;
            *) echo "$c" ;;
        esac
    done
}
Escribir() {
    local w="$1" teclas=()
    mapfile -t teclas < <(Keysyms "$2")
    Teclas "$w" "${teclas[@]}"
}

# The dialog of an entry, found by its title, which is named after the entry. The learner types
# the folder and the start of the name, and takes the name from the dialog's completion list:
# while that list is open Qt's line edit loses a dead key's accent.
ElegirEnDialogo() {
    local patron="$1" captura="$2" dialogo
    dialogo=$(EsperarTitulo "$patron" 10) || { echo "no open dialog $patron"; Captura "$salida/fallo.png"; exit 1; }
    sleep 0.8
    Captura "$captura"
    Escribir "$dialogo" "$carpeta/canc"
    sleep 0.5
    Captura "${captura%.png}-completado.png"
    # Return on the chosen name opens it at once.
    Teclas "$dialogo" Down Return
    EsperarCierre "$patron" 5 || { echo "the dialog stayed open"; Captura "$salida/fallo.png"; exit 1; }
}

# Options > "Abrir archivo txt con su propia Lección...".
Clic "$VENTANA" 660 112
Teclas "$VENTANA" a
ElegirEnDialogo "^Abrir archivo txt con su propia Lecci.n\.\.\.$" "$salida/1-dialogo-leccion.png"
EsperarEstado archivo "canción.txt"
EsperarEstado examen 0
EsperarEstado linea_texto "Canción del pirata"
EsperarEstado lineas 2
sleep 0.3
Captura "$salida/2-practica.png"

# The accents are typed with the dead key; a miss stays on its character in a lesson.
Escribir "$VENTANA" "Canci"
Teclas "$VENTANA" x
EsperarEstado errores 1
EsperarEstado pos 6
Escribir "$VENTANA" "ón del pirata"
EsperarEstado linea 2
EsperarEstado linea_texto "con diez cañones"
Captura "$salida/3-segunda-linea.png"
Escribir "$VENTANA" "con diez cañones"
resultados=$(EsperarTitulo "^Resultados para: canci.n\.txt$" 10) ||
    { echo "no results window for the file"; Captura "$salida/fallo.png"; exit 1; }
sleep 0.5
Captura "$salida/4-resultados.png"
Teclas "$resultados" alt+c
EsperarCierre "^Resultados para: " 5 || { echo "the results window stayed open"; exit 1; }
EsperarEstado pos 0

# The exams menu's first entry takes the same file as an exam: a miss moves on.
Clic "$VENTANA" 495 112
Teclas "$VENTANA" Down Return
ElegirEnDialogo "^Abrir archivo txt con su propio examen\.\.\.$" "$salida/5-dialogo-examen.png"
EsperarEstado examen 1
EsperarEstado archivo "canción.txt"
Teclas "$VENTANA" x
EsperarEstado errores 1
EsperarEstado pos 2
sleep 0.3
Captura "$salida/6-examen.png"
echo "own text file as a lesson and as an exam: screenshots in $salida"
