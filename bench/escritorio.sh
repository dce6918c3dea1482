# Sourced by the benchmark scripts: the session a desktop gives the programs they start. Its own
# home under the folder given, the Spanish locale where it is installed ($idioma) and a session
# bus ($pidBus, ended by TerminarEscritorio).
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

# The desktop's sound server: PulseAudio with a null sink when installed ($pidSonido, ended by
# TerminarEscritorio), else SDL's dummy device. $sonido says which.
ServidorSonido() {
    pidSonido=
    if command -v pulseaudio >/dev/null; then
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=false --log-target=newfile:"$1/pulse.log" \
            -L module-native-protocol-unix -L module-null-sink -L module-always-sink &
        pidSonido=$!
        for _ in $(seq 1 50); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.1; done
        unset SDL_AUDIODRIVER
        sonido="PulseAudio, null sink"
    else
        export SDL_AUDIODRIVER=dummy
        sonido="SDL dummy device"
    fi
}

# Ends the sound server and the session bus that were started.
TerminarEscritorio() {
    [ -n "${pidSonido:-}" ] && kill "$pidSonido" 2>/dev/null || true
    [ -n "${pidBus:-}" ] && kill "$pidBus" 2>/dev/null || true
}

# A private display (tests/e2e/pantalla.sh, sourced before) and a scratch folder ($tmp), both
# ended with the session when the script exits. A script with more to end sets its own trap
# that calls CerrarEscritorio last.
AbrirEscritorio() {
    IniciarPantalla
    tmp=$(mktemp -d)
    trap CerrarEscritorio EXIT
}
CerrarEscritorio() {
    TerminarEscritorio
    TerminarPantalla
    rm -rf "$tmp"
}
