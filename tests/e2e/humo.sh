#!/usr/bin/env bash
# Starts the real program on a private X display: the splash shows first and goes away by
# itself, then the main window is mapped; takes a screenshot of each and closes the program.
# Usage: humo.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2"
mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
ArrancarTecluma "$exe" "$salida/humo.log" "^Tecluma$"  # the splash
Captura "$salida/humo-splash.png"
HayVentana "$TITULO_PRINCIPAL" && { echo "main window shown while the splash is up"; exit 1; }
ventana=$(EsperarTitulo "$TITULO_PRINCIPAL" 20) || { echo "main window never mapped"; cat "$salida/humo.log"; exit 1; }
sleep 1
Captura "$salida/humo.png"
titulo=$(TituloVentana "$ventana")
echo "title: $titulo"
[[ "$titulo" == "Curso de mecanografía Tecluma v6.6.5.1" ]] || { echo "unexpected title"; exit 1; }
HayVentana "^Tecluma$" && { echo "the splash is still up"; exit 1; }
Terminar "$PID_TECLUMA"
