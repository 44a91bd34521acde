#!/usr/bin/env bash
# Configures and builds fourbar into ./build (after installing what building
# and running need, when it is missing).
# Options given are passed to the configure step, after the defaults.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
# A new folder is made for Ninja, which compiles a target's sources without
# waiting for the libraries it links to be built; one made before keeps its
# generator, as CMake refuses another.
generator=()
[ -f build/CMakeCache.txt ] || generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFOURBAR_BUILD_BENCH=ON "$@"
cmake --build build -j "$(nproc)"
