#!/usr/bin/env bash
# Prints an exam text on a real printer: a print server of the test's own (its own folders and
# port, in a mount namespace of its own so that the PDF printer's backend finds the test's
# settings where it looks for them) with a PDF queue as the default printer; the viewer opened
# from the exams menu prints exam 1 with its button, and the PDF that the queue writes must hold
# the exam's pages. Where the server cannot start here, the test says why and is skipped.
# GUARDAR_CUPS=1 keeps the server's folder (settings, logs, spool) for a look afterwards.
# Usage: imprimir_cups.sh <tecluma executable> <folder for screenshots>
set -euo pipefail
exe="$1"; salida="$2/imprimir_cups"
rm -rf "$salida"; mkdir -p "$salida"
OMITIDA=77  # ctest's skip code for the e2e scripts

omitir() { echo "skipped: $*"; exit $OMITIDA; }
[ "$(id -u)" -eq 0 ] || omitir "the PDF printer's backend writes its files only when the server runs as root"
for p in cupsd lpadmin lpstat pdfinfo unshare; do
    command -v "$p" >/dev/null || omitir "$p is missing (cups and printer-driver-cups-pdf, tools/paquetes-pruebas.txt)"
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] || omitir "printer-driver-cups-pdf is not installed"

# The server's folders; the filters run as lp and must reach them.
raiz=$(mktemp -d /tmp/tecluma-cups-XXXXXX)
chmod 755 "$raiz"
mkdir -p "$raiz"/{etc/ppd,spool/tmp,cache,state,log,pdf,spool-pdf,casa}
chmod 777 "$raiz/pdf" "$raiz/spool-pdf"
puerto=""
for p in $(seq 18631 18699); do
    (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null && continue
    puerto=$p; break
done
[ -n "$puerto" ] || omitir "no free local port for the print server"
cat >"$raiz/etc/cups-files.conf" <<FIN
ServerRoot $raiz/etc
RequestRoot $raiz/spool
TempDir $raiz/spool/tmp
CacheDir $raiz/cache
StateDir $raiz/state
ErrorLog $raiz/log/error_log
AccessLog $raiz/log/access_log
PageLog $raiz/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice No
User lp
Group lp
SystemGroup root
FIN
cat >"$raiz/etc/cupsd.conf" <<FIN
Listen 127.0.0.1:$puerto
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Location /admin>
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
FIN
cat >"$raiz/etc/cups-pdf.conf" <<FIN
Out $raiz/pdf
AnonDirName $raiz/pdf
Spool $raiz/spool-pdf
Log $raiz/log
LogType 3
Grp root
FIN

source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
PID_CUPS=""
trap 'Terminar "${PID_TECLUMA:-}"; TerminarPantalla; Terminar "$PID_CUPS"; [ -n "${GUARDAR_CUPS:-}" ] || rm -rf "$raiz"' EXIT

# The backend reads its settings from /etc/cups: in the server's own mount namespace that is
# the test's folder.
unshare -m --propagation private sh -c 'mount --bind "$1" /etc/cups && exec cupsd -f -c "$1/cupsd.conf" -s "$1/cups-files.conf"' \
    sh "$raiz/etc" >"$raiz/log/cupsd.out" 2>&1 &
PID_CUPS=$!
export CUPS_SERVER="127.0.0.1:$puerto"
listo=0
for _ in $(seq 1 100); do
    kill -0 "$PID_CUPS" 2>/dev/null || break
    lpstat -r 2>/dev/null | grep -q "is running" && { listo=1; break; }
    sleep 0.1
done
if [ $listo = 0 ]; then
    cupsd -t -c "$raiz/etc/cupsd.conf" -s "$raiz/etc/cups-files.conf" 2>&1 | tail -5 || true
    cat "$raiz/log/cupsd.out" "$raiz/log/error_log" 2>/dev/null | tail -20 || true
    omitir "the print server could not start here"
fi
lpadmin -p TeclumaPDF -E -v cups-pdf:/ -P "$ppd" 2>/dev/null
lpadmin -d TeclumaPDF
[ "$(lpstat -d)" = "system default destination: TeclumaPDF" ] || { echo "the PDF queue is not the default: $(lpstat -d)"; exit 1; }

# The program asks this server for its default printer; no lpoptions of the machine's user.
HOME="$raiz/casa" ArrancarTecluma "$exe" "$salida/tecluma.log"
Clic "$VENTANA" 495 112                     # the menu word "Exámenes"
Teclas "$VENTANA" Down Down Down Down Return  # "Ver/Imprimir examen nº 1"
visor=$(EsperarTitulo "^Ver/Imprimir Examen$" 10) || { echo "no viewer"; Captura "$salida/fallo.png"; exit 1; }
sleep 0.3
Captura "$salida/1-visor.png"
Teclas "$visor" alt+i

pdf=""
for _ in $(seq 1 600); do
    pdf=$(find "$raiz/pdf" -name '*.pdf' -size +0 | head -n 1)
    [ -n "$pdf" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && pdfinfo "$pdf" >/dev/null 2>&1 && break
    pdf=""
    sleep 0.1
done
Captura "$salida/2-impreso.png"
if [ -z "$pdf" ]; then
    echo "nothing printed"
    lpstat -W all -o 2>&1 | tail -5
    tail -20 "$raiz/log/error_log" 2>/dev/null
    exit 1
fi
cp "$pdf" "$salida/examen.pdf"
paginas=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
echo "printed on $(lpstat -d | sed 's/.*: //'): $paginas pages, $salida/examen.pdf"
# The server logs the job under the program's title with the pages the queue wrote.
grep -q "total $paginas .*Examen de mecanografía" "$raiz/log/page_log" ||
    { echo "the page log does not show the program's job of $paginas pages"; cat "$raiz/log/page_log"; exit 1; }
[ "$paginas" -ge 1 ] || { echo "no pages"; exit 1; }
# Every page carries ink: the lines were drawn, not only the pages started.
pdftoppm -q -r 50 -png "$pdf" "$salida/pagina"
for png in "$salida"/pagina-*.png; do
    tinta=$(convert "$png" -colorspace Gray -format '%[fx:minima<0.5]' info:)
    [ "$tinta" = 1 ] || { echo "$(basename "$png") is blank"; exit 1; }
done
