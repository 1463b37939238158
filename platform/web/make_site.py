#!/usr/bin/env python3
"""The page's folder: the page as one file, its icons and the fonts' licence;
the web app manifest (a Czech name, the icons in the sizes browsers ask for)
and the service worker that keeps the page for offline use, named after what
it keeps and with each kept file's digest. Into the page go its script and
its WebAssembly: the latter as text that is no script, decoded before the
script starts, so that the browser does not parse it as script while it
reads the page (the first frame comes sooner, bench/README.md).
usage: make_site.py site page.html LICENSE icon.png icon-180.png icon-192.png icon-512.png sw.js"""
import base64
import hashlib
import json
import os
import re
import shutil
import sys

site, page, licence, icon, icon180, icon192, icon512, worker = sys.argv[1:9]
os.makedirs(site, exist_ok=True)
stem = os.path.splitext(page)[0]
with open(page, encoding="utf-8") as f:
    html = f.read()
with open(stem + ".js", encoding="utf-8") as f:
    script = f.read()
with open(stem + ".wasm", "rb") as f:
    wasm = base64.b64encode(f.read()).decode("ascii")
loader = re.search(r'<script[^>]*src="[^"]*\.js"[^>]*></script>', html)
if not loader:
    sys.exit(f"make_site.py: no script element in {page}")
inline = ('<script type="application/octet-stream" id="kinovra-wasm">' + wasm + "</script>\n"
          "<script>Module.wasmBinary = (function (text) { var bytes = atob(text), out = new Uint8Array(bytes.length);"
          " for (var i = 0; i < bytes.length; ++i) out[i] = bytes.charCodeAt(i); return out; })"
          "(document.getElementById('kinovra-wasm').textContent);</script>\n"
          "<script>" + script.replace("</script", "<\\/script") + "</script>")
icons = {"icon.png": icon, "icon-180.png": icon180, "icon-192.png": icon192, "icon-512.png": icon512}
for name, source in {"LICENSE-fonts.txt": licence, **icons}.items():
    shutil.copyfile(source, os.path.join(site, name))

manifest = {
    "name": "Kinovra — Skládání pohybů",
    "short_name": "Kinovra",
    "description": "Interaktivní ukázka skládání dvou rovnoměrně zrychlených pohybů",
    "lang": "cs",
    "start_url": "./index.html",
    "scope": "./",
    "display": "fullscreen",
    "orientation": "any",
    "background_color": "#000000",
    "theme_color": "#000000",
    "icons": [
        {"src": "icon-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
        {"src": "icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
    ],
}
with open(os.path.join(site, "manifest.webmanifest"), "w", encoding="utf-8") as f:
    json.dump(manifest, f, ensure_ascii=False, indent=1)

# The worker keeps each file with its digest, which the browser checks as it
# fetches it; "./" is the page again. Its cache is named after the worker
# and all of them, so that any change is a new cache; the page knows that
# name too (@@VERSION@@ in the page outside its program).
kept = ["index.html", "manifest.webmanifest", *icons]
with open(worker, encoding="utf-8") as f:
    template = f.read()
before, after = html[:loader.start()], html[loader.end():]
digest = hashlib.sha256(template.encode("utf-8"))
digest.update((before + inline + after).encode("utf-8"))
for name in kept[1:]:
    with open(os.path.join(site, name), "rb") as f:
        digest.update(f.read())
version = digest.hexdigest()[:16]
with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
    f.write(before.replace("@@VERSION@@", version) + inline + after.replace("@@VERSION@@", version))
integrity = {}
for name in kept:
    with open(os.path.join(site, name), "rb") as f:
        integrity[name] = "sha256-" + base64.b64encode(hashlib.sha256(f.read()).digest()).decode("ascii")
script = template.replace("@@VERSION@@", version).replace("@@FILES@@", json.dumps(integrity))
with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
    f.write(script)
