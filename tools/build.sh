#!/usr/bin/env bash
# Configures and builds the project in build/ (two parallel jobs, as on CI). Arguments go to the
# configuration, except a leading --target NAME, which builds only that target.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target=()
if [ "${1:-}" = "--target" ]; then
    target=(--target "$2")
    shift 2
fi
extra=()
if [ "${CI:-}" = "true" ]; then extra+=(-DAIRCOOLER_WERROR=ON); fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" "$@"
cmake --build "$root/build" -j2 "${target[@]}"
