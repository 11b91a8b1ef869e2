# Shared by run.sh and test.sh: installs what the build needs (Debian 12) and configures build/.
set -euo pipefail

KALMORA_PACKAGES=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev
                  locales fonts-dejavu-core)

kalmora_install_packages() {
  local missing=()
  for p in "${KALMORA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installiere: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
  fi
}

# The number tests also run under a German locale.
kalmora_german_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen
  fi
}

# Builds everything, or only the given targets (run.sh: the programs and what they link).
kalmora_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  local ziele=()
  (($#)) && ziele=(--target "$@")
  cmake --build build -j "$(nproc)" "${ziele[@]}"
}

# The screen tests need an X server: a virtual one of our own, ended when the calling script ends.
kalmora_start_xvfb() {
  local nummer
  nummer="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$nummer" 2>/dev/null &
  KALMORA_XVFB_PID=$!
  trap 'kill "$KALMORA_XVFB_PID" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    [ -s "$nummer" ] && break
    sleep 0.1
  done
  if [ ! -s "$nummer" ]; then
    echo "Xvfb startet nicht" >&2
    rm -f "$nummer"
    return 1
  fi
  export DISPLAY=":$(tr -d '[:space:]' <"$nummer")"
  rm -f "$nummer"
}
