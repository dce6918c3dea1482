#!/usr/bin/env bash
# Every stroke shown, on a real display with the Spanish layout: in the course lesson that needs
# the least typing to reach "él", the guides show the dead key before "é", the vowel once the
# dead key is struck, then the "l"; the lesson typed to its end with accent slips shows them
# classed in the results window. Then a practice of "@" (which no course holds, so typed into the
# window tests' binary on the same display) shows Alt Gr and 2.
# Usage: pulsaciones.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/pulsaciones"
pruebas="$(dirname "$exe")/tests/tecluma_ui_tests"
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla

# Course, lesson, line (1-based, blank lines left out as the program leaves them) and column of
# the first "él" of the lesson that is shortest to type up to it.
read -r curso leccion linea columna < <(python3 - "$raiz/resources/textos" <<'EOF'
import sys, pathlib
mejor = None
for curso in (0, 2, 3):
    for n in range(1, 21):
        lineas = [l.strip() for l in (pathlib.Path(sys.argv[1]) / f"curso{curso}" / f"practica{n:02}.txt")
                  .read_text(encoding="utf-8").splitlines() if l.strip()]
        antes = 0
        for i, l in enumerate(lineas):
            c = l.find("él")
            if c >= 0:
                if mejor is None or antes + c < mejor[0]:
                    mejor = (antes + c, curso, n, i + 1, c + 1)
                break
            antes += len(l)
print(*mejor[1:])
EOF
)
echo "\"él\": course $curso, lesson $leccion, line $linea, column $columna"

# The keysyms that type a text on the Spanish layout: accented vowels after the dead key.
Keysyms() {
    local texto="$1" c i
    for ((i = 0; i < ${#texto}; i++)); do
        c="${texto:i:1}"
        case "$c" in
            " ") echo space ;; ",") echo comma ;; ".") echo period ;; ";") echo semicolon ;;
            ":") echo colon ;; "-") echo minus ;; "¿") echo questiondown ;; "?") echo question ;;
            "¡") echo exclamdown ;; "!") echo exclam ;; "ñ") echo ntilde ;; "Ñ") echo Ntilde ;;
            "(") echo parenleft ;; ")") echo parenright ;; '"') echo quotedbl ;; "'") echo apostrophe ;;
            á) echo dead_acute a ;; é) echo dead_acute e ;; í) echo dead_acute i ;; ó) echo dead_acute o ;;
            ú) echo dead_acute u ;; Á) echo dead_acute A ;; É) echo dead_acute E ;; Í) echo dead_acute I ;;
            Ó) echo dead_acute O ;; Ú) echo dead_acute U ;; ü) echo dead_diaeresis u ;;
            *) echo "$c" ;;
        esac
    done
}
Teclear() {
    local ks
    mapfile -t ks < <(Keysyms "$1" | tr ' ' '\n')
    ((${#ks[@]})) && xdotool key --delay 15 "${ks[@]}"
    return 0
}

# One pixel of a screenshot, as r,g,b.
PixelDe() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'; }
Caja() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}'; }
AGUA="0,255,255"; MENIQUE="198,223,198"; ANULAR="165,203,247"; MEDIO="245,201,108"; PULGAR="244,174,180"
# A key of the keyboard window, just inside its left edge (captions start 4 pixels in), and a
# finger circle of the hands, under its label; in the windows' own panels, 17 pixels down.
Tecla() { echo $((tx + $1 + 2)) $((ty + 17 + $2 + $3 / 2)); }
Circulo() { echo $((mx + $1 + 10)) $((my + 17 + $2 + 17)); }
# Waits for the blink's bright phase of the keys given as "x y" pairs, all in one screenshot.
EsperarTeclasEncendidas() {
    local png="$1" ok p; shift
    for _ in $(seq 1 20); do
        Captura "$png"
        ok=1
        for p in "$@"; do [ "$(PixelDe "$png" $p)" = "$AGUA" ] || ok=0; done
        [ $ok = 1 ] && return 0
        sleep 0.07
    done
    return 1
}
Fallo() { echo "$1"; Captura "$salida/fallo.png"; exit 1; }

ArrancarTecluma "$exe" "$salida/tecluma.log"
teclado=$(EsperarTitulo "^Teclado$" 10) || Fallo "keyboard window never mapped"
manos=$(EsperarTitulo "^Manos$" 10) || Fallo "hands window never mapped"
if [ "$curso" != 0 ]; then
    Clic "$VENTANA" 660 112  # Opciones
    abajo=(); for _ in $(seq 1 "$curso"); do abajo+=(Down); done
    Teclas "$VENTANA" c "${abajo[@]}" Return
    EsperarEstado curso "$curso"
fi
Clic "$VENTANA" 399 112  # Lecciones
abajo=(); for _ in $(seq 1 "$leccion"); do abajo+=(Down); done
Teclas "$VENTANA" "${abajo[@]}" Return
EsperarEstado leccion "$leccion"
sleep 0.5
read -r tx ty _ _ < <(Caja "$teclado")
read -r mx my _ mh < <(Caja "$manos")
[ "$mh" -eq 240 ] || Fallo "the hands window is $mh high, not 208 and the line of words under the hands"

# Up to "é": whole lines first, with an accent slip on the first accented vowel met ("e" for "é"
# and the like, the plain vowel), then the rest of the line before "él".
xdotool windowfocus --sync "$VENTANA" 2>/dev/null || true
resbalon=0
for n in $(seq 1 $((linea - 1))); do
    texto=$(Estado linea_texto)
    if [ $resbalon = 0 ] && [[ "$texto" =~ [áéíóú] ]]; then
        antes="${texto%%[áéíóú]*}"
        vocal="${texto:${#antes}:1}"
        Teclear "$antes"
        case "$vocal" in á) Teclear a ;; é) Teclear e ;; í) Teclear i ;; ó) Teclear o ;; ú) Teclear u ;; esac
        Teclear "${texto:${#antes}}"
        resbalon=1
    else
        Teclear "$texto"
    fi
    EsperarEstado linea $((n + 1))
