#!/usr/bin/env bash
# Start-up time, memory, threads, idle CPU, CPU per keystroke and keystroke-to-screen latency
# of the real program on a private Xvfb display, run as a desktop runs it: a session bus, the
# Spanish locale where it is installed, and a sound server (a private PulseAudio with a null
# sink when pulseaudio is installed; SDL's dummy device otherwise). When TIPP10 is installed,
# the same run measures it too, in alternation, on the same keys (without "ñ", which its
# layout drops), and prints the ratios. Public tools only: /proc, xdotool, Xlib (a small
# probe, bench/sonda.cpp, built on first use).
#   bench/app-metrics.sh [build folder] [runs]
# Environment: LATENCIA_N (latency trials per run, 600), TECLAS_CPU (keys for the CPU per
# keystroke, 300), NUCLEO_PROGRAMA (cores for the measured programs, e.g. 14; the display,
# the probe and the servers stay on the script's own), SIN_PAR=1 (the program alone),
# CAPTURAS=<folder> (a screenshot after each latency series, and the probe's own line).
set -euo pipefail
# One block, read whole before it runs: a series takes long, and the file may change meanwhile.
{
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$raiz/build}"
runs="${2:-6}"
nLatencia="${LATENCIA_N:-600}"
nCpu="${TECLAS_CPU:-300}"
exe="$build/tecluma"
sonda="$build/bench/sonda"
titulo="Curso de mecanografía Tecluma v6.6.5.1"
leccion="$raiz/resources/textos/curso0/practica01.txt"
# The writing zone inside the main window at its own size (x,y,width,height).
zonaTecluma="11,164,942,136"
# TIPP10's line of text to copy, in its main window at its first size.
zonaPar="80,68,590,36"
[ -x "$exe" ] || { echo "build the program first (./run.sh or cmake --build $build)" >&2; exit 1; }
mkdir -p "$build/bench"
if [ ! -x "$sonda" ] || [ "$raiz/bench/sonda.cpp" -nt "$sonda" ]; then
    g++ -O2 -std=c++20 -o "$sonda" "$raiz/bench/sonda.cpp" -lX11 -lXext -lXtst -lXdamage
fi
# The yardstick for CPU per keystroke: a bare Qt Widgets program with three windows.
referencia="$build/bench/referencia"
if [ ! -x "$referencia" ] || [ "$raiz/bench/referencia.cpp" -nt "$referencia" ]; then
    g++ -O2 -std=c++20 -fPIC -o "$referencia" "$raiz/bench/referencia.cpp" $(pkg-config --cflags --libs Qt6Widgets)
fi
par=$(command -v tipp10 || true)
[ "${SIN_PAR:-0}" = 1 ] && par=
[ -n "$par" ] && ! command -v python3 >/dev/null && { echo "python3 is needed to give TIPP10 the lesson" >&2; par=; }

source "$raiz/tests/e2e/pantalla.sh"
# A desktop's session: its own home, a session bus, the Spanish locale, a sound server.
source "$raiz/bench/escritorio.sh"
AbrirEscritorio
SesionEscritorio "$tmp"
ServidorSonido "$tmp"
[ -n "${NUCLEO_PROGRAMA:-}" ] && lanzar=(taskset -c "$NUCLEO_PROGRAMA") || lanzar=()

