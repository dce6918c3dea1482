# Sourced by the benchmark scripts: the session a desktop gives the programs they start. Its own
# home under the folder given, the Spanish locale where it is installed ($idioma) and a session
# bus ($pidBus; the caller ends it).
SesionEscritorio() {
    export HOME="$1/casa"
    mkdir -p "$HOME"
    if locale -a 2>/dev/null | grep -qix 'es_ES.utf8'; then idioma=es_ES.UTF-8; else idioma=C.UTF-8; fi
    export LANG=$idioma LC_ALL=$idioma
    pidBus=
    if command -v dbus-daemon >/dev/null; then
        { read -r DBUS_SESSION_BUS_ADDRESS; read -r pidBus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
        export DBUS_SESSION_BUS_ADDRESS
    fi
}
