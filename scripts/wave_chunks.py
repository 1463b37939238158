#!/usr/bin/env python3
"""Wraps raw 16-bit mono 44100 Hz samples in a RIFF/WAVE file with a bext chunk
before fmt and LIST/INFO chunks before and after data, described in the
recording's language (Czech unless named) from the catalogue of texts.
usage: wave_chunks.py samples.raw out.wav [code software]"""
import os
import struct
import sys

RATE = 44100
PO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "po")


def marked(czech: str) -> str:
    return czech


DESCRIPTION = marked("Komentář k pohybu tělesa")
TITLE = marked("Skládání pohybů")
COMMENT = marked("Mluvený komentář")


def translated(code: str):
    """The catalogue's texts in the language, Czech where it has none."""
    if code == "cs":
        return lambda czech: czech
    import polib  # Debian's, as the build's
    po = polib.pofile(os.path.join(PO, code + ".po"))
    return lambda czech: (po.find(czech) and po.find(czech).msgstr) or czech


def chunk(tag: bytes, body: bytes) -> bytes:
    pad = b"\0" if len(body) % 2 else b""
    return tag + struct.pack("<I", len(body)) + body + pad


def info(entries) -> bytes:
    body = b"INFO"
    for tag, text in entries:
        body += chunk(tag, text.encode("utf-8") + b"\0")
    return chunk(b"LIST", body)


def bext(description: str) -> bytes:
    body = description.encode("utf-8")[:256].ljust(256, b"\0")
    body += b"Kinovra".ljust(32, b"\0")            # originator
    body += b"".ljust(32, b"\0")                   # originator reference
    body += b"2026-12-15" + b"12:00:00"            # origination date and time
    body += struct.pack("<Q", 0)                   # time reference
    body += struct.pack("<H", 1)                   # version
    body += b"\0" * 64 + b"\0" * 190               # UMID, reserved
    return chunk(b"bext", body)


def main(raw_path: str, out_path: str, code: str = "cs", software: str = "espeak-ng, sox") -> None:
    tr = translated(code)
    description, title, comment = tr(DESCRIPTION), tr(TITLE), tr(COMMENT)
    samples = open(raw_path, "rb").read()
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE"
    body += bext(description)
    body += chunk(b"fmt ", fmt)
    body += info([(b"INAM", title), (b"ILNG", code)])
    body += chunk(b"data", samples)
    body += info([(b"ISFT", software), (b"ICMT", comment)])
    with open(out_path, "wb") as out:
        out.write(chunk(b"RIFF", body))


if __name__ == "__main__":
    main(*sys.argv[1:])
