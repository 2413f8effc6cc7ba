#!/usr/bin/env bash
# Sets up, builds the translator and the caller, and translates a model
# through the caller, showing the log. The run takes place in out/ of the
# project; the description is written beside the output path. The usage is
# below; --help or -h prints it.
set -euo pipefail
here="$PWD"
root="$(cd "$(dirname "$0")/.." && pwd)"
me="$(basename "$0")"

if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
    cat <<EOF
usage: $me [MODEL] [TRANSLATOR OPTIONS...]
Sets up, builds the translator and the caller, and translates MODEL through
the caller in out/ of the project, showing the translator's log; its last
line says where the description is. MODEL is an absolute path or a path from
the folder the script is run in (or, failing that, from the project root);
it is examples/gearbox.asm when the first argument is missing or is an
option. The options go to the translator, for example -attribLevel All.
EOF
    exit 0
fi

model=examples/gearbox.asm
if [ $# -gt 0 ] && [ "${1:0:1}" != "-" ]; then
    model="$1"
    shift
fi
# Run from the project root, both places are one: it is named once.
candidates=("$model")
case "$model" in
    /*) ;;
    *)
        candidates=("$here/$model")
        if [ "$(realpath -m -- "$root/$model")" != "$(realpath -m -- "$here/$model")" ]; then
            candidates+=("$root/$model")
        fi
        ;;
esac
modelPath=""
for candidate in "${candidates[@]}"; do
    if [ -f "$candidate" ]; then
        modelPath="$candidate"
        break
    fi
done
if [ -z "$modelPath" ]; then
    # An absolute model is the only place looked: naming it again tells nothing.
    looked=" (looked for ${candidates[*]})"
    if [ "${candidates[*]}" = "$model" ]; then
        looked=""
    fi
    echo "$me: no model file $model$looked" >&2
    exit 2
fi

# The translator takes the last "-o"; its description is that path less its
# last four characters (all of it when shorter), plus ".xml".
name="$(basename "${modelPath%.*}")"
output="$name.stp"
for ((i = 1; i < $#; ++i)); do
    if [ "${!i}" = "-o" ]; then
        i=$((i + 1))
        output="${!i}"
    fi
done
description="${output:0:$((${#output} >= 4 ? ${#output} - 4 : ${#output}))}.xml"
case "$description" in
    /*) ;;
    *) description="$root/out/$description" ;;
esac
shown="${description#"$here"/}"

cd "$root"
scripts/setup.sh
scripts/build.sh NimbusQuellbridge nimbus-caller
mkdir -p out
cd out
rm -f "$description"
status=0
../build/tools/nimbus-caller ../build/NimbusQuellbridge \
    -i "$modelPath" -o "$name.stp" -e ../examples/creo/parametric.exe -p /opt/creo \
    -appVersion 4.6.6.27031 "$@" || status=$?
if [ -f "$description" ]; then
    echo "description: $shown" >&2
else
    echo "description: none written (it would be $shown)" >&2
fi
exit "$status"
