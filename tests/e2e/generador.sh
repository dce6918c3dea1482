#!/usr/bin/env bash
# The practice-text generator under a real display: letters typed with real keys (ñ among
# them), a text generated and taken as an exam, its first line typed.
# Usage: generador.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$(realpath "$1")"; salida="$(realpath -m "$2/generador")"
rm -rf "$salida"; mkdir -p "$salida"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
# The save dialog opens in the folder the program was started from.
cd "$XDG_RUNTIME_DIR"
ArrancarTecluma "$exe" "$salida/tecluma.log"
TITULO_GENERADOR="^Generador de Temas de Tecluma$"

# Exams > "Generar un examen con las letras...", the second entry.
Clic "$VENTANA" 495 112
Teclas "$VENTANA" Down Down Return
generador=$(EsperarTitulo "$TITULO_GENERADOR" 10) || { echo "no generator"; Captura "$salida/fallo.png"; exit 1; }
sleep 0.5
Captura "$salida/1-generador.png"

# The letter field has the focus as the dialog opens.
Teclas "$generador" a s d f ntilde
Clic "$generador" 493 26      # "Generar"
sleep 0.5
alto=$(xwininfo -id "$generador" | sed -n 's/^ *Height: *//p')
[ "$alto" = 402 ] || { echo "the dialog is $alto high after generating, not 402"; Captura "$salida/fallo.png"; exit 1; }
Captura "$salida/2-generado.png"

# Saved under a name typed without its extension: the file is "tema.txt", CR LF ended.
Clic "$generador" 494 159     # "Guardar tema en disco:"
guardar=$(EsperarTitulo "^Guardar Lección$" 10) || { echo "no save dialog"; Captura "$salida/fallo.png"; exit 1; }
sleep 0.5
Captura "$salida/3-guardar.png"
Teclas "$guardar" t e m a Return
EsperarCierre "^Guardar Lección$" 5 || { echo "the save dialog stayed open"; exit 1; }
for _ in $(seq 1 30); do [ -s tema.txt ] && break; sleep 0.1; done
[ "$(grep -c $'\r$' tema.txt)" = 20 ] || { echo "tema.txt does not hold 20 lines ended by CR LF"; exit 1; }
# Again under the same name: "tema" itself is new to the dialog, so the program asks about "tema.txt".
echo viejo > tema.txt
Clic "$generador" 494 159
guardar=$(EsperarTitulo "^Guardar Lección$" 10) || { echo "no save dialog the second time"; exit 1; }
Teclas "$guardar" t e m a Return
pregunta=$(EsperarTitulo "^Confirmación$" 10) || { echo "no question about tema.txt"; Captura "$salida/fallo.png"; exit 1; }
sleep 0.3
Captura "$salida/4-reemplazar.png"
Teclas "$pregunta" Return     # "Sí"
EsperarCierre "^Confirmación$" 5 || { echo "the question stayed open"; exit 1; }
for _ in $(seq 1 30); do [ "$(grep -c $'\r$' tema.txt)" = 20 ] && break; sleep 0.1; done
[ "$(grep -c $'\r$' tema.txt)" = 20 ] || { echo "tema.txt was not replaced"; exit 1; }

Clic "$generador" 494 186     # "Volver al curso y practicar este tema:"
EsperarCierre "$TITULO_GENERADOR" 5 || { echo "the generator stayed open"; exit 1; }
EsperarEstado examen 1
EsperarEstado archivo "Examen generado"
EsperarEstado leccion 0
EsperarEstado lineas 20
sleep 0.3
Captura "$salida/5-examen-generado.png"

# Consonant-vowel words of five letters from s, d, f and a, ten to the line.
texto=$(Estado linea_texto)
[[ "$texto" =~ ^([sdf]a[sdf]a[sdf]\ ){9}[sdf]a[sdf]a[sdf]$ ]] || { echo "unexpected line: $texto"; exit 1; }
teclas=()
for ((i = 0; i < ${#texto}; i++)); do
    c="${texto:i:1}"
    case "$c" in " ") teclas+=(space) ;; *) teclas+=("$c") ;; esac
done
Teclas "$VENTANA" "${teclas[@]}"
EsperarEstado linea 2
EsperarEstado errores 0
EsperarEstado aciertos "${#texto}"
Captura "$salida/6-primera-linea.png"
echo "generated exam practised: screenshots in $salida"
