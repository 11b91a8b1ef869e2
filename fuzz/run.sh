#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and runs each for a while,
# all at once, on a seed corpus of real files from demo/ and the test data. Fails when a target
# crashes, leaks, trips a sanitizer or a round-trip check.
#   fuzz/run.sh [seconds per target] [target ...]     (default 20 s, every target)
# Findings go to build-fuzz/findings/<target>/, the grown corpus to build-fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true
build=build-fuzz
source scripts/setup.sh
KALMORA_PACKAGES=(clang libfuzzer-14-dev)  # only the fuzz build needs them
kalmora_install_packages
jobs="${KALMORA_FUZZ_JOBS:-8}"

mkdir -p "$build"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DKALMORA_GUI=OFF -DKALMORA_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALMORA_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
  > "$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(sed -n 's/^  \(fuzz_[a-z_]*\):.*/\1/p' fuzz/CMakeLists.txt)
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# Seeds per target: small real files.
seeds() {
  case "$1" in
    fuzz_textfile|fuzz_keyvalue|fuzz_labnr|fuzz_beurteilung) ls demo/\#daten/\#labornummern/*.labnr werk/labnr/testdata/*.labnr ;;
    fuzz_labnr_index) ls demo/\#daten/\#labornummern/*.werkLabnrs ;;
    fuzz_werk) ls demo/\#daten/\#werke/*.werk werk/basis/testdata/plant.werk ;;
    fuzz_material|fuzz_anforderung|fuzz_numbers) ls demo/\#daten/\#materialien/*.material werk/basis/testdata/*.material ;;
    fuzz_vorschriften) ls werk/basis/testdata/vorschriften demo/\#daten/\#vorschriftenkuerzel ;;
    fuzz_adressen) ls demo/\#daten/\#auftraggeberadressen ;;
    fuzz_markup) ls fuzz/seeds/"$1"/* demo/\#daten/\#materialien/*.material ;;
    fuzz_combotexte|fuzz_listen|fuzz_geraeteliste|fuzz_proctor|fuzz_rohdaten) ls fuzz/seeds/"$1"/* ;;
    fuzz_zeugnis) ls demo/\#daten/\#zeugnisse/*.zeugn ;;
    fuzz_zeugnis_index) ls demo/\#daten/\#werke/*.werkzeugn ;;
    fuzz_unterschriften) ls demo/\#daten/\#unterschriftentexte ;;
    fuzz_materialliste) ls demo/\#daten/\#materialien/*.werkSortels demo/\#daten/\#materialien/\#reihenfolge_* ;;
    fuzz_sortel_referenz) ls sysdata/\#basistuerme sysdata/\#nennkornsiebe sysdata/\#katsanfs sysdata/\#sollkurven \
                            sysdata/\#kat_zwischensieb sysdata/\#kat_unterueberpraefix ;;
  esac
}

# One target: its corpus (seeded), its run in its own findings folder.
run_one() {
  local t="$1" corpus="$build/corpus/$1" findings="$build/findings/$1"
  mkdir -p "$corpus" "$findings"
  while read -r f; do [ -n "$f" ] && cp "$f" "$corpus/"; done < <(seeds "$t")
  if (cd "$findings" && "../../$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        "../../corpus/$t" > "../$t.log" 2>&1); then
    echo "fuzz $t: ok"
  else
    echo "fuzz $t: FAILED, see $build/findings/$t.log"
    tail -40 "$build/findings/$t.log"
    touch "$build/findings/FAILED"
  fi
}
export -f run_one seeds
export build seconds
rm -f "$build/findings/FAILED"
mkdir -p "$build/findings"
# At most as many at once as the build uses cores.
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
rm -rf /tmp/kalmora-fuzz-*
[ ! -e "$build/findings/FAILED" ]
