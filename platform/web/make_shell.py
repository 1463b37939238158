#!/usr/bin/env python3
"""The page's template with Liberation Sans embedded (the Latin and Cyrillic
letters the panel writes in its languages, subset and compressed: a text is
laid out as measured, not in a fallback font the engine picks by language) and the program's
pictures as data addresses, for the browser to decode.
usage: make_shell.py template output regular.ttf bold.ttf NAME=picture..."""
import base64
import io
import json
import mimetypes
import sys

from fontTools import subset

template, output, regular, bold = sys.argv[1:5]
pictures = dict(argument.split("=", 1) for argument in sys.argv[5:])
# The Ukrainian alphabet's Cyrillic letters besides the Latin ones.
UNICODES = ("U+0020-007E,U+00A0-017F,U+0404,U+0406-0407,U+0410-044F,U+0454,U+0456-0457,U+0490-0491,"
            "U+2013,U+2212")


def woff2(path):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    # Without the glyphs' hinting programs, which browsers' own light hinting
    # does not run: a third of the size, room for the Cyrillic letters.
    options.hinting = False
    font = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
    subsetter.subset(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return base64.b64encode(out.getvalue()).decode("ascii")


faces = []
for path, weight in ((regular, "normal"), (bold, "bold")):
    data = woff2(path)
    faces.append('@font-face { font-family: "Liberation Sans"; font-weight: %s; '
                 'src: url(data:font/woff2;base64,%s) format("woff2"); }' % (weight, data))
addresses = {}
for name, path in pictures.items():
    mime = mimetypes.guess_type(path)[0]
    with open(path, "rb") as f:
        addresses[name] = "data:%s;base64,%s" % (mime, base64.b64encode(f.read()).decode("ascii"))
with open(template, encoding="utf-8") as f:
    page = f.read().replace("@@FONTS@@", "\n".join(faces)).replace("@@PICTURES@@", json.dumps(addresses))
with open(output, "w", encoding="utf-8") as f:
    f.write(page)
