#!/usr/bin/env bash
# Starts the real program on a private X display: the splash shows first and goes away by
# itself, then the main window is mapped; takes a screenshot of each and closes the program.
# Usage: humo.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2"
mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla

"$exe" >"$salida/humo.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; TerminarPantalla' EXIT

splash=$(EsperarTitulo "^Tecluma$" 20) || { echo "splash never mapped"; cat "$salida/humo.log"; exit 1; }
Captura "$salida/humo-splash.png"
HayVentana "^Curso de mecanografía Tecluma" && { echo "main window shown while the splash is up"; exit 1; }
ventana=$(EsperarTitulo "^Curso de mecanografía Tecluma" 20) || { echo "main window never mapped"; cat "$salida/humo.log"; exit 1; }
sleep 1
Captura "$salida/humo.png"
titulo=$(TituloVentana "$ventana")
echo "title: $titulo"
[[ "$titulo" == "Curso de mecanografía Tecluma v6.6.5.1" ]] || { echo "unexpected title"; exit 1; }
HayVentana "^Tecluma$" && { echo "the splash is still up"; exit 1; }
Terminar $pid