done
texto=$(Estado linea_texto)
[ "${texto:columna-1:2}" = "él" ] || Fallo "line $linea is \"$texto\": no \"él\" at column $columna"
Teclear "${texto:0:columna-1}"
EsperarEstado pos "$columna"

# Before the accent: the dead key's finger, the right little one; nothing on the left middle.
EsperarTeclasEncendidas "$salida/1-antes-del-acento.png" "$(Tecla 440 80 33)" ||
    Fallo "the dead accent key does not light before \"é\""
[ "$(PixelDe "$salida/1-antes-del-acento.png" $(Tecla 132 44 33))" != "$AGUA" ] || Fallo "E lights before its accent"
png="$salida/1-antes-del-acento.png"
[ "$(PixelDe "$png" $(Circulo 374 52))" = "$MENIQUE" ] || Fallo "no circle on the right little finger for the accent"
[ "$(PixelDe "$png" $(Circulo 96 4))" != "$MEDIO" ] || Fallo "the left middle finger is marked before the accent"

# The dead key struck: the vowel, E with the left middle finger, and the accent's key goes out.
xdotool key dead_acute
sleep 0.3
EsperarTeclasEncendidas "$salida/2-tras-la-tecla-muerta.png" "$(Tecla 132 44 33)" ||
    Fallo "E does not light after the dead key"
png="$salida/2-tras-la-tecla-muerta.png"
[ "$(PixelDe "$png" $(Tecla 440 80 33))" != "$AGUA" ] || Fallo "the dead key still lights after it was struck"
[ "$(PixelDe "$png" $(Circulo 96 4))" = "$MEDIO" ] || Fallo "no circle on the left middle finger after the dead key"
[ "$(PixelDe "$png" $(Circulo 374 52))" != "$MENIQUE" ] || Fallo "the right little finger is still marked"
[ "$(Estado pos)" = "$columna" ] || Fallo "the dead key alone moved the practice on"

