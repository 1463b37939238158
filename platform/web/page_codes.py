#!/usr/bin/env python3
"""page_codes.h's enumerations as constants of the page script (an Emscripten
JS library): enum class Event { Change = 1, ... } becomes $kvEvent: {Change: 1, ...}.
usage: page_codes.py page_codes.h page_codes.js"""
import re
import sys

source, output = sys.argv[1:3]
text = open(source, encoding="utf-8").read()
constants = []
for name, body in re.findall(r"enum class (\w+) : int \{(.*?)\};", text, re.S):
    values = re.findall(r"^\s*(\w+) = (\d+),", body, re.M)
    fields = ", ".join(f"{key}: {value}" for key, value in values)
    constants.append(f"    $kv{name}: {{{fields}}},")
with open(output, "w", encoding="utf-8") as f:
    f.write("// Made from page_codes.h by page_codes.py.\n")
    f.write("mergeInto(LibraryManager.library, {\n" + "\n".join(constants) + "\n});\n")
