#!/usr/bin/env bash
# Real keys on the Spanish layout: "ñ" and a dead-key accent are hits, a wrong key shows the
# error line and stays, Escape pauses and the pause message closes with Enter.
# Usage: teclado_real.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/teclado_real"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
ArrancarTecluma "$exe" "$salida/tecluma.log"

# Lesson 1 starts "asdf jklñ".
Teclas "$VENTANA" a s d f space j k l ntilde
EsperarEstado aciertos 9
EsperarEstado errores 0
Captura "$salida/1-enie.png"

# A wrong key: counted, the position stays, the error line tells the right key.
Teclas "$VENTANA" x
EsperarEstado errores 1
EsperarEstado pos 10
Captura "$salida/2-fallo.png"
Teclas "$VENTANA" space
EsperarEstado pos 11

# Lesson 19 opens with "Álvaro": the accent is a dead key, then Shift+A.
Clic "$VENTANA" 402 112         # the menu word "Lecciones" of the title band
Teclas "$VENTANA" Up Up Return  # the last item but one: lesson 19
EsperarEstado leccion 19
Teclas "$VENTANA" dead_acute A l v a r o
EsperarEstado aciertos 6
EsperarEstado errores 0
Captura "$salida/3-acento.png"

# Escape pauses: the message window comes up and Enter closes it.
Teclas "$VENTANA" Escape
aviso=$(EsperarTitulo "^Aviso$" 5) || { echo "no pause message"; exit 1; }
Captura "$salida/4-pausa.png"
Teclas "$aviso" Return
EsperarCierre "^Aviso$" 3 || { echo "the pause message did not close"; exit 1; }
# Typing goes on where it was.
Teclas "$VENTANA" space
EsperarEstado aciertos 7
echo "ok"
