#!/usr/bin/env bash
# Saves a lesson report through the results window and opens it in a real headless browser:
# the script must write the page back with every figure, the learner's name as typed, the
# "%" and "€" characters intact and the misses by class under the listing. Debian's chromium
# comes from the package list of the set-up scripts.
# Usage: informe_navegador.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/informe"
pruebas="$(dirname "$exe")/tests/tecluma_ui_tests"
rm -rf "$salida"; mkdir -p "$salida"

command -v chromium >/dev/null || { echo "chromium is missing (tools/paquetes-pruebas.txt lists it)"; exit 1; }

TECLUMA_CAPTURAS="$salida" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    "$pruebas" --gtest_filter=TFResultadosTest.SavesPicturesAndAReportForReview >"$salida/prueba.log" 2>&1 ||
    { cat "$salida/prueba.log"; exit 1; }
informe="$salida/informe.htm"
[ -s "$informe" ] || { echo "no report written"; exit 1; }

navegador=(chromium --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run
           --user-data-dir="$salida/perfil")
timeout 120 "${navegador[@]}" --dump-dom "file://$informe" >"$salida/dom.html" 2>"$salida/chromium.log"
timeout 120 "${navegador[@]}" --window-size=900,760 --screenshot="$salida/informe.png" "file://$informe" \
    >>"$salida/chromium.log" 2>&1

fallos=0
for texto in "Resultados de la lección de mecanografía" "Resultados para: Precios 10 € al 100%.txt del curso Tecluma" \
             "PPM: 120" "Tiempo: 1 m. 0 sg." "Nº de errores: 3 (2%)" "Nº de aciertos: 120 (98%)" \
             "Nota: 78 (sobre 100)" "Usuario: &lt;b&gt;Ana&lt;/b&gt;" "ESPACIO : 1" \
             "Errores por tipo:" "Tildes olvidadas: 3 (á ×2, ó ×1)" "Acentos equivocados: 1 (á ×1)" \
             "Estos resultados son buenos, puedes seguir adelante."; do
    grep -qF -- "$texto" "$salida/dom.html" || { echo "the page does not show: $texto"; fallos=1; }
done
grep -qF "<b>Ana" "$salida/dom.html" && { echo "the user name became markup"; fallos=1; }
[ -s "$salida/informe.png" ] || { echo "no screenshot"; fallos=1; }
[ $fallos = 0 ] || { cat "$salida/chromium.log"; exit 1; }
echo "report shown by $(chromium --version 2>/dev/null): $salida/informe.png"
