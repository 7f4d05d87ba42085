#!/usr/bin/env python3
"""Writes the app icon, app.bexo.Bexo, for the hicolor theme into
packaging/icons/hicolor/: a PNG for each panel and menu size, and the
monochrome -symbolic SVG.

Each PNG is drawn for its size, not scaled down from a big one: the
outline, the eyes and the smile get whole pixels (at least one), the eyes
sit on the pixel grid and grow relative to the face as the icon shrinks,
so that a 16 px icon on a panel still shows a face. Edges are smoothed by
sampling each pixel 8 x 8 times. Needs nothing beyond Python.

    python3 scripts/make-app-icons.py
"""
import math
import os
import struct
import zlib

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
LIME = (0xC6, 0xF4, 0x32)
INK = (0x1E, 0x1E, 0x1E)
SAMPLES = 8


def geometry(size):
    """The face at `size` px: (outline, eye radius, eye centres, smile)."""
    # The scalable icon's proportions on its 64-unit grid, with floors that
    # keep every feature at least a pixel wide.
    outline = max(1.0, round(size * 5.82 / 64))
    # Small icons get bigger eyes and a thicker smile than the proportions
    # give: at 16 px the scalable eye would be 0.9 px, a grey smudge.
    eye = max(1.0, size * 3.56 / 64) if size >= 32 else max(1.0, round(size * 0.075 * 2) / 2)
    smile = max(1.0, round(size * 4.65 / 64)) if size >= 32 else max(1.0, round(size * 0.09))
    # Eye centres on pixel centres when the eye is an odd number of pixels
    # wide, on pixel corners when even.
    def snap(v):
        whole = round(2 * eye) % 2 == 0
        return round(v) if whole else math.floor(v) + 0.5
    left = (snap(size * 23.04 / 64), snap(size * 26.88 / 64))
    right = (size - left[0], left[1])
    # The smile: a quadratic curve from (20.48, 38.4) through (32, 49.92)
    # to (43.52, 38.4) on the 64 grid, as sample points.
    a = (size * 20.48 / 64, size * 38.4 / 64)
    c = (size * 32 / 64, size * 49.92 / 64)
    b = (size * 43.52 / 64, size * 38.4 / 64)
    # Its lowest point on a pixel centre when the smile is an odd number of
    # pixels thick, so that a thin smile is ink, not a grey blur.
    if round(smile) % 2 == 1:
        low = (a[1] + c[1]) / 2
        shift = math.floor(low) + 0.5 - low
        a, b, c = (a[0], a[1] + shift), (b[0], b[1] + shift), (c[0], c[1] + shift)
    curve = []
    for i in range(65):
        t = i / 64
        x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * c[0] + t * t * b[0]
        y = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * c[1] + t * t * b[1]
        curve.append((x, y))
    return outline, eye, (left, right), smile, curve


def distance_to_curve(px, py, curve):
    best = float("inf")
    for (x0, y0), (x1, y1) in zip(curve, curve[1:]):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
        ex, ey = x0 + t * dx - px, y0 + t * dy - py
        best = min(best, ex * ex + ey * ey)
    return math.sqrt(best)


def render(size):
    outline, eye, eyes, smile, curve = geometry(size)
    centre = size / 2
    # The face fills the square; the outline is its outer ring.
    outer = size / 2
    inner = outer - outline
    # The smile's box, so that the curve distance is measured only near it.
    sx0 = min(p[0] for p in curve) - smile
    sx1 = max(p[0] for p in curve) + smile
    sy0 = min(p[1] for p in curve) - smile
    sy1 = max(p[1] for p in curve) + smile
    rows = []
    step = 1 / SAMPLES
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            face = ink = 0
            for j in range(SAMPLES):
                py = y + (j + 0.5) * step
                for i in range(SAMPLES):
                    px = x + (i + 0.5) * step
                    r = math.hypot(px - centre, py - centre)
                    if r > outer:
                        continue
                    face += 1
                    if r > inner:
                        ink += 1
                        continue
                    if any(math.hypot(px - ex, py - ey) <= eye for ex, ey in eyes):
                        ink += 1
                        continue
                    if sx0 <= px <= sx1 and sy0 <= py <= sy1 and distance_to_curve(px, py, curve) <= smile / 2:
                        ink += 1
            total = SAMPLES * SAMPLES
            alpha = face / total
            if face:
                mix = ink / face
                colour = [round(LIME[k] * (1 - mix) + INK[k] * mix) for k in range(3)]
            else:
                colour = [0, 0, 0]
            row += bytes(colour + [round(alpha * 255)])
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


# The symbolic icon: the same face as outlines in one colour, on the 16 px
# grid symbolic icons are drawn on; desktops recolour it to the panel's text.
SYMBOLIC = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
  <circle cx="8" cy="8" r="7" fill="none" stroke="#2e3436" stroke-width="2"/>
  <circle cx="5.5" cy="6.5" r="1.25" fill="#2e3436"/>
  <circle cx="10.5" cy="6.5" r="1.25" fill="#2e3436"/>
  <path d="M 4.75 9.5 Q 8 13 11.25 9.5" fill="none" stroke="#2e3436" stroke-width="1.5" stroke-linecap="round"/>
</svg>
"""


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "icons", "hicolor")
    for size in SIZES:
        folder = os.path.join(root, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "app.bexo.Bexo.png"), "wb") as out:
            out.write(png(size, render(size)))
    folder = os.path.join(root, "symbolic", "apps")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "app.bexo.Bexo-symbolic.svg"), "w") as out:
        out.write(SYMBOLIC)


if __name__ == "__main__":
    main()