# CPU time of every thread of a process, in nanoseconds.
CpuNs() {
    local total=0 t v
    for t in /proc/"$1"/task/*/schedstat; do
        read -r v _ < "$t" 2>/dev/null || continue
        total=$((total + v))
    done
    echo "$total"
}

# The keysyms and the characters that type the lesson at start (lines follow each other
# without Enter), one "keysym character" pair a line.
Teclas() {
    local texto c
    if [ -f "$leccion" ]; then texto=$(tr -d "\n" < "$leccion"); else texto="asdf ñlkj asdf ñlkj"; fi
    while IFS= read -r -n1 c; do
        case "$c" in
            " ") echo "space  " ;; "ñ") echo "ntilde ñ" ;; "Ñ") echo "Ntilde Ñ" ;; ",") echo "comma ," ;;
            ".") echo "period ." ;; "-") echo "minus -" ;; ";") echo "semicolon ;" ;; ":") echo "colon :" ;;
            [a-zA-Z0-9]) echo "$c $c" ;; *) ;;
        esac
    done <<< "$texto"
}
mapfile -t teclas < <(Teclas | cut -d' ' -f1)
mapfile -t teclasPar < <(Teclas | grep -v '^[nN]tilde ' | cut -d' ' -f1)
textoPar=$(Teclas | grep -v '^[nN]tilde ' | cut -d' ' -f2- | sed 's/^$/ /' | tr -d '\n')
[ $((nLatencia + nCpu)) -le ${#teclasPar[@]} ] ||
    { echo "the lesson has ${#teclasPar[@]} keys: fewer than LATENCIA_N + TECLAS_CPU" >&2; exit 1; }

# TIPP10 with the lesson's text as a lesson of its own, its first-start window seen, a lesson
# long enough for the run. Its first start (which copies its database) is not measured.
PrepararPar() {
    local conf="$HOME/.config/TIPP10/TIPP10.conf" salida="$tmp/par.txt" pid
    mkdir -p "$(dirname "$conf")"
    printf '[main]\ncheck_illustration=false\n' > "$conf"
    "$sonda" arranque TIPP10 "$par" > "$salida" || true
    pid=$(awk '/^pid/ {print $2}' "$salida")
    sleep 1
    Terminar "$pid"
    python3 - "$HOME/.local/share/TIPP10/TIPP10/tipp10v2.db" "$textoPar" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("DELETE FROM own_content WHERE content_lesson = 1")
db.execute("INSERT OR REPLACE INTO own_list VALUES (1, 'app-metrics', '', 0)")
db.execute("INSERT INTO own_content (content_text, content_lesson) VALUES (?, 1)", (sys.argv[2],))
db.commit()
EOF
    cat > "$conf" <<'EOF'
[main]
check_illustration=false
[lesson]
tab_current=2
list_own=1
[duration]
radio_time=true
spin_time=10
EOF
}

# CPU time in ns of each thread of a process, "name ns" a line (threads of one name summed).
CpuHilos() {
    local t v nombre
    for t in /proc/"$1"/task/*; do
        read -r v _ < "$t/schedstat" 2>/dev/null || continue
        nombre=$(tr ' ' _ < "$t/comm" 2>/dev/null) || continue
        echo "$nombre $v"
    done | awk '{s[$1] += $2} END {for (n in s) print n, s[n]}'
}
# ms of CPU per key while `teclasCpu` are typed, 30 ms apart; each thread's share (by name)
# goes to the file `$2` when given.
CpuPorTecla() {
    local a b
    CpuHilos "$1" > "$tmp/hilos-antes.txt"
    a=$(CpuNs "$1")
    xdotool key --delay 30 "${teclasCpu[@]}"
    sleep 0.5
    b=$(CpuNs "$1")
    CpuHilos "$1" > "$tmp/hilos-despues.txt"
    if [ -n "${2:-}" ]; then
        awk -v n="${#teclasCpu[@]}" 'NR == FNR {a[$1] = $2; next} {printf "%s %.3f\n", $1, ($2 - a[$1]) / 1e6 / n}' \
            "$tmp/hilos-antes.txt" "$tmp/hilos-despues.txt" >> "$2"
    fi
    awk -v d=$((b - a)) -v n="${#teclasCpu[@]}" 'BEGIN {printf "%.3f", d/1e6/n}'
}
Rss() { awk '/VmRSS/ {printf "%.1f", $2/1024}' /proc/"$1"/status; }
Hilos() { ls /proc/"$1"/task | wc -l; }

# One run of one program (tecluma or par): its figures go to the arrays of that name.
declare -A cifras
Anotar() { cifras[$1,$2]+="$3 "; }
Medir() {
    local quien="$1" salida="$tmp/arranque.txt" pid ventana lat zona
    local -a lista
    if [ "$quien" = tecluma ]; then
        "${lanzar[@]}" "$sonda" arranque "$titulo" "$exe" > "$salida"
        ventana=$(grep -F "$titulo" "$salida" | awk '{print $3}')
        Anotar "$quien" principal "$(grep -F "$titulo" "$salida" | awk '{print $2}')"
        lista=("${teclas[@]}")
        zona=$zonaTecluma
    else
        "${lanzar[@]}" "$sonda" arranque TIPP10 "$par" > "$salida"
        ventana=$(awk '/^mapa/ && $4 == "TIPP10" {print $3}' "$salida")
        Anotar "$quien" principal "$(awk '/^mapa/ && $4 == "TIPP10" {print $2}' "$salida")"
        lista=("${teclasPar[@]}")
        zona=$zonaPar
    fi
    pid=$(awk '/^pid/ {print $2}' "$salida")
    Anotar "$quien" primera "$(awk '/^mapa/ {print $2; exit}' "$salida")"
    sleep 3
    Anotar "$quien" rss "$(Rss "$pid")"
    Anotar "$quien" hilos "$(Hilos "$pid")"
    xdotool mousemove --window "$ventana" 300 200 windowfocus --sync "$ventana" 2>/dev/null || true
    # TIPP10 opens on its lesson list: its Start Training button (Alt+S) opens the lesson, which waits for
    # the space bar, as the program's lesson waits for the first key.
    [ "$quien" = par ] && xdotool key alt+s && sleep 1
    # After the start-up sounds the program's sound device closes: wait for that.
    sleep 3
    a=$(CpuNs "$pid"); sleep 10; b=$(CpuNs "$pid")
    Anotar "$quien" inactivo "$(awk -v d=$((b - a)) 'BEGIN {printf "%.1f", d/1e6}')"
    [ "$quien" = par ] && xdotool key space && sleep 0.5
    lat=$("$sonda" latencia "$ventana" "$zona" "$nLatencia" "${lista[@]:0:$nLatencia}" || true)
    if [ -n "${CAPTURAS:-}" ]; then
        mkdir -p "$CAPTURAS"
        import -window root "$CAPTURAS/$quien-$run.png"
        echo "$quien $lat" >&2
    fi
    Anotar "$quien" latMed "$(sed -n 's/.* mediana=\([0-9.]*\).*/\1/p' <<< "$lat")"
    Anotar "$quien" latP95 "$(sed -n 's/.* p95=\([0-9.]*\).*/\1/p' <<< "$lat")"
    Anotar "$quien" sinCambio "$(sed -n 's/.* sin_cambio=\([0-9]*\).*/\1/p' <<< "$lat")"
    Anotar "$quien" sinCalma "$(sed -n 's/.* sin_calma=\([0-9]*\).*/\1/p' <<< "$lat")"
    teclasCpu=("${lista[@]:$nLatencia:$nCpu}")
    Anotar "$quien" tecla "$(CpuPorTecla "$pid" "$tmp/hilos-$quien.txt")"
    Anotar "$quien" rssFin "$(Rss "$pid")"
    Terminar "$pid"
}
MedirReferencia() {
    local salida="$tmp/arranque.txt" pid ventana
    "${lanzar[@]}" "$sonda" arranque "Referencia Qt" "$referencia" > "$salida"
    pid=$(awk '/^pid/ {print $2}' "$salida")
    ventana=$(grep -E "Referencia Qt$" "$salida" | awk '{print $3}')
    Anotar referencia primera "$(awk '/^mapa/ {print $2; exit}' "$salida")"
    sleep 1
    xdotool mousemove --window "$ventana" 300 200 windowfocus --sync "$ventana" 2>/dev/null || true
    sleep 1
    Anotar referencia rss "$(Rss "$pid")"
    Anotar referencia hilos "$(Hilos "$pid")"
    teclasCpu=("${teclas[@]:$nLatencia:$nCpu}")
    Anotar referencia tecla "$(CpuPorTecla "$pid" "$tmp/hilos-referencia.txt")"
    Terminar "$pid"
}

