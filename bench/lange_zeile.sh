#!/usr/bin/env bash
# What one huge line (a damaged file, a runaway script) costs the start of the programs that read
# it: the lab-number index and the report index in werk, the material list in sortel, the client
# address file in kontabu, and "datenpfad.txt" as its first line, which every program reads first
# (werk stands for all four: it refuses such a file as they do). Round by round, each in a fresh
# process: the raw read of the file with the line, then each program started on the demo plant as
# it is and on the same plant with the line in one of its files (werk on "datenpfad.txt": against
# werk refusing one that names a folder that does not exist). Prints the median of each figure
# and of what the line adds, against the raw read of the same round.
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
  local fall=$1 datei=$2 vor=${3:-} nach=${4:-}
  mkdir -p "$arbeit/$fall"
  cp -a "$quelle/sysdata" "$arbeit/$fall/#systemdaten"
  cp -a "$quelle/demo" "$arbeit/$fall/daten"
  printf '%s\r\n' "$arbeit/$fall/daten" >"$arbeit/$fall/datenpfad.txt"
  [ -n "$datei" ] || return 0
  local pfad="$arbeit/$fall/daten/$datei"
  {
    head -n 1 "$pfad"
    printf '%s' "$vor"
    head -c $((megabytes * 1024 * 1024)) /dev/zero | tr '\0' 'a'
    printf '%s\r\n' "$nach"
    tail -n +2 "$pfad"
  } >"$pfad.neu"
  mv "$pfad.neu" "$pfad"
}
richte_ein basis ""
richte_ein labnr "#daten/#labornummern/#$werkId.werkLabnrs"
richte_ein zeugnis "#daten/#werke/#$werkId.werkzeugn"
richte_ein material "#daten/#materialien/#$werkId.werkSortels"
# In the address file the line is an address whose name is the huge part.
richte_ein adressen "#daten/#auftraggeberadressen" "[99|" "|Weg 1|35390|Ort|202401010000N]"
lang="$arbeit/labnr/daten/#daten/#labornummern/#$werkId.werkLabnrs"
langAdressen="$arbeit/adressen/daten/#daten/#auftraggeberadressen"
# "datenpfad.txt" whose first line is the huge one, and one that names no folder: both refused.
richte_ein datenpfad ""
{
  printf '/'
  head -c $((megabytes * 1024 * 1024)) /dev/zero | tr '\0' 'a'
  printf '\r\n'
} >"$arbeit/datenpfad/datenpfad.txt"
richte_ein ohneordner ""
printf '%s\r\n' "$arbeit/ohneordner/gibt-es-nicht" >"$arbeit/ohneordner/datenpfad.txt"
# Warm the page cache: every figure reads from memory.
cat "$arbeit"/*/daten/#daten/*/* "$arbeit"/*/daten/#daten/#auftraggeberadressen "$arbeit"/*/datenpfad.txt >/dev/null

# One run: wall, user and system seconds of the process, its peak memory (KiB), and the start it
# printed itself (ms). With abgelehnt=1 a refused start (exit code 1) is what is measured.
messe() {
  local name=$1
  shift
  local rc=0
  /usr/bin/time -f "%e %U %S %M" -o "$arbeit/time" "$@" >"$arbeit/out" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ] && ! { [ "${abgelehnt:-0}" = 1 ] && [ "$rc" -eq 1 ]; }; then
    cat "$arbeit/out" >&2
    return 1
  fi
  # After a non-zero exit, time puts a line of its own before the figures.
  read -r wand user sys peak < <(tail -n 1 "$arbeit/time")
  local start
  start=$(sed -nE 's/^(Lesen|Start bis [A-Za-z]+): ([0-9.]+) ms$/\2/p' "$arbeit/out" | head -n 1)
  echo "$name $wand $(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }') ${start:-0} $peak" >>"$arbeit/figures"
  sed "s/^/$name: /" "$arbeit/out" >>"$arbeit/printed"
}

werk() { messe "$1" "$build/bench/bench_WerkStart" "$arbeit/$2" "$arbeit/$2/daten/#daten/#werke/#$werkId.werk"; }
sortel() { messe "$1" "$build/bench/bench_SortelStart" "$arbeit/$2" "$werkId"; }
kontabu() { messe "$1" "$build/bench/bench_KontabuStart" "$arbeit/$2"; }

