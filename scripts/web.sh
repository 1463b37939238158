#!/usr/bin/env bash
# Sets up and builds the page into build-web/site/ (one folder: open its
# index.html from the file system, or serve it), then serves it on 127.0.0.1.
# usage: scripts/web.sh [build]   (build: only build, do not serve)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web
# Emscripten's own tools run on node and look for their modules here.
export NODE_PATH=/usr/share/nodejs
# Built for size: it travels over school networks.
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build build-web -j"$(nproc)"
echo "The page: $(pwd)/build-web/site/index.html ($(du -sh build-web/site | cut -f1))"
[ "${1:-}" = build ] && exit 0

port=${PORT:-8000}
echo "Serving it at http://127.0.0.1:$port/ (Ctrl+C ends)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
