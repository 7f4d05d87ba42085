#!/usr/bin/env python3
"""Writes resources/Sounds/PullTick.wav: the rope's tick, a 25 ms click made
here (a decaying 2.4 kHz tone with a soft attack), 44.1 kHz mono 16-bit."""
import math
import struct
import sys
import wave

RATE = 44100
LENGTH = 0.025
out = sys.argv[1] if len(sys.argv) > 1 else "resources/Sounds/PullTick.wav"
frames = bytearray()
for n in range(int(RATE * LENGTH)):
    t = n / RATE
    attack = min(t / 0.0008, 1.0)
    decay = math.exp(-t / 0.006)
    sample = 0.8 * attack * decay * (math.sin(2 * math.pi * 2400 * t) + 0.35 * math.sin(2 * math.pi * 5200 * t))
    frames += struct.pack("<h", int(max(-1.0, min(1.0, sample)) * 32767))
with wave.open(out, "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(RATE)
    w.writeframes(bytes(frames))
