#!/usr/bin/env python3
"""Draws the icons of the promoted apps in content/downloads/promotion.json and writes them as PNGs beside it.

The local stand-in for the publisher's image server serves these files, so the game's icon path (download,
cache, PNG decoding) runs on pictures that are ours. Shapes are sampled 4x4 per pixel for smooth edges.
Run: python3 tools/promo_icons/make_icons.py
"""
import math
import os
import struct
import zlib

SIZE = 128
SAMPLES = 4
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "downloads")


def rgb(hex_text, alpha=1.0):
    v = int(hex_text.lstrip("#"), 16)
    return ((v >> 16) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255, alpha)


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry, angle=0.0):
    c, s = math.cos(angle), math.sin(angle)
    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1
    return inside


def ring(cx, cy, rx, ry, width, angle=0.0):
    outer, inner = ellipse(cx, cy, rx, ry, angle), ellipse(cx, cy, rx - width, ry - width, angle)
    return lambda x, y: outer(x, y) and not inner(x, y)


def polygon(points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def vertical_gradient(top, bottom):
    return lambda x, y: tuple(t + (b - t) * y / SIZE for t, b in zip(top, bottom))


def render(layers):
    """layers: (shape, colour or colour function) from back to front."""
    rows = []
    step = 1 / SAMPLES
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x, y = px + (sx + 0.5) * step, py + (sy + 0.5) * step
                    col = (0.0, 0.0, 0.0, 0.0)
                    for shape, paint in layers:
                        if shape(x, y):
                            c = paint(x, y) if callable(paint) else paint
                            a = c[3]
                            col = tuple(c[i] * a + col[i] * (1 - a) for i in range(3)) + (a + col[3] * (1 - a),)
                    for i in range(4):
                        acc[i] += col[i]
            n = SAMPLES * SAMPLES
            a = acc[3] / n
            for i in range(3):
                row.append(round(min(1, acc[i] / n / a if a > 0 else 0) * 255))
            row.append(round(a * 255))
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) +
                chunk(b"IEND", b""))


def tile(top, bottom):
    return (rounded_rect(2, 2, SIZE - 2, SIZE - 2, 26), vertical_gradient(rgb(top), rgb(bottom)))


def lantern():  # a lantern glowing in the dark
    return [tile("#1B2A4A", "#0E1526"),
            (circle(64, 70, 44), rgb("#FFD23F", 0.18)),
            (ring(64, 30, 14, 14, 5), rgb("#C9A227")),
            (rounded_rect(42, 38, 86, 46, 3), rgb("#8A6A1A")),
            (rounded_rect(46, 46, 82, 96, 10), rgb("#FFD23F")),
            (rounded_rect(54, 54, 74, 88, 8), rgb("#FFF4C2")),
            (rounded_rect(42, 94, 86, 102, 3), rgb("#8A6A1A"))]


def tide():  # a curling wave
    return [tile("#1B998B", "#0B4F6C"),
            (circle(60, 72, 34), rgb("#E8F4F8")),
            (circle(70, 64, 22), rgb("#157A8C")),
            (polygon([(10, 110), (118, 110), (118, 84), (90, 96), (60, 88), (30, 100), (10, 92)]), rgb("#E8F4F8")),
            (polygon([(10, 126), (118, 126), (118, 104), (80, 112), (40, 104), (10, 112)]), rgb("#0B4F6C"))]


def orbit():  # a planet with its ring
    return [tile("#3C1E6E", "#170A33"),
            (circle(30, 28, 2.5), rgb("#FFFFFF")), (circle(100, 22, 2), rgb("#FFFFFF")),
            (circle(104, 100, 2.5), rgb("#FFFFFF")),
            (ring(64, 64, 52, 14, 6, -0.35), rgb("#B9A8D8")),
            (circle(64, 64, 30), rgb("#F28C38")),
            (ellipse(56, 54, 12, 7, -0.5), rgb("#FFB86B")),
            (front_half(ring(64, 64, 52, 14, 6, -0.35), -0.35), rgb("#E8DFF5"))]


def front_half(shape, angle):
    """The part of a ring round the centre that passes in front of the planet."""
    t = math.tan(angle)
    return lambda x, y: shape(x, y) and y - 64 > (x - 64) * t


def comet():  # a copper comet with its tail
    return [tile("#16161C", "#2B1B4A"),
            (polygon([(20, 108), (78, 44), (96, 62)]), rgb("#D7263D", 0.55)),
            (polygon([(34, 112), (84, 52), (92, 60)]), rgb("#F28C38", 0.8)),
            (circle(86, 50, 18), rgb("#C87533")),
            (circle(80, 44, 7), rgb("#F6C28B"))]


def own():  # the game's own icon: five stars in a ring
    layers = [tile("#2B1B4A", "#F28C38")]
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        cx, cy = 64 + 34 * math.cos(a), 64 + 34 * math.sin(a)
        pts = []
        for k in range(10):
            r = 14 if k % 2 == 0 else 6
            b = a + k * math.pi / 5
            pts.append((cx + r * math.cos(b), cy + r * math.sin(b)))
        layers.append((polygon(pts), rgb("#FFD23F")))
    return layers


ICONS = {"lantern-hollow.png": lantern, "tidewright.png": tide, "orbit-orchard.png": orbit,
         "copper-comet.png": comet, "fivefold.png": own}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, draw in ICONS.items():
        write_png(os.path.join(OUT, name), render(draw()))
        print("wrote", name)
