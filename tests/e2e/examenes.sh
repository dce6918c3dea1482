#!/usr/bin/env bash
# The exams menu under a real display: its entries and the lesson exams as the learner opens
# them from the band, a lesson exam of the keypad course, the viewer of an exam text and a
# built-in exam.
# Usage: examenes.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/examenes"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
ArrancarTecluma "$exe" "$salida/tecluma.log"

# The menu word "Exámenes" of the band; the menu opens under it. Its entries from the top:
# the two designed ones, the lesson exams, then "Ver/Imprimir examen nº 1", "Realizar examen nº 1"...
AbrirExamenes() { Clic "$VENTANA" 495 112; }

AbrirExamenes
Captura "$salida/1-menu.png"
Teclas "$VENTANA" Down Down Down Right
sleep 0.3
Captura "$salida/2-examenes-lecciones.png"
Teclas "$VENTANA" Escape Escape
sleep 0.3

# Options > Change the course > keypad, then the exam of its lesson 3.
Clic "$VENTANA" 660 112
Teclas "$VENTANA" c Down Return
EsperarEstado curso 1
AbrirExamenes
Teclas "$VENTANA" Down Down Down Right Down Down Return
EsperarEstado examen 1
EsperarEstado archivo "Examen Lección nº 3 (Tec. Num)"
EsperarEstado leccion 0
Captura "$salida/3-examen-leccion.png"
# A miss moves on in an exam.
Teclas "$VENTANA" x
EsperarEstado errores 1
EsperarEstado pos 2

# The viewer of exam 1, closed with its button's key.
AbrirExamenes
Teclas "$VENTANA" Down Down Down Down Return
visor=$(EsperarTitulo "^Ver/Imprimir Examen$" 10) || { echo "no viewer"; Captura "$salida/fallo.png"; exit 1; }
sleep 0.5
Captura "$salida/4-visor.png"
geometria=$(xwininfo -id "$visor" | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' x)
[ "$geometria" = "492x273x" ] || { echo "the viewer is ${geometria%x}, not 492x273"; exit 1; }
Teclas "$visor" alt+c
EsperarCierre "^Ver/Imprimir Examen$" 5 || { echo "the viewer stayed open"; exit 1; }

# Built-in exam 1.
AbrirExamenes
Teclas "$VENTANA" Down Down Down Down Down Return
EsperarEstado archivo "Examen nº 1"
EsperarEstado examen 1
Captura "$salida/5-examen-1.png"
echo "exams menu and viewer: screenshots in $salida"
