# Shared pieces of the installation tests: the files an installation puts under a prefix,
# checked, and the installed program started from its desktop entry. Sourced after
# tests/e2e/pantalla.sh.
ID=es.tecluma.Tecluma
# Every file an installation holds, relative to the prefix.
ARCHIVOS_INSTALADOS="bin/tecluma
share/applications/$ID.desktop
share/icons/hicolor/scalable/apps/$ID.svg
share/metainfo/$ID.metainfo.xml"

Fallo() { echo "$*"; exit 1; }

# Value of a key of the desktop entry's main group.
Clave() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1"; }

# Checks the files under `prefijo` (exactly the installed ones), the desktop entry, the icon it
# names and the software-centre record, for the program of version `version`.
RevisarInstalacion() {
    local prefijo="$1" version="$2" entrada="$1/share/applications/$ID.desktop" hay
    hay=$(cd "$prefijo" && find . -type f | sed 's|^\./||' | sort)
    [ "$hay" = "$(sort <<<"$ARCHIVOS_INSTALADOS")" ] ||
        Fallo "installed files differ: $(diff <(sort <<<"$ARCHIVOS_INSTALADOS") <(echo "$hay") || true)"
    [ -x "$prefijo/bin/tecluma" ] || Fallo "the program is not executable"
    # The build tree's run path would load the build's libraries, or none once it is gone.
    if readelf -d "$prefijo/bin/tecluma" | grep -qE 'R(UN)?PATH'; then Fallo "the installed program keeps a run path"; fi
    desktop-file-validate "$entrada" || Fallo "desktop entry not valid"
    [ "$(Clave "$entrada" Type)" = Application ] || Fallo "the entry is not an application"
    [[ ";$(Clave "$entrada" Categories)" == *";Education;"* ]] || Fallo "the entry is not in Education"
    [ -n "$(Clave "$entrada" Name)" ] && [ -n "$(Clave "$entrada" Comment)" ] || Fallo "the entry has no name or comment"
    [ "$(Clave "$entrada" Icon)" = "$ID" ] || Fallo "the entry names icon $(Clave "$entrada" Icon)"
    local informe
    informe=$(appstreamcli validate --no-net "$prefijo/share/metainfo/$ID.metainfo.xml" 2>&1) ||
        Fallo "metainfo not valid: $informe"
    python3 - "$prefijo" "$ID" "$version" <<'PY' || Fallo "icon or metainfo do not match the entry"
import sys, xml.etree.ElementTree as ET
prefijo, ident, version = sys.argv[1:]
svg = ET.parse(f"{prefijo}/share/icons/hicolor/scalable/apps/{ident}.svg").getroot()
assert svg.tag == "{http://www.w3.org/2000/svg}svg", svg.tag
x, y, w, h = (float(v) for v in svg.get("viewBox").split())
assert w == h, "the icon is not square"
info = ET.parse(f"{prefijo}/share/metainfo/{ident}.metainfo.xml").getroot()
assert info.findtext("id") == ident, info.findtext("id")
assert info.findtext("launchable") == ident + ".desktop", info.findtext("launchable")
assert info.find("releases/release").get("version") == version, "metainfo names another version"
lang = "{http://www.w3.org/XML/1998/namespace}lang"
for etiqueta in ("summary", "description/p"):
    idiomas = {e.get(lang) for e in info.findall(etiqueta)}
    assert {None, "es"} <= idiomas, f"{etiqueta} in {idiomas}"
PY
}

# The program that the desktop entry under `prefijo` starts, found as a desktop finds it: the
# first word of Exec on a PATH where the prefix's programs come first.
ProgramaDeEntrada() {
    local prefijo="$1" entrada="$1/share/applications/$ID.desktop" orden
    orden=$(Clave "$entrada" Exec)
    [[ "$orden" != *%* ]] || Fallo "Exec takes arguments the test does not give: $orden"
    PATH="$prefijo/bin:$PATH" command -v "${orden%% *}"
}

# Registers a learner (name, then password twice) in the main window `VENTANA` and answers the
# notice that follows; the program writes the data file then.
Registrar() {
    local nombre=("${!1}") clave=("${!2}") dialogo aviso
    Clic "$VENTANA" 83 55  # "Suscribirse" in the title band
    dialogo=$(EsperarTitulo "^Usuarios$" 10) || Fallo "no users dialog"
    Teclas "$dialogo" "${nombre[@]}" Tab "${clave[@]}" Tab "${clave[@]}" Return
    aviso=$(EsperarTitulo "^Información$" 10) || Fallo "no notice after registering"
    Teclas "$aviso" Return
}

# Logs the learner in from the main window `VENTANA`.
IniciarSesion() {
    local nombre=("${!1}") clave=("${!2}") dialogo
    Clic "$VENTANA" 190 55  # "Iniciar sesión"
    dialogo=$(EsperarTitulo "^Usuarios$" 10) || Fallo "no users dialog"
    Teclas "$dialogo" "${nombre[@]}" Tab "${clave[@]}" Return
    EsperarCierre "^Usuarios$" 3 || Fallo "the users dialog did not close"
}
