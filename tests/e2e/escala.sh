#!/usr/bin/env bash
# With the desktop's scale factor at 2 (QT_SCALE_FACTOR, on a screen twice as large) every
# window is twice its size and shows what it shows at 1: the main window, the users dialog, a
# notice, the exam viewer, the generator, the posture tips, the about window, a lesson's
# results, an exam's results and the letter-rain game. A window at 2, brought back to its size
# at 1, differs from the same window at 1 only at the glyphs' edges, which a slight blur evens
# out; a control clipped or moved, or a picture or a painting left at its size at 1, would not.
# The desktop's own setting (Xft.dpi) scales as well.
# Usage: escala.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/escala"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
VENTANAS=(principal usuarios aviso visor generador consejos acerca resultados examen juego)
# Share of a window's pixels, in thousandths, that may differ by more than a quarter of the
# range. Measured here: none in most windows; about 1 in the exam's results, whose underlined
# italic headings fall on other pixels, and a few pixels where the time and the speed change
# from run to run. The window's outermost 2 pixels are left out: frames drawn one device pixel
# wide are thinner at 2.
UMBRAL_POR_MIL=3

Fallo() { echo "$*"; Captura "$salida/fallo.png"; exit 1; }

# Saves window `id` as <factor>-<name>.png and its size in <factor>-<name>.tam.
Guardar() {
    local nombre="$1" id="$2"
    sleep 0.5
    import -window "$id" "$salida/$k-$nombre.png"
    xwininfo -id "$id" | awk '/Width/{w=$2} /Height/{h=$2} END{print w, h}' >"$salida/$k-$nombre.tam"
}

