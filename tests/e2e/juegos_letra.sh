#!/usr/bin/env bash
# The slippery-letter and navigating-letter games on a real display, opened from the games
# menu and played by a player who reads each letter off the games' state hook: the first
# jump is a miss, hits score, Escape ends a game, a line that fills the window ends the other,
# and too few own letters are refused in the program's message window. Screenshots of each
# game running and ended go to the folder. JUEGO_SEGUNDOS sets how long each game is played (5).
# Usage: juegos_letra.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/juegos_letra"
segundos="${JUEGO_SEGUNDOS:-5}"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
JUEGO="$XDG_RUNTIME_DIR/juego.txt"
export TECLUMA_ESTADO_JUEGO="$JUEGO"

# The menu word "Juegos" of the title band, in the main window's coordinates.
JUEGOS=(579 112)
# The level and the "Con todas las letras" box, in each game window's coordinates.
EXPERTO_ESC=(376 247); EXPERTO_NAV=(376 269); TODAS_NAV=(464 247)

Juego() { sed -n "s/^$1=//p" "$JUEGO" 2>/dev/null; }
EsperarJuego() {
    local clave="$1" valor="$2"
    for _ in $(seq 1 60); do
        [ "$(Juego "$clave")" = "$valor" ] && return 0
        sleep 0.1
    done
    echo "expected $clave=$valor, the game shows $clave=$(Juego "$clave")"
    cat "$JUEGO" 2>/dev/null || true
    Captura "$salida/fallo.png"
    exit 1
}
# The keysyms of a Windows-1252 text of the game's letters (the hook writes UTF-8).
Keysyms() {
    local c
    while IFS= read -r -n1 c; do
        case "$c" in "ñ") echo ntilde ;; [a-z]) echo "$c" ;; *) ;; esac
    done <<< "$1"
}
# Opens a game from its menu item's accelerator; prints the window.
Abrir() {
    Clic "$VENTANA" "${JUEGOS[@]}"
    Teclas "$VENTANA" "$1"
    EsperarTitulo "$2" 10 || { echo "the window $2 never came"; Captura "$salida/fallo.png"; exit 1; }
}
# A window's picture, cut out of the screen.
Foto() {
    local x y w h
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}')
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$salida/$2.png"
}

# The slippery letter: the first jump of the run counts a miss, then every letter is hit.
ArrancarTecluma "$exe" "$salida/escurridiza.log"
esc=$(Abrir z "^El juego de la letra escurridiza$")
Foto "$esc" 1-escurridiza-abierta
Clic "$esc" "${EXPERTO_ESC[@]}"
Teclas "$esc" Return
EsperarJuego en_marcha 1
EsperarJuego negativos 1
fin=$((SECONDS + segundos))
while [ "$SECONDS" -lt "$fin" ]; do
    if [ "$(Juego color)" = "800000" ]; then
        mapfile -t k < <(Keysyms "$(Juego letra)")
        ((${#k[@]})) && xdotool key "${k[@]}"
    fi
    sleep 0.05
done
positivos=$(Juego positivos)
echo "slippery letter: $positivos hit, $(Juego negativos) missed, interval $(Juego intervalo) ms"
[ "$positivos" -ge 2 ] || { echo "the hits did not score"; Captura "$salida/fallo.png"; exit 1; }
Foto "$esc" 2-escurridiza-en-juego
Teclas "$esc" Escape
EsperarJuego en_marcha 0
Foto "$esc" 3-escurridiza-terminada
Terminar "$PID_TECLUMA"

# The navigating letter: played at its quickest level for a while, then left to fill the window.
ArrancarTecluma "$exe" "$salida/navegante.log"
nav=$(Abrir v "^El juego de la letra navegante$")
Clic "$nav" "${EXPERTO_NAV[@]}"
Teclas "$nav" Return
EsperarJuego en_marcha 1
fin=$((SECONDS + segundos))
while [ "$SECONDS" -lt "$fin" ]; do
    mapfile -t k < <(Keysyms "$(Juego linea)")
    # The first key of a game brings two letters, whatever it is.
    ((${#k[@]})) || k=(a)
    xdotool key --delay 30 "${k[@]}"
done
echo "navigating letter: $(Juego positivos) hit, $(Juego negativos) missed, interval $(Juego intervalo) ms"
[ "$(Juego positivos)" -ge 5 ] || { echo "the hits did not score"; Captura "$salida/fallo.png"; exit 1; }
Foto "$nav" 4-navegante-en-juego
# Nobody types: the line grows to the window's width and the game ends by itself.
for _ in $(seq 1 300); do [ "$(Juego en_marcha)" = 0 ] && break; sleep 0.1; done
EsperarJuego en_marcha 0
Foto "$nav" 5-navegante-terminada
if HayVentana "^Error$"; then echo "the end of the line showed a message"; exit 1; fi

# Too few own letters: the first key's tick refuses them with an error.
Clic "$nav" "${TODAS_NAV[@]}"
Teclas "$nav" a s d
Foto "$nav" 6-navegante-letras-propias
Teclas "$nav" Return q
error=$(EsperarTitulo "^Error$" 5) || { echo "no refusal"; Captura "$salida/fallo.png"; exit 1; }
Foto "$error" 7-navegante-rechazo
Teclas "$error" Return
EsperarCierre "^Error$" 3 || { echo "the refusal did not close"; exit 1; }
echo "ok"
Terminar "$PID_TECLUMA"
