#!/usr/bin/env bash
# What one huge line (a damaged file, a runaway script) costs the start of the programs that read
# it: the lab-number index and the report index in werk, the material list in sortel. Round by
# round, each in a fresh process: the raw read of that many bytes, then each program started on
# the demo plant as it is and on the same plant with the line in one of its files. Prints the
# median of each figure and of what the line adds, against the raw read of the same round.
#
#   bench/lange_zeile.sh [build folder] [megabytes of the line] [rounds]
set -euo pipefail

build=$(realpath "${1:-build}")
megabytes=${2:-100}
runden=${3:-5}
quelle=$(cd "$(dirname "$0")/.." && pwd)
werkId=240312081530

# A virtual display where needed, the work folder `arbeit` and the profile of the runs in it.
source "$quelle/bench/umgebung.sh"

# One installation with its data folder per case; the line goes in after the first line of one
# file, where a damaged copy would put it.
richte_ein() {
  local fall=$1 datei=$2
  mkdir -p "$arbeit/$fall"
  cp -a "$quelle/sysdata" "$arbeit/$fall/#systemdaten"
  cp -a "$quelle/demo" "$arbeit/$fall/daten"
  printf '%s\r\n' "$arbeit/$fall/daten" >"$arbeit/$fall/datenpfad.txt"
  [ -n "$datei" ] || return 0
  local pfad="$arbeit/$fall/daten/$datei"
  {
    head -n 1 "$pfad"
    head -c $((megabytes * 1024 * 1024)) /dev/zero | tr '\0' 'a'
    printf '\r\n'
    tail -n +2 "$pfad"
  } >"$pfad.neu"
  mv "$pfad.neu" "$pfad"
}
richte_ein basis ""
richte_ein labnr "#daten/#labornummern/#$werkId.werkLabnrs"
richte_ein zeugnis "#daten/#werke/#$werkId.werkzeugn"
richte_ein material "#daten/#materialien/#$werkId.werkSortels"
lang="$arbeit/labnr/daten/#daten/#labornummern/#$werkId.werkLabnrs"
# Warm the page cache: every figure reads from memory.
cat "$arbeit"/*/daten/#daten/*/* >/dev/null

# One run: wall, user and system seconds of the process, and the start it printed itself (ms).
messe() {
  local name=$1
  shift
  /usr/bin/time -f "%e %U %S" -o "$arbeit/time" "$@" >"$arbeit/out" 2>&1 || {
    cat "$arbeit/out" >&2
    return 1
  }
  read -r wand user sys <"$arbeit/time"
  local start
  start=$(sed -nE 's/^(Lesen|Start bis [A-Za-z]+): ([0-9.]+) ms$/\2/p' "$arbeit/out" | head -n 1)
  echo "$name $wand $(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }') ${start:-0}" >>"$arbeit/figures"
  sed "s/^/$name: /" "$arbeit/out" >>"$arbeit/printed"
}

werk() { messe "$1" "$build/bench/bench_WerkStart" "$arbeit/$2" "$arbeit/$2/daten/#daten/#werke/#$werkId.werk"; }
sortel() { messe "$1" "$build/bench/bench_SortelStart" "$arbeit/$2" "$werkId"; }

for ((r = 1; r <= runden; r++)); do
  messe lesen "$build/bench/bench_LeseDatei" "$lang"
  werk werk "basis"
  werk werk+labnr "labnr"
  werk werk+zeugnis "zeugnis"
  sortel sortel "basis"
  sortel sortel+liste "material"
done

echo
echo "Eine Zeile von $megabytes MiB, $runden Runden (Median; Zuwachs und Verhältnis je Runde gegen dieselbe Runde)"
echo "  Start: bis Hauptfenster / Materialliste, im Programm gemessen; Prozess: Wand- und CPU-Zeit von außen"
awk -v runden="$runden" '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  function teiler(x) { return x > 0 ? x : 0.001 }
  { n[$1]++; r = n[$1]; wand[$1, r] = $2; cpu[$1, r] = $3; start[$1, r] = $4 / 1000 }
  END {
    printf "%-15s %9s %9s %9s\n", "", "Start s", "Wand s", "CPU s"
    split("lesen werk werk+labnr werk+zeugnis sortel sortel+liste", namen, " ")
    for (k = 1; k <= 6; k++) {
      name = namen[k]; delete s; delete w; delete c
      for (i = 1; i <= n[name]; i++) { s[i] = start[name, i]; w[i] = wand[name, i]; c[i] = cpu[name, i] }
      printf "%-15s %9.3f %9.3f %9.3f\n", name, median(s, n[name]), median(w, n[name]), median(c, n[name])
    }
    print ""
    printf "%-15s %9s %9s %9s   %s\n", "die Zeile kostet", "Start s", "Wand s", "CPU s", "Verhältnis zum Lesen (Start, Wand, CPU)"
    split("werk+labnr:werk werk+zeugnis:werk sortel+liste:sortel", paare, " ")
    for (k = 1; k <= 3; k++) {
      split(paare[k], p, ":"); mit = p[1]; ohne = p[2]
      delete ds; delete dw; delete dc; delete qs; delete qw; delete qc
      for (i = 1; i <= n[mit]; i++) {
        ds[i] = start[mit, i] - start[ohne, i]; dw[i] = wand[mit, i] - wand[ohne, i]; dc[i] = cpu[mit, i] - cpu[ohne, i]
        qs[i] = ds[i] / teiler(start["lesen", i]); qw[i] = dw[i] / teiler(wand["lesen", i]); qc[i] = dc[i] / teiler(cpu["lesen", i])
      }
      m = n[mit]
      printf "%-15s %9.3f %9.3f %9.3f   %5.2f %5.2f %5.2f\n", mit, median(ds, m), median(dw, m), median(dc, m), median(qs, m), median(qw, m), median(qc, m)
    }
  }' "$arbeit/figures"
echo
echo "Aus den Läufen (letzte Runde):"
grep -E "Meldungen:" "$arbeit/printed" | tail -n 5