# Types every line of the practice as it stands.
Copiar() {
    local lineas n texto teclas i
    lineas=$(Estado lineas)
    for n in $(seq 1 "$lineas"); do
        texto=$(Estado linea_texto)
        teclas=()
        for ((i = 0; i < ${#texto}; i++)); do
            case "${texto:i:1}" in " ") teclas+=(space) ;; *) teclas+=("${texto:i:1}") ;; esac
        done
        xdotool key --delay 15 "${teclas[@]}"
        if [ "$n" -lt "$lineas" ]; then EsperarEstado linea $((n + 1)); fi
    done
}

# Goes through the windows with the scale factor k, coordinates of the main window times k.
Recorrer() {
    k="$1"
    PANTALLA_TAMANO=$((1280 * k))x$((1024 * k)) IniciarPantalla
    QT_SCALE_FACTOR=$k ArrancarTecluma "$exe" "$salida/tecluma-$k.log"
    Guardar principal "$VENTANA"

    Clic "$VENTANA" $((83 * k)) $((55 * k))  # "Suscribirse"
    local d a v g c r e j
    d=$(EsperarTitulo "^Usuarios$" 10) || Fallo "no users dialog"
    Guardar usuarios "$d"
    Teclas "$d" Return  # no name: the dialog refuses
    a=$(EsperarTitulo "^Aviso$" 10) || Fallo "no notice"
    Guardar aviso "$a"
    Teclas "$a" Return
    EsperarCierre "^Aviso$" 3 || Fallo "the notice did not close"
    Teclas "$d" Escape
    EsperarCierre "^Usuarios$" 3 || Fallo "the users dialog did not close"

    Clic "$VENTANA" $((495 * k)) $((112 * k))  # "Exámenes": the viewer of exam 1
    Teclas "$VENTANA" Down Down Down Down Return
    v=$(EsperarTitulo "^Ver/Imprimir Examen$" 10) || Fallo "no exam viewer"
    Guardar visor "$v"
    Teclas "$v" alt+c
    EsperarCierre "^Ver/Imprimir Examen$" 5 || Fallo "the viewer did not close"

    Clic "$VENTANA" $((495 * k)) $((112 * k))  # "Exámenes": the generator
    Teclas "$VENTANA" Down Down Return
    g=$(EsperarTitulo "^Generador de Temas de Tecluma$" 10) || Fallo "no generator"
    Guardar generador "$g"
    Teclas "$g" Escape
    EsperarCierre "^Generador de Temas de Tecluma$" 3 || Fallo "the generator did not close"

    Clic "$VENTANA" $((737 * k)) $((112 * k))  # "Ayuda": the posture tips
    Teclas "$VENTANA" Down Return
    c=$(EsperarTitulo "^Consejos sobre posturas adecuadas\.$" 10) || Fallo "no tips window"
    Guardar consejos "$c"
    Teclas "$c" Escape
    EsperarCierre "^Consejos sobre posturas adecuadas\.$" 3 || Fallo "the tips window did not close"

    Clic "$VENTANA" $((737 * k)) $((112 * k))  # the about window, last of the menu
    Teclas "$VENTANA" Up Return
    a=$(EsperarTitulo "^Acerca de\.\.\.$" 10) || Fallo "no about window"
    Guardar acerca "$a"
    Teclas "$a" a
    EsperarCierre "^Acerca de\.\.\.$" 3 || Fallo "the about window did not close"

    # The numeric keypad's first lesson, typed without a miss, to its results.
    Clic "$VENTANA" $((660 * k)) $((112 * k))  # "Opciones"
    Teclas "$VENTANA" c Down Return
    EsperarEstado curso 1
    Copiar
    r=$(EsperarTitulo "^Resultados para: " 10) || Fallo "no results window"
    Guardar resultados "$r"
    Teclas "$r" Escape
    EsperarCierre "^Resultados para: " 3 || Fallo "the results window did not close"

    # The exam of that lesson, typed without a miss, to the exam's results.
    Clic "$VENTANA" $((495 * k)) $((112 * k))
    Teclas "$VENTANA" Down Down Down Right Return
    EsperarEstado examen 1
    Copiar
    e=$(EsperarTitulo "^Resultados del examen$" 10) || Fallo "no exam results window"
    Guardar examen "$e"
    Clic "$e" $((296 * k)) $((374 * k))  # its close picture
    EsperarCierre "^Resultados del examen$" 5 || Fallo "the exam results window did not close"

    Clic "$VENTANA" $((578 * k)) $((112 * k))  # "Juegos"
    Teclas "$VENTANA" l
    j=$(EsperarTitulo "^Lluvia de letras$" 10) || Fallo "no game window"
    Guardar juego "$j"
    Terminar "$PID_TECLUMA"
    TerminarPantalla
}

Recorrer 1
Recorrer 2

# A desktop set to scale 2 tells X11 programs so with Xft.dpi 192: the same size as above.
PANTALLA_TAMANO=2560x2048 IniciarPantalla
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t192\n')"
ArrancarTecluma "$exe" "$salida/tecluma-dpi.log"
read -r w h < <(xwininfo -id "$VENTANA" | awk '/Width/{w=$2} /Height/{h=$2} END{print w, h}')
[ "$w $h" = "$(cat "$salida/2-principal.tam")" ] || Fallo "with Xft.dpi 192 the main window is ${w}x$h"
Terminar "$PID_TECLUMA"
TerminarPantalla
for v in "${VENTANAS[@]}"; do
    read -r w1 h1 <"$salida/1-$v.tam"
    read -r w2 h2 <"$salida/2-$v.tam"
    [ "$w2" -eq $((2 * w1)) ] && [ "$h2" -eq $((2 * h1)) ] || Fallo "$v: ${w1}x$h1 at 1, ${w2}x$h2 at 2"
    convert "$salida/1-$v.png" -shave 2x2 -blur 0x1 "$salida/1-$v-suave.png"
    convert "$salida/2-$v.png" -filter box -resize 50% -shave 2x2 -blur 0x1 "$salida/2-$v-suave.png"
    distintos=$(compare -metric AE -fuzz 25% "$salida/1-$v-suave.png" "$salida/2-$v-suave.png" \
        "$salida/diferencia-$v.png" 2>&1 || true)
    por_mil=$((distintos * 1000 / (w1 * h1)))
    echo "$v: ${w1}x$h1 -> ${w2}x$h2, $distintos pixels differ ($por_mil per thousand)"
    [ "$por_mil" -le "$UMBRAL_POR_MIL" ] || Fallo "$v at 2 does not look as at 1 (build/e2e/escala/diferencia-$v.png)"
done
echo "ok: every window scales"
