#!/usr/bin/python3
"""Compiles the catalogue of texts, po/LINGUAS and po/<code>.po, into C++
that a face links, so that no language can go missing at run time; each face
only the texts its own sources use (po/kinovra.pot says where each is used):
the page has no command line, the desktop no page script.

usage: compile_catalogue.py PO_DIR OUTPUT.cpp desktop|page"""

import re
import sys

import polib

MAX_FORMS = 4
CONTEXT_SEPARATOR = "\x04"
# Each language's own name is the translation of this message.
OWN_NAME = ("název jazyka", "Čeština")
# A plural rule is a C expression in n; nothing else may reach the compiler.
PLURAL_RULE = re.compile(r"^\s*nplurals\s*=\s*([1-9])\s*;\s*plural\s*=\s*([n0-9\s()?:%<>=!&|+*/-]+?)\s*;?\s*$")


def fail(message):
    sys.exit(f"compile_catalogue: {message}")


def literal(text):
    """A C++ string literal of UTF-8 text; a control character as an octal
    escape, which no following digit can lengthen past three."""
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif ord(ch) < 0x20 or ord(ch) == 0x7F:
            out.append(f"\\{ord(ch):03o}")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


# Sources only one face has, by the start of their path.
# The recordings' descriptions (scripts/) are written into the recordings,
# on neither face.
NOT_ON = {
    "desktop": ("platform/web/", "scripts/"),
    # The page's script and template take their own texts from make_site.py.
    "page": ("platform/qt/", "assets/", "platform/web/page.js", "platform/web/shell.html",
             "platform/web/make_site.py", "scripts/"),
}


def used_on(po_dir, face):
    """The keys of the texts the face's sources use."""
    used = set()
    for entry in polib.pofile(f"{po_dir}/kinovra.pot"):
        files = [f for f, _ in entry.occurrences]
        if not files or any(not f.startswith(NOT_ON[face]) for f in files):
            used.add((entry.msgctxt + CONTEXT_SEPARATOR if entry.msgctxt is not None else "") + entry.msgid)
    return used


def read_language(po_dir, code, used):
    path = f"{po_dir}/{code}.po"
    try:
        po = polib.pofile(path, check_for_duplicates=True)
    except (OSError, ValueError) as error:
        fail(f"{path}: {error}")
    rule = PLURAL_RULE.match(po.metadata.get("Plural-Forms", ""))
    if not rule:
        fail(f"{path}: no Plural-Forms header of the form 'nplurals=N; plural=EXPRESSION;'")
    forms = int(rule.group(1))
    if forms > MAX_FORMS:
        fail(f"{path}: {forms} plural forms, at most {MAX_FORMS}")
    messages = {}
    own_name = None
    for entry in po:
        if entry.obsolete or "fuzzy" in entry.flags:
            continue
        key = (entry.msgctxt + CONTEXT_SEPARATOR if entry.msgctxt is not None else "") + entry.msgid
        if entry.msgid_plural:
            texts = [entry.msgstr_plural.get(i, "") for i in range(forms)]
        else:
            texts = [entry.msgstr]
        if (entry.msgctxt, entry.msgid) == OWN_NAME:
            own_name = entry.msgstr
        # A text shown as its own key needs no entry: the lookup falls back to
        # the key, so Czech keeps only its plural forms and its name.
        if any(texts) and texts != [entry.msgid] and key in used:
            messages[key] = texts
    if not own_name:
        fail(f"{path}: the language's own name (msgctxt \"{OWN_NAME[0]}\", msgid \"{OWN_NAME[1]}\") is missing")
    return {"code": code, "own_name": own_name, "forms": forms, "rule": rule.group(2), "messages": messages}


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in NOT_ON:
        fail(__doc__)
    po_dir, output, face = sys.argv[1:]
    with open(f"{po_dir}/LINGUAS", encoding="utf-8") as f:
        codes = [w for line in f for w in line.split("#")[0].split()]
    if not codes or codes[0] != "cs":
        fail("LINGUAS must list Czech, the source language, first")
    used = used_on(po_dir, face)
    languages = [read_language(po_dir, code, used) for code in codes]

    lines = ["// Made by text/compile_catalogue.py from po/*.po at build time.",
             '#include "text/catalogue_data.h"', "",
             "#pragma GCC diagnostic ignored \"-Wparentheses\"", "",
             "namespace text::data {", "namespace {"]
    for lang in languages:
        c = lang["code"]
        lines.append(f"constexpr Message {c}Messages[] = {{")
        # Sorted by bytes, as std::string_view compares them.
        for key in sorted(lang["messages"], key=lambda k: k.encode("utf-8")):
            forms = ", ".join(literal(t) for t in lang["messages"][key])
            lines.append(f"    {{{literal(key)}, {{{forms}}}}},")
        lines.append("};")
        lines.append(f"unsigned {c}Plural(unsigned long n) {{ static_cast<void>(n); return static_cast<unsigned>({lang['rule']}); }}")
    lines.append("constexpr LanguageData kLanguages[] = {")
    for lang in languages:
        c = lang["code"]
        lines.append(f"    {{{literal(c)}, {literal(lang['own_name'])}, {c}Messages, {c}Plural, {lang['forms']}}},")
    lines += ["};", "}  // namespace", "",
              "std::span<const LanguageData> languages() { return kLanguages; }", "",
              "}  // namespace text::data", ""]
    text = "\n".join(lines)
    try:
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                return  # unchanged: nothing to compile again
    except OSError:
        pass
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
