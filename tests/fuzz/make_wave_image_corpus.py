#!/usr/bin/env python3
"""Writes the WAVE reader's fuzz corpus: the commentary's chunk layout made
small, plain and odd layouts, and images cut short or claiming too much.
Run from anywhere; the files go beside this script in wave_image_corpus/."""
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "scripts"))
from wave_chunks import bext, chunk, info  # noqa: E402  the commentary's own chunks


def fmt(channels=1, rate=44100, bits=16):
    align = channels * bits // 8
    return chunk(b"fmt ", struct.pack("<HHIIHH", 1, channels, rate, rate * align, align, bits))


def riff(body: bytes, size_adjust=0) -> bytes:
    body = b"WAVE" + body
    return b"RIFF" + struct.pack("<I", len(body) + size_adjust) + body


samples = struct.pack("<5h", 0, 1000, -1000, 32767, -32768)
plain = riff(fmt() + chunk(b"data", samples))
corpus = {
    "commentary_layout.wav": riff(bext("Komentář") + fmt() + info([(b"INAM", "Skládání pohybů"), (b"ILNG", "cs")])
                                  + chunk(b"data", samples)
                                  + info([(b"ISFT", "espeak-ng, sox"), (b"ICMT", "Mluvený komentář")])),
    "plain.wav": plain,
    "stereo_8_bit.wav": riff(fmt(channels=2, rate=8000, bits=8) + chunk(b"data", bytes(range(7)))),
    "data_before_fmt.wav": riff(chunk(b"data", samples) + fmt()),
    # An odd chunk padded, then odd samples whose pad byte is missing at the end.
    "odd_chunks.wav": riff(fmt() + chunk(b"note", b"abc") + chunk(b"data", b"\x01\x02\x03")[:-1]),
    "header_cut_short.wav": plain[:10],
    "cut_in_fmt.wav": plain[:12 + 8 + 9],
    "data_past_end.wav": riff(fmt() + chunk(b"data", samples)[:-4]),
    "riff_ends_before_data.wav": riff(fmt() + chunk(b"data", samples), size_adjust=-len(samples) - 8),
    "empty.wav": b"",
}
folder = os.path.join(here, "wave_image_corpus")
os.makedirs(folder, exist_ok=True)
for name, image in corpus.items():
    with open(os.path.join(folder, name), "wb") as out:
        out.write(image)
