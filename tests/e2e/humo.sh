#!/usr/bin/env bash
# Starts the real program on a private X display, waits for its main window to be mapped,
# takes a screenshot and closes it.
# Usage: humo.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2"
mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla

"$exe" >"$salida/humo.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; TerminarPantalla' EXIT

ventana=$(EsperarVentana tecluma 20) || { echo "main window never mapped"; cat "$salida/humo.log"; exit 1; }
sleep 1
Captura "$salida/humo.png"
titulo=$(TituloVentana "$ventana")
echo "title: $titulo"
[[ "$titulo" == "Curso de mecanografía Tecluma v6.6.5.1" ]] || { echo "unexpected title"; exit 1; }
Terminar $pid
