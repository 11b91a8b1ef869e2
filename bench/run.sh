#!/usr/bin/env bash
# Start-up of a large plant, each figure in a fresh process, paired in one run:
#   raw read of the lab-number files, their load, werk up to the filled main window, the list
#   fill and sort. Two plant shapes: the generated plant (bench_ErzeugeWerk) and one cloned from
#   the demo's lab numbers, each padded with extra result keys to about 12 KB
#   (bench_ErzeugeDemoWerk). Prints, per shape, the median of each figure, its ratio to the raw
#   read of the same round and the peak memory against the bytes of the files.
#
#   bench/run.sh [build folder] [number of lab numbers] [rounds]
set -euo pipefail

build=$(realpath "${1:-build}")
anzahl=${2:-20000}
runden=${3:-5}
quelle=$(cd "$(dirname "$0")/.." && pwd)
werkId=240312081530
formen="erzeugt demo"

# A virtual display where needed, the work folder `arbeit` and the profile of the runs in it.
source "$quelle/bench/umgebung.sh"

install="$arbeit/install"
mkdir -p "$install"
cp -a "$quelle/sysdata" "$install/#systemdaten"
for form in $formen; do
  daten="$arbeit/daten-$form"
  cp -a "$quelle/demo" "$daten"
  rm -f "$daten/#daten/#labornummern/"*
  if [ "$form" = erzeugt ]; then
    "$build/bench/bench_ErzeugeWerk" "$daten" "$install/#systemdaten" "$werkId" "$anzahl"
  else
    "$build/bench/bench_ErzeugeDemoWerk" "$quelle/demo/#daten/#labornummern" "$daten" "$werkId" "$anzahl"
  fi
  cat "$daten/#daten/#labornummern/"*.labnr | wc -c >"$arbeit/bytes-$form"
done

# One run: wall seconds and peak KiB of the process, what it printed kept in $arbeit/out.
messe() {
  local name=$1
  shift
  /usr/bin/time -f "%e %M" -o "$arbeit/time" "$@" >"$arbeit/out" 2>&1 || {
    cat "$arbeit/out" >&2
    return 1
  }
  read -r sek kib <"$arbeit/time"
  echo "$name $sek $kib" >>"$arbeit/figures-$form"
  sed "s/^/$name: /" "$arbeit/out" >>"$arbeit/printed-$form"
}

for ((r = 1; r <= runden; r++)); do
  for form in $formen; do
    daten="$arbeit/daten-$form"
    # Warm the page cache: every figure reads from memory.
    cat "$daten/#daten/#labornummern/"* >/dev/null
    printf '%s\r\n' "$daten" >"$install/datenpfad.txt"
    werkDatei="$daten/#daten/#werke/#$werkId.werk"
    messe lesen "$build/bench/bench_LeseBytes" "$daten" "$werkId"
    messe laden "$build/bench/bench_LadeLaborNummern" "$daten" "$install/#systemdaten" "$werkId"
    messe werk "$build/bench/bench_WerkStart" "$install" "$werkDatei"
    messe liste env QT_QPA_PLATFORM=offscreen "$build/bench/bench_LaborNrListeFuellen" "$daten" \
      "$install/#systemdaten" "$werkId"
  done
done

for form in $formen; do
  bytes=$(cat "$arbeit/bytes-$form")
  echo
  case $form in
    erzeugt) titel="erzeugtes Werk (bench_ErzeugeWerk)" ;;
    demo) titel="aus der Demo geklont, je etwa 12 KB (bench_ErzeugeDemoWerk)" ;;
  esac
  echo "== $titel"
  echo "Labornummern: $anzahl, Dateien zusammen $bytes Bytes, $runden Runden (Median; Verhältnis je Runde zum Lesen)"
  awk -v bytes="$bytes" '
    function median(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { n[$1]++; runde = n[$1]; sek[$1, runde] = $2; kib[$1, runde] = $3 }
    END {
      split("lesen laden werk liste", namen, " ")
      for (k = 1; k <= 4; k++) {
        name = namen[k]; delete s; delete q; delete m
        for (i = 1; i <= n[name]; i++) { s[i] = sek[name, i]; q[i] = sek[name, i] / (sek["lesen", i] > 0 ? sek["lesen", i] : 0.001); m[i] = kib[name, i] }
        printf "%-6s %7.3f s  Verhältnis %6.2f  Spitze %7.1f MiB (%.2f x Dateibytes)\n", name, median(s, n[name]), median(q, n[name]), median(m, n[name]) / 1024, median(m, n[name]) * 1024 / bytes
      }
    }' "$arbeit/figures-$form"
  echo "Aus den Läufen (letzte Runde):"
  grep -E "Laden:|Start bis|Sperre frei|Beenden gesamt|Fuellen:|Sortieren langsamste|Blaettern" "$arbeit/printed-$form" | tail -n 7
done
