#!/usr/bin/env bash
# Fuzzes the stand-in's model-file reader with libFuzzer for SECONDS (default
# 600), starting from the model files of examples/ and tests/fixtures/. The
# corpus it grows stays in the work folder for the next run; an input that
# breaks the reader is saved in WORK/findings/ and fails the script.
# Usage: scripts/fuzz-model-reader.sh [SECONDS] [FUZZER] [WORK]
#   FUZZER defaults to build/fuzz/model_reader_fuzz (set up and built first),
#   WORK to build/fuzz-run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-600}"
fuzzer="${2:-}"
work="${3:-build/fuzz-run}"
if [ -z "$fuzzer" ]; then
    scripts/setup.sh
    scripts/build.sh
    fuzzer=build/fuzz/model_reader_fuzz
fi
if [ ! -x "$fuzzer" ]; then
    echo "no fuzz target at $fuzzer: it is built only when clang with libFuzzer is installed" >&2
    exit 1
fi
mkdir -p "$work/seeds" "$work/corpus" "$work/findings"
find examples tests/fixtures -type f \( -name '*.prt' -o -name '*.asm' -o -name '*.drw' \) -print0 |
    while IFS= read -r -d '' model; do
        cp "$model" "$work/seeds/$(printf '%s' "$model" | tr '/' '_')"
    done
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" "$work/seeds"
