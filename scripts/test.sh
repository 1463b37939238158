#!/usr/bin/env bash
# Sets up, builds and runs every test: in a normal build, the model for arm64
# under qemu-user, the page built with Emscripten (in three browser engines),
# and a build under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINOVRA_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# The model and its view on arm64, cross-built and run under qemu-user.
cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=scripts/aarch64-linux-gnu.cmake -DKINOVRA_MODEL_ONLY=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINOVRA_WERROR=ON >/dev/null
cmake --build build-arm64 -j"$jobs"
(cd build-arm64 && ctest --output-on-failure -j"$jobs")

# The page, built with Emscripten for size: the model's tests under node, the
# page in Chromium, Firefox and WebKit.
export NODE_PATH=/usr/share/nodejs  # Emscripten's tools find their modules here
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DKINOVRA_WERROR=ON >/dev/null
cmake --build build-web -j"$jobs"
(cd build-web && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKINOVRA_SANITIZE=ON -DKINOVRA_BENCH=OFF \
    -DKINOVRA_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs")
