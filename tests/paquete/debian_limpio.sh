#!/usr/bin/env bash
# A fresh Debian 12 (debootstrap's minimal system) with only the package installed by apt, no
# build tree: the program starts from its desktop entry for an ordinary user, takes the keys,
# draws with the fonts it declares and keeps the user's data in the user's data folder. Needs root and the
# Debian mirror (TECLUMA_ESPEJO, deb.debian.org unless set); without them it says so and is
# skipped. About a minute and a half, most of it downloading.
# Usage: debian_limpio.sh <build folder> <program version> <folder for output>
set -euo pipefail
build="$1"; version="$2"; salida="$3/debian_limpio"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/../e2e/pantalla.sh"
source "$(dirname "$0")/comun.sh"
[ "$(id -u)" -eq 0 ] || { echo "skipped: debootstrap and chroot need root"; exit 77; }
command -v debootstrap >/dev/null || { echo "skipped: debootstrap is not installed"; exit 77; }

cpack --config "$build/CPackConfig.cmake" -B "$salida" >"$salida/cpack.log" 2>&1 || { cat "$salida/cpack.log"; Fallo "cpack failed"; }
paquete="$salida/tecluma_${version}_$(dpkg --print-architecture).deb"

raiz="$(mktemp -d /var/tmp/tecluma-debian.XXXXXX)"
chmod 755 "$raiz"  # the system's root, open to its users
# The display's sockets are mounted inside: unmount everything before removing the root.
Limpiar() {
    Terminar "${PID_TECLUMA:-}"
    TerminarPantalla
    umount "$raiz/tmp/.X11-unix" "$raiz/proc" 2>/dev/null || true
    mountpoint -q "$raiz/tmp/.X11-unix" || mountpoint -q "$raiz/proc" || rm -rf --one-file-system "$raiz"
}
trap Limpiar EXIT
if ! debootstrap --variant=minbase bookworm "$raiz" "${TECLUMA_ESPEJO:-http://deb.debian.org/debian}" \
    >"$salida/debootstrap.log" 2>&1; then
    tail -5 "$salida/debootstrap.log"
    echo "skipped: debootstrap could not make a Debian 12 system (no mirror?)"
    exit 77
fi
mount -t proc proc "$raiz/proc"
cp "$paquete" "$raiz/tmp/"
chroot "$raiz" sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends /tmp/$(basename "$paquete")" >"$salida/apt.log" 2>&1 ||
    { tail -20 "$salida/apt.log"; Fallo "apt could not install the package"; }
chroot "$raiz" dpkg-query -W -f='${Status}\n' tecluma | grep -q "install ok installed" || Fallo "tecluma is not installed"
orden=$(Clave "$raiz/usr/share/applications/$ID.desktop" Exec)
[ "$(chroot "$raiz" sh -c "command -v ${orden%% *}")" = /usr/bin/tecluma ] || Fallo "the entry does not start /usr/bin/tecluma"
[ -f "$raiz/usr/share/qt6/translations/qtbase_es.qm" ] || Fallo "no Qt Spanish in the system"
for par in "Arial:Liberation Sans" "Times New Roman:Liberation Serif" "Courier New:Liberation Mono" \
    "Comic Sans MS:Comic Neue"; do
    hay=$(chroot "$raiz" fc-match -f '%{family[0]}' "${par%%:*}")
    [ "$hay" = "${par#*:}" ] || Fallo "${par%%:*} is drawn with $hay"
done

# An ordinary user of that system, on this machine's display.
IniciarPantalla
trap Limpiar EXIT
mkdir -p "$raiz/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$raiz/tmp/.X11-unix"
chroot "$raiz" useradd -m alumno
rm -rf "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR="$raiz/run/alumno"
mkdir -m 700 "$XDG_RUNTIME_DIR"
chroot "$raiz" chown alumno: /run/alumno
cat >"$salida/alumno.sh" <<FIN
#!/bin/sh
exec chroot "$raiz" setpriv --reuid=alumno --regid=alumno --init-groups env HOME=/home/alumno \
    XDG_RUNTIME_DIR=/run/alumno TECLUMA_ESTADO="\${TECLUMA_ESTADO#$raiz}" $orden "\$@"
FIN
chmod 755 "$salida/alumno.sh"
ArrancarTecluma "$salida/alumno.sh" "$salida/tecluma.log"
NOMBRE=(a n a); CLAVE=(c l a v e 3)
Registrar NOMBRE[@] CLAVE[@]
EsperarEstado usuario "Usuario: ana"
Teclas "$VENTANA" a s d f space j k l ntilde
EsperarEstado pos 10
Captura "$salida/instalado.png"
Terminar "$PID_TECLUMA"
[ -s "$raiz/home/alumno/.local/share/Tecluma/Tecluma.dat" ] || Fallo "no data file in the user's data folder"
echo "ok: installed with apt on a fresh Debian 12, started from its entry by an ordinary user"
