#!/usr/bin/env bash
# The Debian package that CPack makes of the build: its control data declare what the program
# needs at run time (the libraries it links, what it opens itself, Qt's Spanish, the fonts) and
# nothing of the build; it installs on this machine; unpacked in a throw-away root it holds the
# installation, and the program started from its desktop entry by an ordinary user runs and
# keeps that user's data in the user's own folder.
# Usage: deb.sh <build folder> <program version> <folder for output>
set -euo pipefail
build="$1"; version="$2"; salida="$3/deb"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/../e2e/pantalla.sh"
source "$(dirname "$0")/comun.sh"

inicio=$(date +%s%N)
cpack --config "$build/CPackConfig.cmake" -B "$salida" >"$salida/cpack.log" 2>&1 || { cat "$salida/cpack.log"; Fallo "cpack failed"; }
echo "cpack: $((($(date +%s%N) - inicio) / 1000000)) ms"
paquete="$salida/tecluma_${version}_$(dpkg --print-architecture).deb"
[ -f "$paquete" ] || Fallo "no $paquete: $(ls "$salida")"

Campo() { dpkg-deb -f "$paquete" "$1"; }
[ "$(Campo Package)" = tecluma ] || Fallo "package $(Campo Package)"
[ "$(Campo Version)" = "$version" ] || Fallo "version $(Campo Version)"
[ "$(Campo Section)" = education ] || Fallo "section $(Campo Section)"
dependencias=$(Campo Depends)
echo "Depends: $dependencias"
echo "Recommends: $(Campo Recommends)"
nombres=$(tr ',' '\n' <<<"$dependencias" | sed 's/^ *//; s/ .*//')
necesarias=(libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libxcb1
    libcurl4 libsodium23 libsdl2-2.0-0 libx11-6 qt6-translations-l10n fonts-liberation2 fonts-comic-neue
    fonts-dejavu-core)
for d in "${necesarias[@]}"; do
    grep -qx -- "$d" <<<"$nombres" || Fallo "Depends lacks $d"
done
if grep -E -- '-dev$|^libasan|^libubsan|^libgtest|^libbenchmark' <<<"$nombres"; then Fallo "Depends names build packages"; fi
# Every dependency is a package this machine has: dpkg would install it here as it is.
dpkg --dry-run -i "$paquete" >"$salida/dpkg.log" 2>&1 || { cat "$salida/dpkg.log"; Fallo "dpkg would not install it"; }

raiz="$(mktemp -d)"
chmod 755 "$raiz"  # the ordinary user reaches the program
trap 'rm -rf "$raiz"' EXIT
dpkg -x "$paquete" "$raiz"
RevisarInstalacion "$raiz/usr" "$version"
file "$raiz/usr/bin/tecluma" | grep -q ', stripped' || Fallo "the packaged program is not stripped"
exe=$(ProgramaDeEntrada "$raiz/usr")
[ "$exe" = "$raiz/usr/bin/tecluma" ] || Fallo "the entry starts $exe"

# An ordinary user, with a home and a run-time folder of the user's own.
IniciarPantalla
trap 'Terminar "${PID_TECLUMA:-}"; TerminarPantalla; rm -rf "$raiz"' EXIT
casa="$XDG_RUNTIME_DIR/casa"
mkdir -p "$casa"
chown -R nobody: "$XDG_RUNTIME_DIR"
cat >"$XDG_RUNTIME_DIR/usuario.sh" <<FIN
#!/bin/sh
exec setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$casa" "$exe" "\$@"
FIN
chmod 755 "$XDG_RUNTIME_DIR/usuario.sh"
ArrancarTecluma "$XDG_RUNTIME_DIR/usuario.sh" "$salida/tecluma.log"
NOMBRE=(l u i s); CLAVE=(c l a v e 2)
Registrar NOMBRE[@] CLAVE[@]
EsperarEstado usuario "Usuario: luis"
Captura "$salida/instalado.png"
Terminar "$PID_TECLUMA"
datos="$casa/.local/share/Tecluma/Tecluma.dat"
[ -s "$datos" ] || Fallo "no data file in $datos"
[ "$(stat -c %U "$datos")" = nobody ] || Fallo "the data file belongs to $(stat -c %U "$datos")"
[ ! -e "$raiz/usr/bin/Tecluma.dat" ] || Fallo "the program wrote its data beside itself"
echo "ok: $(basename "$paquete"), $(du -k "$paquete" | cut -f1) KiB, runs from its entry"
