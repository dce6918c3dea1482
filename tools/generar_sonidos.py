#!/usr/bin/env python3
"""Writes the two keystroke sounds as 16-bit mono PCM WAVE files.

ACIERTO: 1152 samples at 11025 Hz, a soft wooden click with a short pitched body.
FALLO:   1862 samples at 22050 Hz, a low buzz that falls in pitch.
"""
import math
import random
import struct
import sys
from pathlib import Path


def wav(path, rate, samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s)))) for s in samples)
    head = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    Path(path).write_bytes(head + fmt + b"data" + struct.pack("<I", len(data)) + data)


def acierto(n=1152, rate=11025):
    rnd = random.Random(7)
    out = []
    for i in range(n):
        t = i / rate
        env = math.exp(-t * 60.0)
        body = math.sin(2 * math.pi * 1850 * t) * 0.55 + math.sin(2 * math.pi * 920 * t) * 0.3
        noise = (rnd.random() * 2 - 1) * math.exp(-t * 400.0) * 0.6
        attack = min(1.0, i / 8.0)
        out.append(14000 * attack * (env * body + noise))
    return out


def fallo(n=1862, rate=22050):
    out = []
    phase = 0.0
    for i in range(n):
        t = i / rate
        freq = 220 - 700 * t
        phase += 2 * math.pi * freq / rate
        square = 1.0 if math.sin(phase) >= 0 else -1.0
        tone = 0.6 * square + 0.4 * math.sin(phase * 2)
        env = min(1.0, i / 40.0) * min(1.0, (n - i) / 200.0)
        out.append(9000 * env * tone)
    return out


if __name__ == "__main__":
    dest = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "sounds")
    dest.mkdir(parents=True, exist_ok=True)
    wav(dest / "ACIERTO.wav", 11025, acierto())
    wav(dest / "FALLO.wav", 22050, fallo())