[ -n "$par" ] && PrepararPar
# One start of each, not counted: the start-up figures are those of a warm start.
"$sonda" arranque "$titulo" "$exe" > "$tmp/frio.txt"
sleep 2
Terminar "$(awk '/^pid/ {print $2}' "$tmp/frio.txt")"
for run in $(seq 1 "$runs"); do
    # Alternate which goes first, so that neither always meets the machine as the other left it.
    if [ -z "$par" ]; then
        Medir tecluma
    elif ((run % 2)); then
        Medir tecluma; Medir par
    else
        Medir par; Medir tecluma
    fi
    MedirReferencia
done

Mediana() { tr ' ' '\n' | { grep . || true; } | sort -n | awk '{a[NR]=$1} END {if (NR==0) print "-"; else if (NR%2) print a[(NR+1)/2]; else printf "%.3f\n", (a[NR/2]+a[NR/2+1])/2}'; }
Suma() { tr ' ' '\n' | awk '{s+=$1} END {print s+0}'; }
M() { Mediana <<< "${cifras[$1,$2]:-}"; }
Fila() {
    local nombre="$1" clave="$2" t p
    t=$(M tecluma "$clave")
    if [ -n "$par" ]; then
        p=$(M par "$clave")
        awk -v n="$nombre" -v t="$t" -v p="$p" \
            'BEGIN {r = (p + 0 > 0 && t != "-") ? sprintf("%.2f", t / p) : "-"; printf "%-52s %10s %10s %7s\n", n, t, p, r}'
    else
        printf '%-52s %10s\n' "$nombre" "$t"
    fi
}
cpu=$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)
printf 'date: %s; machine: %s, %s cores, %s\n' "$(date -u '+%Y-%m-%d %H:%M UTC')" "$cpu" "$(grep -c '^processor' /proc/cpuinfo)" "$(uname -r)"
printf 'runs: %s, alternating (medians); latency %s trials a run; %s keys 30 ms apart for CPU per key\n' "$runs" "$nLatencia" "$nCpu"
printf 'session bus: %s; locale: %s; sound: %s; programs on cores: %s\n' "${pidBus:+yes}" "$idioma" "$sonido" "${NUCLEO_PROGRAMA:-any}"
if [ -n "$par" ]; then
    printf '%-52s %10s %10s %7s\n' figure Tecluma TIPP10 ratio
