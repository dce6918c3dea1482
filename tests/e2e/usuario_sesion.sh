#!/usr/bin/env bash
# A learner registers (typing the password twice, after one mismatch that the dialog refuses),
# types half a line, closes the program saving the work, starts it again, logs in and finds the
# same line and character.
# Usage: usuario_sesion.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/usuario_sesion"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla

# A portable copy in a private folder: the data file is created beside the program, so
# every run starts without users.
carpeta="$XDG_RUNTIME_DIR/programa"
mkdir -p "$carpeta"
cp "$exe" "$carpeta/tecluma"
exe="$carpeta/tecluma"

# The title band's labels, in the main window's coordinates.
SUSCRIBIRSE=(83 55); INICIAR_SESION=(190 55); CERRAR=(928 26)

# The password has a letter beyond ASCII, typed on its own key.
CLAVE=(c l a ntilde e 1 2 3)

AbrirDialogo() {
    DIALOGO=$(EsperarTitulo "^Usuarios$" 10) || { echo "no users dialog"; Captura "$salida/fallo.png"; exit 1; }
    Captura "$salida/$1.png"
}

Aceptar() {
    Teclas "$DIALOGO" Return
    EsperarCierre "^Usuarios$" 3 || { echo "the users dialog did not close"; Captura "$salida/fallo.png"; exit 1; }
}

ArrancarTecluma "$exe" "$salida/tecluma1.log"
Clic "$VENTANA" "${SUSCRIBIRSE[@]}"
AbrirDialogo 1-registro
# A typo in the repeated password: the dialog says so and stays open with what was typed.
Teclas "$DIALOGO" l u c i ntilde a Tab "${CLAVE[@]}" Tab "${CLAVE[@]:0:7}" 4
Teclas "$DIALOGO" Return
aviso=$(EsperarTitulo "^Aviso$" 10) || { echo "no refusal of two different passwords"; Captura "$salida/fallo.png"; exit 1; }
Captura "$salida/1a-distintas.png"
Teclas "$aviso" Return
EsperarCierre "^Aviso$" 3 || { echo "the refusal did not close"; Captura "$salida/fallo.png"; exit 1; }
HayVentana "^Usuarios$" || { echo "the users dialog closed on a refusal"; Captura "$salida/fallo.png"; exit 1; }
# Back in the repeated password's box: its last character is put right.
Teclas "$DIALOGO" BackSpace 3
Aceptar
EsperarEstado usuario "Usuario: luciña"
# The program tells that the user was registered and the session opened.
aviso=$(EsperarTitulo "^Información$" 10) || { echo "no notice after registering"; Captura "$salida/fallo.png"; exit 1; }
Captura "$salida/1b-registrado.png"
Teclas "$aviso" Return

# Half of the first line of lesson 1, with one miss.
Teclas "$VENTANA" a s d f space j k l ntilde space x a s d f
EsperarEstado pos 15
Captura "$salida/2-media-linea.png"

# Close: the program asks about the unsaved work; Enter answers "Si".
Clic "$VENTANA" "${CERRAR[@]}"
pregunta=$(EsperarTitulo "^Confirmación$" 10) || { echo "no question before closing"; Captura "$salida/fallo.png"; exit 1; }
Captura "$salida/3-pregunta.png"
Teclas "$pregunta" Return
# The work is saved and the program says so before it closes.
aviso=$(EsperarTitulo "^Información$" 10) || { echo "no notice of the saved work"; Captura "$salida/fallo.png"; exit 1; }
Captura "$salida/3b-guardado.png"
Teclas "$aviso" Return
EsperarFin 5 || { echo "the program did not end"; exit 1; }
[ -s "$carpeta/Tecluma.dat" ] || { echo "no data file beside the program"; exit 1; }

# Start again and log in: the same lesson, line and character.
ArrancarTecluma "$exe" "$salida/tecluma2.log"
EsperarEstado pos 1
Clic "$VENTANA" "${INICIAR_SESION[@]}"
AbrirDialogo 4-inicio
Teclas "$DIALOGO" l u c i ntilde a Tab "${CLAVE[@]}"
Aceptar
EsperarEstado leccion 1
EsperarEstado linea 1
EsperarEstado pos 15
Captura "$salida/5-recuperado.png"
# Typing goes on from there: the saved counters grow.
aciertos=$(Estado aciertos)
Teclas "$VENTANA" space j k
EsperarEstado pos 18
EsperarEstado aciertos $((aciertos + 3))
Captura "$salida/6-sigue.png"
echo "ok: $(Estado usuario), line $(Estado linea), character $(Estado pos)"
