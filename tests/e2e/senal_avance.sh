#!/usr/bin/env bash
# A desktop's logout (SIGTERM) or Ctrl+C (SIGINT) during a lesson of a logged-in learner saves
# the work as closing with "Si" would, asking nothing, also while a dialog is open, and the
# program ends by itself within 2 s. Each start logs in again and finds the line and character
# that the signal saved.
# Usage: senal_avance.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/senal_avance"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla

# A portable copy in a private folder: the data file is created beside the program.
carpeta="$XDG_RUNTIME_DIR/programa"
mkdir -p "$carpeta"
cp "$exe" "$carpeta/tecluma"
exe="$carpeta/tecluma"

# The title band's labels, in the main window's coordinates.
SUSCRIBIRSE=(83 55); INICIAR_SESION=(190 55); CERRAR=(928 26)

# The users dialog: the learner's name and password, then Enter.
# Registering ("registro") asks for the password twice.
EscribirNombreYClave() {
    local dialogo
    dialogo=$(EsperarTitulo "^Usuarios$" 10) || { echo "no users dialog"; Captura "$salida/fallo.png"; exit 1; }
    Teclas "$dialogo" l u c i ntilde a Tab c l a v e 1 2 3
    [ "${1:-}" = registro ] && Teclas "$dialogo" Tab c l a v e 1 2 3
    Teclas "$dialogo" Return
    EsperarCierre "^Usuarios$" 3 || { echo "the users dialog did not close"; Captura "$salida/fallo.png"; exit 1; }
}

Esperar() {
    local titulo="$1"
    EsperarTitulo "$titulo" 10 || { echo "no window $titulo"; Captura "$salida/fallo.png"; exit 1; }
}

n=0
Arrancar() {
    n=$((n + 1))
    registro="$salida/tecluma$n.log"
    ArrancarTecluma "$exe" "$registro"
}

# Sends the signals at once; the program must end by itself within 2 s, well, and silently.
Senales() {
    local caso="$1"; shift
    Captura "$salida/$n-$caso.png"
    local s
    for s in "$@"; do kill -"$s" "$PID_TECLUMA"; done
    EsperarFin 2 || { echo "$caso: still running 2 s after SIG$1"; Captura "$salida/fallo.png"; exit 1; }
    local estado=0
    wait "$PID_TECLUMA" || estado=$?
    [ "$estado" = 0 ] || { echo "$caso: ended with status $estado"; exit 1; }
    [ ! -s "$registro" ] || { echo "$caso: the program said:"; cat "$registro"; exit 1; }
}

# Starts the program, logs in and expects the saved line, character and misses.
EntrarYComprobar() {
    Arrancar
    Clic "$VENTANA" "${INICIAR_SESION[@]}"
    EscribirNombreYClave
    EsperarEstado usuario "Usuario: luciña"
    EsperarEstado linea "$1"
    EsperarEstado pos "$2"
    EsperarEstado errores "$3"
}

# Registering saves the start of lesson 1; then half a line, and SIGTERM with no dialog open.
Arrancar
Clic "$VENTANA" "${SUSCRIBIRSE[@]}"
EscribirNombreYClave registro
Teclas "$(Esperar "^Información$")" Return
Teclas "$VENTANA" a s d f space j k
EsperarEstado pos 8
Senales sin-dialogo TERM

# Closing asks about the unsaved work: the question is open when SIGTERM comes, twice.
EntrarYComprobar 1 8 0
Teclas "$VENTANA" l ntilde space x  # a miss stays on its character
EsperarEstado pos 11
Clic "$VENTANA" "${CERRAR[@]}"
Esperar "^Confirmación$" >/dev/null
Senales pregunta TERM TERM

# Registering someone else without saving ("No"): SIGINT comes while the users dialog is open.
EntrarYComprobar 1 11 1
Teclas "$VENTANA" a s
EsperarEstado pos 13
Clic "$VENTANA" "${SUSCRIBIRSE[@]}"
Teclas "$(Esperar "^Confirmación$")" alt+n
Esperar "^Usuarios$" >/dev/null
Senales dialogo-usuarios INT

EntrarYComprobar 1 13 1
Captura "$salida/$n-recuperado.png"
echo "ok: $(Estado usuario), line $(Estado linea), character $(Estado pos) after three signals"
