#!/usr/bin/env bash
# Sets up, builds and translates a bundled example model through the caller,
# showing the log. The description is written beside the output path, in out/.
# Usage: scripts/translate-example.sh [MODEL] [extra translator options]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh
model="${1:-examples/gearbox.asm}"
shift || true
name="$(basename "${model%.*}")"
mkdir -p out
cd out
rm -f "$name.xml"
status=0
../build/tools/nimbus-caller ../build/NimbusQuellbridge \
    -i "../$model" -o "$name.stp" -e ../examples/creo/parametric.exe -p /opt/creo \
    -appVersion 4.6.6.27031 "$@" || status=$?
if [ -f "$name.xml" ]; then
    echo "description: out/$name.xml" >&2
fi
exit "$status"