else
    printf '%-52s %10s\n' figure Tecluma
fi
Fila "exec to first window mapped (ms)" primera
Fila "exec to main window mapped (ms)" principal
Fila "resident memory 3 s after the main window (MiB)" rss
Fila "threads 3 s after the main window" hilos
Fila "CPU in 10 idle seconds, lesson open (ms)" inactivo
Fila "CPU per keystroke (ms)" tecla
Fila "keystroke to changed writing zone, median (ms)" latMed
Fila "keystroke to changed writing zone, p95 (ms)" latP95
Fila "resident memory after typing (MiB)" rssFin
total=$((runs * nLatencia))
printf 'latency trials that changed nothing in the zone: Tecluma %s of %s' "$(Suma <<< "${cifras[tecluma,sinCambio]:-}")" "$total"
[ -n "$par" ] && printf ', TIPP10 %s of %s' "$(Suma <<< "${cifras[par,sinCambio]:-}")" "$total"
printf '\nlatency trials without 150 ms of quiet first (3 s wait): Tecluma %s' "$(Suma <<< "${cifras[tecluma,sinCalma]:-}")"
[ -n "$par" ] && printf ', TIPP10 %s' "$(Suma <<< "${cifras[par,sinCalma]:-}")"
printf '\n'
ref=$(M referencia tecla)
awk -v r="$ref" -v t="$(M tecluma tecla)" 'BEGIN {printf "CPU per keystroke of a bare Qt Widgets program with three windows, same keys: %s ms (Tecluma %.2fx)\n", r, (r > 0 ? t / r : 0)}'
printf '  that program: exec to first window mapped %s ms; 2 s after its windows %s MiB resident, %s threads\n' \
    "$(M referencia primera)" "$(M referencia rss)" "$(M referencia hilos)"
# Each thread's median share of the CPU per keystroke.
for q in tecluma par referencia; do
    [ -s "$tmp/hilos-$q.txt" ] || continue
    case $q in tecluma) n=Tecluma ;; par) n=TIPP10 ;; *) n="bare Qt" ;; esac
    printf 'CPU per keystroke by thread, %s:' "$n"
    awk '{v[$1] = v[$1] " " $2} END {for (h in v) print h, v[h]}' "$tmp/hilos-$q.txt" | while read -r h valores; do
        printf ' %s %s' "$h" "$(Mediana <<< "$valores")"
    done
    printf ' ms\n'
done
exit
}