# The vowel: "é" is a hit and the "l" is next, on the right ring finger.
xdotool key e
EsperarEstado pos $((columna + 1))
sleep 0.3
EsperarTeclasEncendidas "$salida/3-tras-la-vocal.png" "$(Tecla 368 80 33)" || Fallo "L does not light after \"é\""
[ "$(PixelDe "$salida/3-tras-la-vocal.png" $(Circulo 328 16))" = "$ANULAR" ] || Fallo "no circle on the right ring finger"

# The rest of the lesson, to its results, with one more slip: a wrong accent ("à" for "á" and
# the like, the grave dead key) on the next accented vowel.
total=$(Estado lineas)
actual=$linea
resto="${texto:columna}"
equivocado=0
while :; do
    if [ $equivocado = 0 ] && [[ "$resto" =~ [áéíóú] ]]; then
        antes="${resto%%[áéíóú]*}"
        vocal="${resto:${#antes}:1}"
        Teclear "$antes"
        case "$vocal" in á) xdotool key dead_grave a ;; é) xdotool key dead_grave e ;; í) xdotool key dead_grave i ;;
                          ó) xdotool key dead_grave o ;; ú) xdotool key dead_grave u ;; esac
        Teclear "${resto:${#antes}}"
        equivocado=1
    else
        Teclear "$resto"
    fi
    [ "$actual" -ge "$total" ] && break
    actual=$((actual + 1))
    EsperarEstado linea "$actual"
    resto=$(Estado linea_texto)
done
resultados=$(EsperarTitulo "^Resultados para: " 10) || Fallo "no results window at the lesson's end"
sleep 0.5
Captura "$salida/4-resultados.png"
Teclas "$resultados" Return
EsperarCierre "^Resultados para: " 5 || Fallo "the results window stayed open"
Terminar "$PID_TECLUMA"
PID_TECLUMA=""

# "@": Alt Gr and 2 together, the right thumb and the left ring finger.
fin="$XDG_RUNTIME_DIR/fin-revision"
ESTADO="$XDG_RUNTIME_DIR/estado.txt"
rm -f "$ESTADO"
QT_QPA_PLATFORM=xcb TECLUMA_ESTADO="$ESTADO" TECLUMA_REVISION_TEXTO="@é" TECLUMA_REVISION_FIN="$fin" \
    "$pruebas" --gtest_filter='RevisionPulsaciones.*' >"$salida/revision.log" 2>&1 &
PID_TECLUMA=$!
VENTANA=$(EsperarTitulo "$TITULO_PRINCIPAL" 20) || { cat "$salida/revision.log"; Fallo "no window to type \"@\" into"; }
teclado=$(EsperarTitulo "^Teclado$" 10) || Fallo "keyboard window never mapped"
manos=$(EsperarTitulo "^Manos$" 10) || Fallo "hands window never mapped"
sleep 0.5
read -r tx ty _ _ < <(Caja "$teclado")
read -r mx my _ _ < <(Caja "$manos")
EsperarTeclasEncendidas "$salida/5-arroba.png" "$(Tecla 452 152 33)" "$(Tecla 80 8 33)" ||
    Fallo "Alt Gr and 2 do not light together for \"@\""
png="$salida/5-arroba.png"
[ "$(PixelDe "$png" $(Circulo 198 116))" = "$PULGAR" ] || Fallo "no circle on the thumb for Alt Gr"
[ "$(PixelDe "$png" $(Circulo 64 16))" = "$ANULAR" ] || Fallo "no circle on the left ring finger for 2"
xdotool windowfocus --sync "$VENTANA" 2>/dev/null || true
xdotool key at
EsperarEstado pos 2
EsperarEstado aciertos 1
touch "$fin"
EsperarFin 10 || Fallo "the review did not end"
wait "$PID_TECLUMA" || { cat "$salida/revision.log"; Fallo "the review test failed"; }
PID_TECLUMA=""
echo "every stroke shown: screenshots in $salida"
