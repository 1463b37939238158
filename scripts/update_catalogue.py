#!/usr/bin/python3
"""Gathers every text marked in the sources (text::tr, trc, trn,
marked), the page's own (kvText in its scripts; in its template also the
title and the elements marked data-kv-text, whose text is the Czech; marked
in the maker of its folder, the web app manifest's) and the
Czech texts of the desktop entry and the AppStream data (assets/*.in) into
po/kinovra.pot and merges it into each language's po/<code>.po, so that
translators see what is new (untranslated) or changed (fuzzy).

usage: scripts/update_catalogue.py [--check]
  --check  change nothing; exit 1 if po/kinovra.pot does not hold exactly
           the texts the sources and the page mark and the two templates hold"""

import html.parser
import pathlib
import re
import subprocess
import sys
import tempfile

import polib

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "text"))
from compile_catalogue import OWN_NAME  # noqa: E402
PO = ROOT / "po"
SOURCE_FOLDERS = ["model", "view", "ui", "shell", "platform", "text"]
# The build makes the installed files from these with msgfmt.
DESKTOP_ENTRY = "assets/org.kinovra.Kinovra.desktop.in"
APPSTREAM_DATA = "assets/org.kinovra.Kinovra.metainfo.xml.in"
# The page's own texts, shown before and beside the program: make_site.py
# gives the page their translations.
PAGE_SCRIPT = "platform/web/page.js"
PAGE_TEMPLATE = "platform/web/shell.html"
PAGE_MAKER = "platform/web/make_site.py"
RECORDING_MAKER = "scripts/wave_chunks.py"
# A text with a {name} in it is a pattern that text::format fills; msgfmt
# then checks that each translation names the same values.
PATTERN = re.compile(r"\{[a-z_]+\}")
# The toolkit's own placeholders, %1 and on, which QString::arg fills.
QT_PATTERN = re.compile(r"%[1-9]")


def sources():
    return sorted(str(p.relative_to(ROOT)) for folder in SOURCE_FOLDERS
                  for p in (ROOT / folder).rglob("*") if p.suffix in (".cpp", ".h"))


def extract(*arguments):
    with tempfile.NamedTemporaryFile(suffix=".pot") as out:
        subprocess.run(["xgettext", "--from-code=UTF-8", "--add-location=file", "--sort-by-file", "--force-po",
                        "--package-name=Kinovra", "--add-comments=TRANSLATORS:", "-o", out.name, *arguments],
                       cwd=ROOT, check=True)
        return polib.pofile(out.name)


class PageTexts(html.parser.HTMLParser):
    """The template's title, its elements marked data-kv-text (their text
    is the Czech) and its scripts."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.texts, self.scripts, self.open = [], [], []

    def handle_starttag(self, tag, attrs):
        if tag == "title" or "data-kv-text" in dict(attrs) or tag == "script":
            self.open.append([tag, ""])

    def handle_endtag(self, tag):
        if self.open and self.open[-1][0] == tag:
            tag, text = self.open.pop()
            (self.scripts if tag == "script" else self.texts).append(text if tag == "script" else text.strip())

    def handle_data(self, data):
        if self.open:
            self.open[-1][1] += data


def page_texts():
    parser = PageTexts()
    parser.feed((ROOT / PAGE_TEMPLATE).read_text(encoding="utf-8"))
    with tempfile.NamedTemporaryFile("w", suffix=".js", encoding="utf-8") as scripts:
        scripts.write("\n".join(parser.scripts))
        scripts.flush()
        pot = extract("--language=JavaScript", "--keyword=", "--keyword=kvText", PAGE_SCRIPT, scripts.name)
    for entry in pot:
        entry.occurrences = [(PAGE_SCRIPT if f == PAGE_SCRIPT else PAGE_TEMPLATE, n) for f, n in entry.occurrences]
    for entry in extract("--language=Python", "--keyword=", "--keyword=marked", PAGE_MAKER, RECORDING_MAKER):
        same = pot.find(entry.msgid)
        if same:
            same.occurrences += entry.occurrences
        else:
            pot.append(entry)
    for text in parser.texts:
        same = pot.find(text)
        if same and (PAGE_TEMPLATE, "") not in same.occurrences:
            same.occurrences.append((PAGE_TEMPLATE, ""))
        elif not same:
            pot.append(polib.POEntry(msgid=text, msgstr="", occurrences=[(PAGE_TEMPLATE, "")]))
    return pot


def template():
    pot = extract("--language=C++", "--keyword=", "--keyword=tr", "--keyword=trc:1c,2", "--keyword=trn:1,2",
                  "--keyword=marked", "--keyword=markedc:1c,2", *sources())
    # The program's name is no key: it reads the same in every language. The
    # AppStream data goes by the ITS rules AppStream gives gettext
    # (/usr/share/gettext/its, found by the file's name), which leave out what
    # is marked translate="no"; gettext's older ones of its own would not.
    assets = [page_texts(), extract("--language=Desktop", "--keyword=", "--keyword=GenericName", "--keyword=Comment",
                      "--keyword=Keywords", DESKTOP_ENTRY),
              extract(APPSTREAM_DATA)]
    # After the sources' texts, so that their order in the PO files stays.
    for entry in (e for asset in assets for e in asset):
        same = pot.find(entry.msgid, msgctxt=entry.msgctxt)
        if same:
            same.occurrences += [o for o in entry.occurrences if o not in same.occurrences]
        else:
            pot.append(entry)
    # Not in the sources: the build takes it for the list of languages.
    pot.append(polib.POEntry(msgctxt=OWN_NAME[0], msgid=OWN_NAME[1], msgstr="",
                             comment="TRANSLATORS: the name of your language in your language, as the list of languages shows it"))
    for entry in pot:
        if PATTERN.search(entry.msgid) and "python-brace-format" not in entry.flags:
            entry.flags.append("python-brace-format")
        if QT_PATTERN.search(entry.msgid) and "qt-format" not in entry.flags:
            entry.flags.append("qt-format")
    pot.header = "The texts of Kinovra, in Czech, the source language: what po/<code>.po translates."
    pot.metadata["Content-Type"] = "text/plain; charset=UTF-8"
    return pot


def keys(po):
    return {(e.msgctxt, e.msgid, e.msgid_plural) for e in po if not e.obsolete}


def main():
    pot = template()
    path = PO / "kinovra.pot"
    if "--check" in sys.argv[1:]:
        have = keys(polib.pofile(str(path)))
        want = keys(pot)
        for kind, diff in (("not in po/kinovra.pot", want - have), ("no longer in the sources", have - want)):
            for ctx, msgid, _ in sorted(diff, key=str):
                print(f"{kind}: {ctx + ' | ' if ctx else ''}{msgid}")
        sys.exit(0 if have == want else 1)
    pot.wrapwidth = 0
    pot.save(str(path))
    for line in (PO / "LINGUAS").read_text(encoding="utf-8").split("\n"):
        for code in line.split("#")[0].split():
            subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--no-wrap",
                            str(PO / f"{code}.po"), str(path)], check=True)


if __name__ == "__main__":
    main()
