#!/usr/bin/env python3
"""Renders the three alarm sounds (Pulse, Tug, Ring) to resources/Sounds/.

The sounds are synthesised here from sine partials and envelopes, so they
are the project's own. Each file is one pass of the loop: the silence at its
end is the pause between rings. Run it again after changing a sound; the
output is deterministic.
"""

import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "resources", "Sounds")


def tone(seconds, partials, decay, attack=0.004, bend=0.0):
    """Partials are (frequency, level) pairs; `bend` lowers them by that
    many octaves across the tone."""
    count = int(seconds * RATE)
    out = []
    phases = [0.0] * len(partials)
    for i in range(count):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t * decay)
        base = 2 ** (-bend * t / seconds)
        value = 0.0
        for k, (freq, level) in enumerate(partials):
            phases[k] += 2 * math.pi * freq * base / RATE
            value += level * math.sin(phases[k])
        out.append(value * env)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def write(name, samples, peak=0.8):
    top = max(abs(s) for s in samples) or 1.0
    frames = b"".join(struct.pack("<h", int(round(s / top * peak * 32767))) for s in samples)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(frames)


def main():
    os.makedirs(OUT, exist_ok=True)
    ping = tone(0.14, [(1046.5, 1.0), (2093.0, 0.25)], decay=22)
    write("Pulse", ping + silence(0.08) + ping + silence(0.38))
    pluck = tone(0.34, [(523.3, 1.0), (1046.5, 0.4), (1569.8, 0.15)], decay=11, bend=0.25)
    write("Tug", pluck + silence(0.46))
    bell = tone(1.2, [(784.0, 1.0), (1568.0, 0.5), (2163.8, 0.35), (4233.6, 0.12)], decay=3.2, attack=0.002)
    write("Ring", bell + silence(0.4))


if __name__ == "__main__":
    main()
