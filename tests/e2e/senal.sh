#!/usr/bin/env bash
# The program, with its sound device open, ends when it is sent SIGTERM, as a desktop's
# logout sends it.
# Usage: senal.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2"
mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
ArrancarTecluma "$exe" "$salida/senal.log"
sleep 1  # the sound device is opened in the background after start-up
kill -TERM "$PID_TECLUMA"
EsperarFin 2 || { echo "still running 2 s after SIGTERM"; exit 1; }
echo "ok: ended on SIGTERM"
