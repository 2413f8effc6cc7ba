#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with --sanitize): every
# target, or only the TARGETs named.
# Usage: scripts/build.sh [--sanitize] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-asan
    flags=(-DNIMBUS_SANITIZE=ON)
    shift
fi
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
# A new tree is made with Ninja; a tree made earlier keeps its generator.
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    flags+=(-G Ninja)
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
