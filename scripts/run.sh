#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINOVRA_TESTS=OFF -DKINOVRA_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec build/kinovra
