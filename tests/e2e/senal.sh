#!/usr/bin/env bash
# The program ends by itself when it is sent SIGTERM, as a desktop's logout sends it, or
# SIGINT, or SIGHUP when its terminal is closed: with its sound device open, and during the splash, before its own event loop runs.
# Usage: senal.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2"
mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla

# Sends the signal to the program started last: it must end within 2 s, with status 0.
Senal() {
    local caso="$1" senal="$2"
    kill -"$senal" "$PID_TECLUMA"
    EsperarFin 2 || { echo "$caso: still running 2 s after SIG$senal"; exit 1; }
    local estado=0
    wait "$PID_TECLUMA" || estado=$?
    [ "$estado" = 0 ] || { echo "$caso: ended with status $estado"; exit 1; }
}

ArrancarTecluma "$exe" "$salida/senal.log"
sleep 1  # the sound device is opened in the background after start-up
Senal "sound device open" TERM

ArrancarTecluma "$exe" "$salida/senal-splash.log" "^Tecluma$"
Senal "splash" TERM

ArrancarTecluma "$exe" "$salida/senal-int.log"
Senal "Ctrl+C" INT

ArrancarTecluma "$exe" "$salida/senal-hup.log"
Senal "terminal closed" HUP
echo "ok: ended on SIGTERM, SIGINT and SIGHUP"