for ((r = 1; r <= runden; r++)); do
  messe lesen "$build/bench/bench_LeseDatei" "$lang"
  messe lesen-adressen "$build/bench/bench_LeseDatei" "$langAdressen"
  messe lesen-datenpfad "$build/bench/bench_LeseDatei" "$arbeit/datenpfad/datenpfad.txt"
  werk werk "basis"
  werk werk+labnr "labnr"
  werk werk+zeugnis "zeugnis"
  sortel sortel "basis"
  sortel sortel+liste "material"
  kontabu kontabu "basis"
  kontabu kontabu+adressen "adressen"
  abgelehnt=1 werk werk-ohne-ordner "ohneordner"
  abgelehnt=1 werk werk+datenpfad "datenpfad"
done

echo
echo "Eine Zeile von $megabytes MiB, $runden Runden (Median; Zuwachs und Verhältnis je Runde gegen dieselbe Runde)"
echo "  Start: bis Hauptfenster / Materialliste / Adressliste, im Programm gemessen; Prozess: Wand- und CPU-Zeit"
echo "  und Spitzenspeicher von außen; werk+datenpfad: bis zur Ablehnung, gegen werk-ohne-ordner"
awk -v runden="$runden" '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  function teiler(x) { return x > 0 ? x : 0.001 }
  { n[$1]++; r = n[$1]; wand[$1, r] = $2; cpu[$1, r] = $3; start[$1, r] = $4 / 1000; peak[$1, r] = $5 / 1024 }
  END {
    printf "%-17s %9s %9s %9s %9s\n", "", "Start s", "Wand s", "CPU s", "Spitze MB"
    k = split("lesen lesen-adressen lesen-datenpfad werk werk+labnr werk+zeugnis sortel sortel+liste kontabu kontabu+adressen werk-ohne-ordner werk+datenpfad", namen, " ")
    for (i = 1; i <= k; i++) {
      name = namen[i]; delete s; delete w; delete c; delete p
      for (j = 1; j <= n[name]; j++) { s[j] = start[name, j]; w[j] = wand[name, j]; c[j] = cpu[name, j]; p[j] = peak[name, j] }
      printf "%-17s %9.3f %9.3f %9.3f %9.0f\n", name, median(s, n[name]), median(w, n[name]), median(c, n[name]), median(p, n[name])
    }
    print ""
    printf "%-17s %9s %9s %9s %9s   %s\n", "die Zeile kostet", "Start s", "Wand s", "CPU s", "Spitze MB", "Verhältnis zum Lesen derselben Bytes (Start, Wand, CPU)"
    k = split("werk+labnr:werk:lesen werk+zeugnis:werk:lesen sortel+liste:sortel:lesen kontabu+adressen:kontabu:lesen-adressen werk+datenpfad:werk-ohne-ordner:lesen-datenpfad", paare, " ")
    for (i = 1; i <= k; i++) {
      split(paare[i], q, ":"); mit = q[1]; ohne = q[2]; lies = q[3]
      delete ds; delete dw; delete dc; delete dp; delete qs; delete qw; delete qc
      for (j = 1; j <= n[mit]; j++) {
        ds[j] = start[mit, j] - start[ohne, j]; dw[j] = wand[mit, j] - wand[ohne, j]; dc[j] = cpu[mit, j] - cpu[ohne, j]
        dp[j] = peak[mit, j] - peak[ohne, j]
        qs[j] = ds[j] / teiler(start[lies, j]); qw[j] = dw[j] / teiler(wand[lies, j]); qc[j] = dc[j] / teiler(cpu[lies, j])
      }
      m = n[mit]
      printf "%-17s %9.3f %9.3f %9.3f %9.0f   %5.2f %5.2f %5.2f\n", mit, median(ds, m), median(dw, m), median(dc, m), median(dp, m), median(qs, m), median(qw, m), median(qc, m)
    }
  }' "$arbeit/figures"
echo
echo "Aus den Läufen (letzte Runde):"
grep -E "Meldungen:" "$arbeit/printed" | tail -n 7
