# Sourced by the benchmark scripts: a virtual display where none is set (the script starts again
# under it) and a temporary work folder, removed at exit, that also holds the profile of the runs.
# Sets `arbeit`.
if [ -z "${DISPLAY:-}" ] && [ -z "${KALMORA_BENCH_XVFB:-}" ]; then
  export KALMORA_BENCH_XVFB=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"
fi

arbeit=$(mktemp -d /tmp/kalmora-bench.XXXXXX)
trap 'rm -rf "$arbeit"' EXIT
export HOME="$arbeit/home" XDG_CONFIG_HOME="$arbeit/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
