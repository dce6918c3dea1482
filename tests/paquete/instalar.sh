#!/usr/bin/env bash
# cmake --install into a prefix of the test's own puts the program, its desktop entry, its icon
# and its software-centre record there, each valid. The program started from the entry keeps a
# learner's data in the learner's data folder, not beside itself, even run by root who could
# write there; started again, it finds them.
# Usage: instalar.sh <build folder> <program version> <folder for output>
set -euo pipefail
build="$1"; version="$2"; salida="$3/instalar"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/../e2e/pantalla.sh"
source "$(dirname "$0")/comun.sh"
IniciarPantalla

prefijo="$XDG_RUNTIME_DIR/prefijo"
cmake --install "$build" --prefix "$prefijo" >"$salida/instalar.log"
RevisarInstalacion "$prefijo" "$version"
exe=$(ProgramaDeEntrada "$prefijo")
[ "$exe" = "$prefijo/bin/tecluma" ] || Fallo "the entry starts $exe"

export HOME="$XDG_RUNTIME_DIR/casa"
unset XDG_DATA_HOME
mkdir -p "$HOME"
datos="$HOME/.local/share/Tecluma/Tecluma.dat"
NOMBRE=(p i ntilde a); CLAVE=(c l a v e 1)

ArrancarTecluma "$exe" "$salida/tecluma1.log"
# The desktop matches the window to its entry by the window's class.
clase=$(xprop -id "$VENTANA" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
[ "$clase" = "$(Clave "$prefijo/share/applications/$ID.desktop" StartupWMClass)" ] ||
    Fallo "window class $clase, the entry expects $(Clave "$prefijo/share/applications/$ID.desktop" StartupWMClass)"
Registrar NOMBRE[@] CLAVE[@]
EsperarEstado usuario "Usuario: piña"
Captura "$salida/registrado.png"
Terminar "$PID_TECLUMA"
[ -s "$datos" ] || Fallo "no data file in $datos"
[ ! -e "$prefijo/bin/Tecluma.dat" ] || Fallo "the installed program wrote its data beside itself"

ArrancarTecluma "$exe" "$salida/tecluma2.log"
IniciarSesion NOMBRE[@] CLAVE[@]
EsperarEstado usuario "Usuario: piña"
echo "ok: installed under a prefix, data in $datos"
