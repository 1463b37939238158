#!/usr/bin/env python3
"""The page's folder: the page as one file, its icons and the fonts' licence;
a web app manifest per language of po/LINGUAS (its name and description
translated, the icons in the sizes browsers ask for; the page links the one
of its language) and the service worker that keeps the page for offline
use, named after what it keeps and with each kept file's digest. Into the page go its script and
its WebAssembly: the latter as text that is no script, decoded before the
script starts, so that the browser does not parse it as script while it
reads the page (the first frame comes sooner, bench/README.md). Into it go
also the translations of its own texts (kvText's, those marked in the
template) from the catalogue, and the line for a browser without scripts in
every language, as it cannot know which.
Beside the page go the recordings given after the worker (the commentary in
the languages other than Czech), which the worker keeps once fetched.
usage: make_site.py site page.html LICENSE icon.png icon-180.png icon-192.png icon-512.png sw.js [recording.mp3…]"""
import base64
import hashlib
import html as markup
import json
import os
import pathlib
import re
import shutil
import sys

import polib

PO = pathlib.Path(__file__).resolve().parent.parent.parent / "po"
# The page's own texts are those the catalogue found in these; the
# manifests' in this script.
PAGE_FILES = {"platform/web/page.js", "platform/web/shell.html"}
MANIFEST_FILE = "platform/web/make_site.py"


def marked(czech):
    """A Czech text of this script for the catalogue (scripts/update_catalogue.py)."""
    return czech


def translations():
    """For each language of po/LINGUAS, Czech first: its translations of the
    page's texts and of the manifest's, Czech text: translation."""
    codes = [w for line in (PO / "LINGUAS").read_text(encoding="utf-8").split("\n") for w in line.split("#")[0].split()]
    page_texts, manifest_texts = {}, {}
    for code in codes:
        page_texts[code], manifest_texts[code] = {}, {}
        for e in polib.pofile(str(PO / f"{code}.po")):
            if (e.obsolete or "fuzzy" in e.flags or e.msgctxt is not None or e.msgid_plural or not e.msgstr
                    or e.msgstr == e.msgid):
                continue
            files = {f for f, _ in e.occurrences}
            if files & PAGE_FILES:
                page_texts[code][e.msgid] = e.msgstr
            if MANIFEST_FILE in files:
                manifest_texts[code][e.msgid] = e.msgstr
    return page_texts, manifest_texts


site, page, licence, icon, icon180, icon192, icon512, worker = sys.argv[1:9]
recordings = {os.path.basename(path): path for path in sys.argv[9:]}
os.makedirs(site, exist_ok=True)
stem = os.path.splitext(page)[0]
with open(page, encoding="utf-8") as f:
    html = f.read()
with open(stem + ".js", encoding="utf-8") as f:
    script = f.read()
with open(stem + ".wasm", "rb") as f:
    wasm = base64.b64encode(f.read()).decode("ascii")
page_texts, manifest_texts = translations()
# Each Czech text once, the translations by its place (0: as in Czech).
czech_texts = sorted({text for texts in page_texts.values() for text in texts})
in_order = {"cs": czech_texts, **{code: [texts.get(text, 0) for text in czech_texts]
                                  for code, texts in page_texts.items() if code != "cs"}}
html = html.replace("@@TEXTS@@", json.dumps(in_order, ensure_ascii=False, separators=(",", ":")).replace("</", "<\\/"))
noscript = re.search(r"<noscript>(<p[^>]*)>([^<]*)</p></noscript>", html)
if not noscript:
    sys.exit(f"make_site.py: no <noscript><p>…</p></noscript> in {page}")
czech = markup.unescape(noscript.group(2))
lines, said = [f"{noscript.group(1)}>{noscript.group(2)}</p>"], {czech}
for code, texts in page_texts.items():
    line = texts.get(czech)
    if line and line not in said:
        lines.append(f'{noscript.group(1).replace(" data-kv-text", "")} lang="{code}">{markup.escape(line, quote=False)}</p>')
        said.add(line)
html = html[:noscript.start()] + "<noscript>" + "".join(lines) + "</noscript>" + html[noscript.end():]
loader = re.search(r'<script[^>]*src="[^"]*\.js"[^>]*></script>', html)
if not loader:
    sys.exit(f"make_site.py: no script element in {page}")
inline = ('<script type="application/octet-stream" id="kinovra-wasm">' + wasm + "</script>\n"
          "<script>Module.wasmBinary = (function (text) { var bytes = atob(text), out = new Uint8Array(bytes.length);"
          " for (var i = 0; i < bytes.length; ++i) out[i] = bytes.charCodeAt(i); return out; })"
          "(document.getElementById('kinovra-wasm').textContent);</script>\n"
          "<script>" + script.replace("</script", "<\\/script") + "</script>")
icons = {"icon.png": icon, "icon-180.png": icon180, "icon-192.png": icon192, "icon-512.png": icon512}
for name, source in {"LICENSE-fonts.txt": licence, **icons, **recordings}.items():
    shutil.copyfile(source, os.path.join(site, name))

# One per language, the same app (its id) whichever the page links; it
# starts in the language it was installed in.
TITLE = marked("Kinovra — Skládání pohybů")
DESCRIPTION = marked("Interaktivní ukázka skládání dvou rovnoměrně zrychlených pohybů")
manifests = []
for code, texts in manifest_texts.items():
    manifest = {
        "id": "./index.html",
        "name": texts.get(TITLE, TITLE),
        "short_name": "Kinovra",
        "description": texts.get(DESCRIPTION, DESCRIPTION),
        "lang": code,
        "start_url": "./index.html?lang=" + code,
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
    # The page's template names these (shell.html).
    manifests.append("manifest.webmanifest" if code == "cs" else f"manifest.{code}.webmanifest")
    with open(os.path.join(site, manifests[-1]), "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, separators=(",", ":"))

# The worker keeps each file with its digest, which the browser checks as it
# fetches it; "./" is the page again. Its cache is named after the worker
# and all of them, so that any change is a new cache; the page knows that
# name too (@@VERSION@@ in the page outside its program).
kept = ["index.html", *manifests, *icons]
with open(worker, encoding="utf-8") as f:
    template = f.read()
before, after = html[:loader.start()], html[loader.end():]
digest = hashlib.sha256(template.encode("utf-8"))
digest.update((before + inline + after).encode("utf-8"))
for name in kept[1:] + sorted(recordings):
    with open(os.path.join(site, name), "rb") as f:
        digest.update(f.read())
version = digest.hexdigest()[:16]
with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
    f.write(before.replace("@@VERSION@@", version) + inline + after.replace("@@VERSION@@", version))
def integrity_of(names):
    digests = {}
    for name in names:
        with open(os.path.join(site, name), "rb") as f:
            digests[name] = "sha256-" + base64.b64encode(hashlib.sha256(f.read()).digest()).decode("ascii")
    return digests


integrity = integrity_of(kept)
# Without its comments, which the browser has no use for.
worker_lines = [line for line in template.split("\n") if not line.lstrip().startswith("//")]
script = ("\n".join(worker_lines).replace("@@VERSION@@", version).replace("@@FILES@@", json.dumps(integrity))
          .replace("@@RECORDINGS@@", json.dumps(integrity_of(sorted(recordings)))))
with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
    f.write(script)
