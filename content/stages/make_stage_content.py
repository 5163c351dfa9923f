#!/usr/bin/env python3
"""Writes the scenery and platform files of stages 2 to 4 and of the tutorial meadow
(stage<N>_scenery.json, stage<N>_platforms.json, tutorial_*.json).

Each stage has a gradient sky, a far, a mid and a near layer of two alternating 16-wide tiles, two ground
pieces and its ambient effects. Props are plain shapes (polygons, ellipses, capsules, ridges), seeded so the
files come out the same every run. Run it from the repository root after changing a look."""
import json
import math
import random

W = 16  # tile width


def ell(c, r, fill, rot=0, outline=True, rim=True):
    return {"type": "ellipse", "center": c, "radii": r, "fill": fill, "rotation": rot, "outline": outline, "rim": rim}


def rect(c, s, fill, rot=0, outline=True, rim=True):
    return {"type": "rect", "center": c, "size": s, "fill": fill, "rotation": rot, "outline": outline, "rim": rim}


def poly(points, fill, outline=True, rim=True):
    return {"type": "polygon", "points": [[round(x, 3), round(y, 3)] for x, y in points], "fill": fill,
            "outline": outline, "rim": rim}


def cap(a, b, r, fill):
    return {"type": "capsule", "a": a, "b": b, "radius": r, "fill": fill}


def ridge(points, fill, smooth=5, bottom=-4.6):
    return {"type": "ridge", "points": points, "smooth": smooth, "bottom": bottom, "fill": fill}


def grad(c, s, bottom, top):
    return {"type": "gradient", "center": c, "size": s, "bottom": bottom, "top": top}


def stars(frm, to, count, fill, seed, size=(0.02, 0.05)):
    return {"type": "stars", "from": frm, "to": to, "count": count, "size": list(size), "fill": fill, "seed": seed}


def sky(bottom, top, extra):
    mid = blend(bottom, top)
    return [grad([20, -1.0], [40, 7.0], bottom, mid), grad([20, 3.5], [40, 3.0], mid, top)] + extra


def blend(a, b):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % ((x + y) // 2) for x, y in zip(ca, cb))


def ridge_points(rng, base, amp, n=8):
    pts = [[0, base]]
    for i in range(1, n):
        pts.append([round(W * i / n, 2), round(base + rng.uniform(-0.3, 1.0) * amp, 2)])
    pts.append([W, base])
    return pts


# ---- props ----

def tombstone(x, y, h, fill, rng):
    w = h * rng.uniform(0.45, 0.6)
    kind = rng.choice(["round", "cross", "slab"])
    tilt = rng.uniform(-8, 8)
    if kind == "cross":
        return [rect([x, y + h * 0.45], [w * 0.3, h * 0.9], fill, tilt),
                rect([x, y + h * 0.62], [w, w * 0.3], fill, tilt)]
    if kind == "round":
        return [rect([x, y + h * 0.35], [w, h * 0.7], fill, tilt), ell([x, y + h * 0.7], [w / 2, w / 2], fill)]
    return [poly([[x - w / 2, y], [x + w / 2, y], [x + w * 0.45, y + h], [x - w * 0.42, y + h * 0.95]], fill)]


def dead_tree(x, y, h, fill, rng):
    out = [poly([[x - 0.18, y], [x + 0.2, y], [x + 0.08, y + h * 0.6], [x + 0.16, y + h],
                 [x - 0.02, y + h], [x - 0.1, y + h * 0.6]], fill)]
    for k in range(4):
        sy = y + h * rng.uniform(0.45, 0.95)
        side = 1 if k % 2 == 0 else -1
        ln = h * rng.uniform(0.25, 0.45)
        ex, ey = x + side * ln, sy + ln * rng.uniform(0.2, 0.6)
        out.append(cap([x, sy], [round(ex, 2), round(ey, 2)], 0.05, fill))
        out.append(cap([round(ex, 2), round(ey, 2)], [round(ex + side * ln * 0.4, 2), round(ey - ln * 0.15, 2)],
                       0.035, fill))
    return out


def column(x, y, h, fill, dark, broken):
    w = 0.55
    top = y + h
    out = [rect([x, y + 0.12], [w * 1.5, 0.24], dark), rect([x, y + h / 2], [w, h], fill)]
    for k in (-0.3, 0.0, 0.3):
        out.append(rect([x + k * w * 0.8, y + h / 2], [0.04, h * 0.95], dark, outline=False, rim=False))
    if broken:
        out.append(poly([[x - w / 2, top], [x - w * 0.1, top + 0.35], [x + 0.05, top + 0.1],
                         [x + w / 2, top + 0.28], [x + w / 2, top]], fill))
    else:
        out.append(rect([x, top + 0.12], [w * 1.6, 0.26], dark))
    return out


def mesa(x, y, w, h, fill):
    return [poly([[x - w / 2 - h * 0.35, y], [x - w / 2, y + h * 0.85], [x - w / 2 + 0.3, y + h],
                  [x + w / 2 - 0.2, y + h], [x + w / 2, y + h * 0.9], [x + w / 2 + h * 0.3, y]], fill)]


def spire(x, y, h, w, fill):
    return [poly([[x - w / 2, y], [x - w * 0.3, y + h * 0.5], [x - w * 0.12, y + h * 0.8], [x, y + h],
                  [x + w * 0.1, y + h * 0.75], [x + w * 0.32, y + h * 0.45], [x + w / 2, y]], fill)]


def cactus(x, y, h, fill):
    return [cap([x, y], [x, y + h], 0.13, fill), cap([x, y + h * 0.45], [x + 0.32, y + h * 0.55], 0.08, fill),
            cap([x + 0.32, y + h * 0.55], [x + 0.32, y + h * 0.8], 0.08, fill),
            cap([x, y + h * 0.35], [x - 0.28, y + h * 0.42], 0.07, fill),
            cap([x - 0.28, y + h * 0.42], [x - 0.28, y + h * 0.62], 0.07, fill)]


def fog(y, fill, rng):
    """A soft band of mist: long flat ellipses overlapping along the tile."""
    return [ell([round(x + rng.uniform(-0.5, 0.5), 2), round(y + rng.uniform(-0.08, 0.08), 2)],
                [rng.uniform(2.2, 3.2), rng.uniform(0.16, 0.26)], fill, outline=False, rim=False)
            for x in (1.5, 5, 8.5, 12, 15)]


def bush(x, y, s, fill):
    return [ell([x - s * 0.5, y + s * 0.35], [s * 0.55, s * 0.4], fill), ell([x + s * 0.45, y + s * 0.3], [s * 0.5, s * 0.35], fill),
            ell([x, y + s * 0.55], [s * 0.6, s * 0.5], fill)]


def flowers(x0, x1, y, colours, seed, count):
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        x = rng.uniform(x0, x1)
        c = rng.choice(colours)
        out.append(cap([round(x, 2), y], [round(x, 2), round(y + 0.22, 2)], 0.012, "#3F7A30"))
        out.append(ell([round(x, 2), round(y + 0.25, 2)], [0.06, 0.06], c, outline=False, rim=False))
    return out


def ground_piece(soil, dark, speck, lip, seed, lip_kind="grass", extra=()):
    out = [rect([0, -0.9], [W + 0.05, 1.8], soil, outline=False, rim=False),
           rect([0, -1.3], [W + 0.05, 0.2], dark, outline=False, rim=False),
           stars([-7.8, -1.65], [7.8, -0.45], 16, speck, seed, (0.06, 0.13)),
           rect([0, -0.2], [W + 0.05, 0.1], dark, outline=False, rim=False)]
    if lip_kind == "grass":
        out.append({"type": "grass", "from": -8.05, "to": 8.05, "y": 0, "height": 0.24, "depth": 0.2,
                    "blades": 72, "fill": lip, "seed": seed})
    else:  # a flat crust: sand, ash, packed earth
        out.append(rect([0, -0.06], [W + 0.05, 0.14], lip, outline=False, rim=False))
    out.extend(extra)
    return out


def layers(far_scale=0.85, mid_scale=0.6, near_scale=0.3):
    def lay(name, sort, scale, a, b):
        return {"name": name, "sortingLayer": sort, "parallaxScales": scale,
                "tiles": [{"width": W, "look": a}, {"width": W, "look": b}, {"width": W, "look": a}]}
    return [{"name": "Sky", "sortingLayer": "sky", "parallaxScales": 1.0, "tiles": [{"width": 40, "look": "sky"}]},
            lay("Far", "far", far_scale, "farA", "farB"), lay("Mid", "mid", mid_scale, "midA", "midB"),
            lay("Near", "near", near_scale, "nearA", "nearB")]


def ground(spawn_x):
    return {"spawnPos": [spawn_x, -3.0], "visibleGround": 3, "cullOffsetX": 5, "depth": 2,
            "pieces": [{"width": W, "look": "groundA"}, {"width": W, "look": "groundB"},
                       {"width": W, "look": "groundA"}, {"width": W, "look": "groundB"}]}


def effect(name, at, box, rate, life, speed, direction, size, colours, additive, gravity, maxp, look=None,
           spin=None):
    e = {"name": name, "at": at, "box": box, "rate": rate, "lifetime": life, "speed": speed,
         "direction": direction, "size": size, "colours": colours, "additive": additive, "gravity": gravity,
         "fade": [[0, 0], [0.2, 1], [0.8, 1], [1, 0]], "maxParticles": maxp}
    if look:
        e["look"] = look
    if spin:
        e["spin"] = spin
    return e


# The stages after the first open with the bonus zone; their ground starts where it ends.
BONUS_END = 104


def graveyard():
    rng = random.Random(2)
    moon = [ell([24, 2.2], [2.4, 2.4], "#DDE6F014", outline=False, rim=False),
            ell([24, 2.2], [1.7, 1.7], "#E6EEF630", outline=False, rim=False),
            ell([24, 2.2], [1.25, 1.25], "#EEF2F6"),
            ell([23.6, 2.5], [0.22, 0.18], "#CBD5DF", outline=False, rim=False),
            ell([24.5, 1.9], [0.3, 0.22], "#CBD5DF", outline=False, rim=False),
            stars([0, 0.5], [40, 5.0], 60, "#E8F0FFD0", 21)]
    looks = {"sky": sky("#415A77", "#0D1B2A", moon)}
    for name, seed in (("farA", 3), ("farB", 4)):
        r = random.Random(seed)
        looks[name] = [ridge(ridge_points(r, -0.9, 1.1), "#22344A", 6)]
        for k in range(2):  # a far chapel or a broken tower
            x = r.uniform(2, 14)
            looks[name] += [rect([x, 0.0 + k * 0.1], [0.9, 1.8], "#1B2A3C"),
                            poly([[x - 0.55, 0.9], [x, 1.7], [x + 0.55, 0.9]], "#1B2A3C")]
    for name, seed in (("midA", 5), ("midB", 6)):
        r = random.Random(seed)
        shapes = [ridge(ridge_points(r, -2.0, 0.35), "#17222F", 5)]
        for k in range(3):
            shapes += dead_tree(r.uniform(0.5, 15.5), -2.0, r.uniform(2.2, 3.2), "#101820", r)
        shapes += fog(-1.6, "#8FA3B81C", r)
        looks[name] = shapes
    for name, seed in (("nearA", 7), ("nearB", 8)):
        r = random.Random(seed)
        shapes = [ridge(ridge_points(r, -2.9, 0.25), "#1A2530", 4)]
        x = 0.6
        while x < 15.5:
            shapes += tombstone(x, -2.95, r.uniform(0.6, 1.0), "#3E4C5A", r)
            x += r.uniform(1.2, 2.6)
        shapes += [cap([2 + 4 * k, -2.8], [3.6 + 4 * k, -2.8], 0.025, "#2A3440") for k in range(4)]  # iron fence rails
        shapes += fog(-2.75, "#B8C8D826", r)
        looks[name] = shapes
    looks["groundA"] = ground_piece("#2F2A33", "#241F28", "#1C1820", "#4A5A3A", 4)
    looks["groundB"] = ground_piece("#2F2A33", "#241F28", "#1C1820", "#4A5A3A", 9,
                                    extra=[ell([-3, -0.9], [0.35, 0.14], "#D8CFBC", outline=False, rim=False),
                                           ell([4.5, -1.4], [0.22, 0.1], "#D8CFBC", outline=False, rim=False)])
    effects = [effect("Wisps", [4, 0.5], [22, 3.5], 4, [3, 5], [0.05, 0.25], 90, [0.06, 0.12],
                      ["#9FE8FFFF", "#D8F6FFFF"], True, [0, 0.05], 30)]
    return {"layerOriginX": -14, "viewHeight": 0.5, "looks": looks, "layers": layers(),
            "ground": ground(BONUS_END + W / 2), "effects": effects}


def desert():
    sun = [ell([26, 2.8], [2.6, 2.6], "#FFF0C018", outline=False, rim=False),
           ell([26, 2.8], [1.5, 1.5], "#FFF4D0"),
           ell([8, 3.6], [3.2, 0.16], "#FFFFFF40", outline=False, rim=False),
           ell([32, 3.2], [2.4, 0.12], "#FFFFFF38", outline=False, rim=False)]
    looks = {"sky": sky("#F7D08A", "#F4A259", sun)}
    for name, seed in (("farA", 13), ("farB", 14)):
        r = random.Random(seed)
        shapes = [ridge(ridge_points(r, -1.2, 0.4), "#D98F58", 6)]
        shapes += mesa(r.uniform(3, 6), -1.2, r.uniform(2.5, 3.5), r.uniform(1.8, 2.6), "#C97A4A")
        shapes += mesa(r.uniform(10, 13), -1.2, r.uniform(1.5, 2.5), r.uniform(1.2, 2.0), "#C97A4A")
        looks[name] = shapes
    for name, seed in (("midA", 15), ("midB", 16)):
        r = random.Random(seed)
        shapes = [ridge(ridge_points(r, -2.1, 0.5), "#B8693E", 6)]
        for k in range(3):
            shapes += column(r.uniform(1 + 5 * k, 4 + 5 * k), -2.0, r.uniform(1.2, 2.6), "#D9B27A", "#A8804F",
                             broken=r.random() < 0.7)
        shapes.append(poly([[6, -2.0], [6.2, -1.4], [9.2, -1.4], [9.4, -2.0]], "#C99B62"))  # a fallen lintel
        looks[name] = shapes
    for name, seed in (("nearA", 17), ("nearB", 18)):
        r = random.Random(seed)
        shapes = [ridge([[0, -2.9], [3, -2.4], [6, -2.8], [9.5, -2.3], [13, -2.75], [16, -2.9]], "#E0A866", 6)]
        for k in range(3):
            shapes += cactus(r.uniform(1 + 5 * k, 4 + 5 * k), -2.9, r.uniform(0.7, 1.2), "#5E7A3A")
        shapes.append(poly([[11, -2.95], [11.3, -2.5], [12.4, -2.55], [12.6, -2.95]], "#B88A58"))  # a sunk block
        looks[name] = shapes
    looks["groundA"] = ground_piece("#C98E52", "#B07A44", "#A46E3C", "#EDC07A", 5, "crust")
    looks["groundB"] = ground_piece("#C98E52", "#B07A44", "#A46E3C", "#EDC07A", 12, "crust",
                                    extra=[poly([[-5, -0.05], [-4.6, 0.2], [-3.9, 0.18], [-3.6, -0.05]], "#D9B27A")])
    effects = [effect("Sand", [4, -1.6], [24, 2.6], 10, [2, 3.5], [1.0, 2.2], 170, [0.03, 0.06],
                      ["#FFE0A8FF", "#F0C888FF"], False, [0, 0], 50),
               effect("HeatShimmer", [4, -2.5], [22, 0.6], 3, [2, 3], [0.05, 0.15], 90, [0.5, 0.9],
                      ["#FFF4D818", "#FFFFFF22"], True, [0, 0.05], 20)]
    return {"layerOriginX": -14, "viewHeight": 0.5, "looks": looks, "layers": layers(),
            "ground": ground(BONUS_END + W / 2), "effects": effects}


def underworld():
    glow = [grad([20, -2.8], [40, 2.4], "#FF5A1A70", "#7A101000"),
            stars([0, 0.5], [40, 5.0], 30, "#FF9A5080", 31, (0.02, 0.04))]
    looks = {"sky": sky("#7A1010", "#1A0000", glow)}
    for name, seed in (("farA", 23), ("farB", 24)):
        r = random.Random(seed)
        shapes = [ridge(ridge_points(r, -1.0, 0.6), "#3A0A0A", 6)]
        for k in range(4):
            shapes += spire(r.uniform(1 + 3.5 * k, 3 + 3.5 * k), -1.0, r.uniform(2.0, 3.6), r.uniform(0.8, 1.3),
                            "#2A0606")
        looks[name] = shapes
    for name, seed in (("midA", 25), ("midB", 26)):
        r = random.Random(seed)
        shapes = [ridge(ridge_points(r, -2.1, 0.4), "#1E0404", 5)]
        for k in range(3):
            shapes += spire(r.uniform(1 + 5 * k, 4 + 5 * k), -2.1, r.uniform(2.4, 3.8), r.uniform(0.9, 1.4),
                            "#120202")
        shapes.append(rect([8, -2.05], [W, 0.2], "#FF6A2040", outline=False, rim=False))  # lava haze
        looks[name] = shapes
    for name, seed in (("nearA", 27), ("nearB", 28)):
        r = random.Random(seed)
        shapes = [ridge(ridge_points(r, -2.9, 0.3), "#0E0202", 4)]
        for k in range(4):
            x = r.uniform(0.5 + 4 * k, 3.5 + 4 * k)
            shapes += spire(x, -2.95, r.uniform(0.6, 1.2), 0.5, "#080101")
        shapes += [ell([3, -2.9], [1.2, 0.12], "#FF7A2A", outline=False, rim=False),
                   ell([11, -2.92], [0.9, 0.1], "#FF7A2A", outline=False, rim=False)]  # lava pools
        looks[name] = shapes
    lava = [poly([[-6, -0.1], [-5.6, -0.6], [-5.0, -0.9], [-5.3, -0.4]], "#FF6A20", outline=False, rim=False),
            poly([[2, -0.1], [2.5, -0.7], [3.2, -1.1], [2.8, -0.5]], "#FF6A20", outline=False, rim=False)]
    looks["groundA"] = ground_piece("#2A1212", "#1C0808", "#3A1A14", "#4A2018", 6, "crust", extra=lava)
    looks["groundB"] = ground_piece("#2A1212", "#1C0808", "#3A1A14", "#4A2018", 13, "crust",
                                    extra=[poly([[5, -0.1], [5.4, -0.8], [6.1, -1.0], [5.7, -0.4]], "#FF8A30",
                                                outline=False, rim=False)])
    effects = [effect("Embers", [4, -3.0], [24, 0.6], 12, [2.5, 4.5], [0.4, 1.0], 90, [0.04, 0.08],
                      ["#FF8A30FF", "#FFD060FF"], True, [0, 0.1], 60),
               effect("Ash", [4, 4.6], [24, 0.4], 4, [4, 6], [0.2, 0.5], 260, [0.05, 0.09],
                      ["#605050FF", "#908080FF"], False, [0, -0.05], 30, "square", [-90, 90])]
    return {"layerOriginX": -14, "viewHeight": 0.5, "looks": looks, "layers": layers(),
            "ground": ground(BONUS_END + W / 2), "effects": effects}


def meadow():
    sun = [ell([10, 3.0], [2.2, 2.2], "#FFF6D020", outline=False, rim=False),
           ell([10, 3.0], [1.1, 1.1], "#FFF3C4", outline=False, rim=False),
           ell([20, 3.4], [2.8, 0.45], "#FFFFFFE0"), ell([21.5, 3.7], [1.4, 0.5], "#FFFFFFE0"),
           ell([33, 2.6], [2.2, 0.35], "#FFFFFFD0"), ell([34, 2.9], [1.0, 0.4], "#FFFFFFD0")]
    looks = {"sky": sky("#E8F6E8", "#8CC8F0", sun)}
    for name, seed in (("farA", 33), ("farB", 34)):
        r = random.Random(seed)
        looks[name] = [ridge(ridge_points(r, -1.0, 0.7), "#A8D49A", 6)]
    for name, seed in (("midA", 35), ("midB", 36)):
        r = random.Random(seed)
        shapes = [ridge(ridge_points(r, -1.9, 0.4), "#7DBB6A", 6)]
        x = r.uniform(2, 4)
        shapes += [cap([x, -1.9], [x, -1.1], 0.09, "#6A4A2A"), ell([x, -0.7], [0.7, 0.6], "#5FA552"),
                   ell([x + 0.4, -0.5], [0.5, 0.45], "#6DB45E")]
        looks[name] = shapes
    for name, seed in (("nearA", 37), ("nearB", 38)):
        r = random.Random(seed)
        shapes = [ridge(ridge_points(r, -2.85, 0.2), "#5E9E4C", 4)]
        shapes += bush(r.uniform(3, 6), -2.95, 0.5, "#4E8C40") + bush(r.uniform(10, 13), -2.95, 0.4, "#4E8C40")
        shapes += flowers(0.3, 15.7, -2.95, ["#FFF2A0", "#FFFFFF", "#F7A8C8"], seed, 14)
        looks[name] = shapes
    looks["groundA"] = ground_piece("#7A5434", "#6A4629", "#5C3C22", "#6CB04A", 7)
    looks["groundB"] = ground_piece("#7A5434", "#6A4629", "#5C3C22", "#6CB04A", 14,
                                    extra=flowers(-7.5, 7.5, 0.0, ["#FFF2A0", "#FFFFFF"], 3, 10))
    effects = [effect("Butterflies", [4, -1.0], [22, 3.0], 2, [4, 6], [0.2, 0.5], 60, [0.07, 0.1],
                      ["#FFE070FF", "#FFFFFFFF"], False, [0, 0], 12, "square", [-200, 200]),
               effect("Pollen", [4, 0.0], [24, 4.0], 4, [4, 6], [0.05, 0.2], 80, [0.03, 0.05],
                      ["#FFF8C0FF", "#FFFFFFFF"], True, [0, 0.02], 30)]
    return {"layerOriginX": -14, "viewHeight": 0.5, "looks": looks, "layers": layers(0.85, 0.6, 0.3),
            "ground": ground(0), "effects": effects}


# ---- platforms ----

def ledge(x, w, h, style):
    return {"x": x, "width": w, "height": h, "style": style}


def slot(at, keys):
    return {"at": at, "keys": keys}


def foe(kind, at):
    return {"kind": kind, "at": at}


def platform(name, count, ledges, slots, foes, offsets, props=()):
    p = {"name": name, "count": count, "ledges": ledges, "itemSlots": slots, "enemies": foes,
         "enemySpawnOffsets": offsets}
    if props:
        p["props"] = list(props)
    return p


def platform_set(look, platforms):
    return {"look": look, "platforms": platforms, "coinGroups": "stages/platforms.json"}


def graveyard_platforms():
    r = random.Random(42)
    grave = lambda x, y: tombstone(x, y, 0.7, "#56606C", r)
    return platform_set(
        {"stone": "#6E7682", "stoneDark": "#4A515C", "soil": "#3A3440", "wood": "#5A4A3E", "woodDark": "#3C3028",
         "lip": "#5A6B48", "lipTip": "#76875A"},
        [platform("Platform_Crypt", 3, [ledge(0, 8, 1.8, "crypt")], [slot([3, 2.6], ["CoinGroup1", "CoinGroup2"])],
                  [foe("Enemy_Bony", [6, 1.8]), foe("Trap_WoodSpikes", [-1.5, 0])], [[2, 1.8], [6, 1.8]],
                  grave(1.2, 1.8) + grave(7.3, 1.8)),
         platform("Platform_Steps", 3, [ledge(0, 4, 1.8, "wood"), ledge(4.5, 5.5, 2.7, "crypt")],
                  [slot([2, 2.6], ["CoinGroup1", "CoinGroup7"]), slot([7.2, 3.5], ["CoinGroup4", "ItemMagnet"])],
                  [foe("Enemy_Flocker", [8.5, 4.2]), foe("Trap_WoodSpikes", [-1.2, 0])], [[2, 1.8], [7.2, 2.7]],
                  dead_tree(9.3, 2.7, 1.6, "#2A2F36", r)),
         platform("Platform_Graves", 3, [ledge(0, 5, 2.0, "crypt"), ledge(7, 5, 2.0, "crypt")],
                  [slot([6, 2.5], ["CoinGroup6"])],
                  [foe("Enemy_Bony", [10.5, 2.0]), foe("Enemy_Chopper", [6, 0])], [[2.5, 2.0], [9.5, 2.0]],
                  grave(0.8, 2.0) + grave(4.2, 2.0) + grave(11.2, 2.0)),
         platform("Platform_Fence", 2, [ledge(0, 10, 1.8, "wood")],
                  [slot([2.2, 2.6], ["CoinGroup2", "CoinGroup9"]), slot([8.0, 2.6], ["CoinGroup3", "CoinGroup5"])],
                  [foe("Trap_Barrier", [5, 1.8])], [[2, 1.8], [8, 1.8]]),
         platform("Platform_Mausoleum", 2, [ledge(0, 6, 3.0, "crypt")],
                  [slot([2.5, 3.8], ["ItemShield", "CoinGroup7", "CoinGroup8"])],
                  [foe("Enemy_Bony", [4.5, 3.0]), foe("Enemy_Flocker", [3, 1.2])], [[1.5, 3.0], [4.5, 3.0]],
                  column(0.5, 3.0, 0.9, "#6E7682", "#4A515C", False) + column(5.5, 3.0, 0.9, "#6E7682", "#4A515C", True)),
         platform("Platform_Ossuary", 2, [ledge(0, 4, 1.8, "wood"), ledge(3.6, 4, 2.8, "crypt"), ledge(7.4, 4.6, 4.0, "crypt")],
                  [slot([5.6, 3.6], ["CoinGroup4", "CoinGroup7"]), slot([9.7, 4.8], ["CoinGroup9", "ItemMagnet", "ItemShield"])],
                  [foe("Enemy_Antbow", [10.5, 4.0])], [[5.6, 2.8], [9.7, 4.0]]),
         platform("Platform_Barrow", 2, [ledge(0, 12, 2.0, "crypt")],
                  [slot([3, 2.8], ["CoinGroup1", "CoinGroup9"]), slot([9, 2.8], ["CoinGroup3", "CoinGroup8"])],
                  [foe("Enemy_Bony", [6, 2.0]), foe("Enemy_Flocker", [10, 3.6])], [[2, 2.0], [6, 2.0], [10, 2.0]],
                  grave(1.0, 2.0) + grave(11.2, 2.0))])


def desert_platforms():
    r = random.Random(43)
    return platform_set(
        {"stone": "#D9A866", "stoneDark": "#A8784A", "soil": "#B98A55", "wood": "#8A6038", "woodDark": "#5E3F22",
         "lip": "#EBC888", "lipTip": "#F6DCA6"},
        [platform("Platform_Ledge", 3, [ledge(0, 8, 1.8, "sandstone")], [slot([3, 2.6], ["CoinGroup1", "CoinGroup3"])],
                  [foe("Enemy_Antbow", [6, 1.8]), foe("Trap_WoodSpikes", [-1.5, 0])], [[2, 1.8], [6, 1.8]],
                  cactus(1.2, 1.8, 0.8, "#5E7A3A")),
         platform("Platform_Colonnade", 3, [ledge(0, 4, 1.8, "sandstone"), ledge(4.5, 5.5, 2.7, "sandstone")],
                  [slot([2, 2.6], ["CoinGroup1", "CoinGroup7"]), slot([7.2, 3.5], ["CoinGroup4", "ItemMagnet"])],
                  [foe("Enemy_Blazer", [8.5, 2.7]), foe("Trap_WoodSpikes", [-1.2, 0])], [[2, 1.8], [7.2, 2.7]],
                  column(5.0, 2.7, 1.1, "#E6C48E", "#B58E5A", True) + column(9.6, 2.7, 0.7, "#E6C48E", "#B58E5A", True)),
         platform("Platform_Ruins", 3, [ledge(0, 5, 2.0, "sandstone"), ledge(7, 5, 2.0, "sandstone")],
                  [slot([6, 2.5], ["CoinGroup6"])],
                  [foe("Enemy_Antbow", [10.5, 2.0]), foe("Enemy_Chopper", [6, 0])], [[2.5, 2.0], [9.5, 2.0]],
                  column(0.6, 2.0, 1.4, "#E6C48E", "#B58E5A", True)),
         platform("Platform_Bridge", 2, [ledge(0, 10, 1.8, "wood")],
                  [slot([2.2, 2.6], ["CoinGroup2", "CoinGroup9"]), slot([8.0, 2.6], ["CoinGroup3", "CoinGroup5"])],
                  [foe("Trap_WoodSpikes", [5, 1.8]), foe("Enemy_Blazer", [8.5, 1.8])], [[2, 1.8], [8, 1.8]]),
         platform("Platform_Altar", 2, [ledge(0, 6, 3.0, "sandstone")],
                  [slot([2.5, 3.8], ["ItemShield", "CoinGroup7", "CoinGroup8"])],
                  [foe("Enemy_Chopper", [4.5, 3.0]), foe("Enemy_Blazer", [3, 0])], [[1.5, 3.0], [4.5, 3.0]],
                  column(0.5, 3.0, 1.0, "#E6C48E", "#B58E5A", False) + column(5.5, 3.0, 1.0, "#E6C48E", "#B58E5A", False)),
         platform("Platform_Ziggurat", 2, [ledge(0, 4, 1.8, "sandstone"), ledge(3.6, 4, 2.8, "sandstone"), ledge(7.4, 4.6, 4.0, "sandstone")],
                  [slot([5.6, 3.6], ["CoinGroup4", "CoinGroup7"]), slot([9.7, 4.8], ["CoinGroup9", "ItemMagnet", "ItemShield"])],
                  [foe("Trap_Barrier", [2.2, 1.8]), foe("Enemy_Antbow", [10.5, 4.0])], [[5.6, 2.8], [9.7, 4.0]]),
         platform("Platform_Causeway", 2, [ledge(0, 12, 2.0, "sandstone")],
                  [slot([3, 2.8], ["CoinGroup1", "CoinGroup2"]), slot([9, 2.8], ["CoinGroup3", "CoinGroup8"])],
                  [foe("Enemy_Chopper", [6, 2.0]), foe("Enemy_Flocker", [10, 3.6])], [[2, 2.0], [6, 2.0], [10, 2.0]],
                  cactus(11.3, 2.0, 0.7, "#5E7A3A"))])


def underworld_platforms():
    return platform_set(
        {"stone": "#2A1A1C", "stoneDark": "#160C0E", "soil": "#3A1612", "wood": "#4A2A22", "woodDark": "#2A1410",
         "lip": "#5A2A20", "lipTip": "#8A3A24", "glow": "#FF7A2A"},
        [platform("Platform_Shelf", 3, [ledge(0, 8, 1.8, "basalt")], [slot([3, 2.6], ["CoinGroup1", "CoinGroup2"])],
                  [foe("Enemy_Blazer", [6, 1.8]), foe("Trap_WoodSpikes", [-1.5, 0])], [[2, 1.8], [6, 1.8]],
                  spire(1.0, 1.8, 1.0, 0.4, "#1A0A0A")),
         platform("Platform_Stair", 3, [ledge(0, 4, 1.8, "basalt"), ledge(4.5, 5.5, 2.7, "basalt")],
                  [slot([2, 2.6], ["CoinGroup1", "CoinGroup7"]), slot([7.2, 3.5], ["CoinGroup4", "ItemMagnet"])],
                  [foe("Enemy_Flocker", [8.5, 4.2]), foe("Trap_WoodSpikes", [-1.2, 0])], [[2, 1.8], [7.2, 2.7]]),
         platform("Platform_Chasm", 3, [ledge(0, 5, 2.0, "basalt"), ledge(7, 5, 2.0, "basalt")],
                  [slot([6, 2.5], ["CoinGroup6"])],
                  [foe("Enemy_Antbow", [10.5, 2.0]), foe("Enemy_Blazer", [6, 0])], [[2.5, 2.0], [9.5, 2.0]],
                  spire(11.4, 2.0, 0.9, 0.4, "#1A0A0A")),
         platform("Platform_Gallows", 2, [ledge(0, 10, 1.8, "wood")],
                  [slot([2.2, 2.6], ["CoinGroup2", "CoinGroup9"]), slot([8.0, 2.6], ["CoinGroup3", "CoinGroup5"])],
                  [foe("Trap_WoodSpikes", [5, 1.8]), foe("Enemy_Bony", [8.5, 1.8])], [[2, 1.8], [8, 1.8]]),
         platform("Platform_Throne", 2, [ledge(0, 6, 3.0, "basalt")],
                  [slot([2.5, 3.8], ["ItemShield", "CoinGroup7", "CoinGroup8"])],
                  [foe("Enemy_Bony", [4.5, 3.0]), foe("Enemy_Blazer", [3, 0])], [[1.5, 3.0], [4.5, 3.0]],
                  spire(0.5, 3.0, 1.2, 0.45, "#1A0A0A") + spire(5.5, 3.0, 1.2, 0.45, "#1A0A0A")),
         platform("Platform_Pinnacle", 2, [ledge(0, 4, 1.8, "basalt"), ledge(3.6, 4, 2.8, "basalt"), ledge(7.4, 4.6, 4.0, "basalt")],
                  [slot([5.6, 3.6], ["CoinGroup4", "CoinGroup7"]), slot([9.7, 4.8], ["CoinGroup9", "ItemMagnet", "ItemShield"])],
                  [foe("Trap_Barrier", [2.2, 1.8]), foe("Enemy_Flocker", [10, 5.4])], [[5.6, 2.8], [9.7, 4.0]]),
         platform("Platform_Causeway", 2, [ledge(0, 12, 2.0, "basalt")],
                  [slot([3, 2.8], ["CoinGroup1", "CoinGroup9"]), slot([9, 2.8], ["CoinGroup3", "CoinGroup8"])],
                  [foe("Enemy_Chopper", [6, 2.0]), foe("Enemy_Antbow", [10.5, 2.0])], [[2, 2.0], [6, 2.0], [10, 2.0]])])


def meadow_platforms():
    return platform_set(
        {"stone": "#A8A49A", "stoneDark": "#7E7A70", "soil": "#7A5434", "wood": "#B07A48", "woodDark": "#7A5030",
         "lip": "#6CB04A", "lipTip": "#96D466"},
        [platform("Platform_Hillock", 3, [ledge(0, 8, 1.8, "stone")], [slot([3, 2.6], ["CoinGroup1", "CoinGroup2"])],
                  [], [[2, 1.8], [6, 1.8]], flowers(0.4, 7.6, 1.8, ["#FFF2A0", "#FFFFFF", "#F7A8C8"], 5, 8)),
         platform("Platform_Stile", 3, [ledge(0, 4, 1.6, "wood"), ledge(4.5, 5.5, 2.7, "stone")],
                  [slot([2, 2.4], ["CoinGroup1", "CoinGroup7"]), slot([7.2, 3.5], ["CoinGroup4", "CoinGroup5"])],
                  [foe("Enemy_Chopper", [8.5, 2.7])], [[2, 1.6], [7.2, 2.7]],
                  bush(9.2, 2.7, 0.35, "#4E8C40")),
         platform("Platform_Brook", 2, [ledge(0, 5, 2.0, "stone"), ledge(7, 5, 2.0, "stone")],
                  [slot([6, 2.5], ["CoinGroup6"])], [foe("Trap_WoodSpikes", [6, 0])], [[2.5, 2.0], [9.5, 2.0]])])


LEVEL_COMMON = {"delayActiveTime": 2.5, "postYSpawnPlatform": -3.0, "rangePosYSpawnItem": [-0.5, 2.5],
                "soulBox": {"rangeSpecialTile": [350, 560], "poolKey": "SoulBox"},
                "itemGroups": [
                    {"rangeItem": [20, 45], "listPoolKey": ["CoinGroup1", "CoinGroup2", "CoinGroup3", "CoinGroup4", "CoinGroup5"]},
                    {"rangeItem": [140, 280], "listPoolKey": ["ItemMagnet", "ItemShield"]}]}


def waves(speeds, names):
    lengths, gaps = [210, 280, 350, 420], [[2.0, 4.0], [2.5, 5.0], [3.0, 6.0], [3.5, 7.0]]
    pick = [names[:3], names[:4], names[1:5], names[2:]]
    return [{"waveLength": l, "gameSpeed": s, "distanceBetweenPlatform": g, "listPlatform": p}
            for l, s, g, p in zip(lengths, speeds, gaps, pick)]


def level(n, boss, next_zone, speeds, platforms):
    d = {"comment": "Stage %d: waves, items and soul boxes, its boss, its end portal and the bonus zone it opens with." % n,
         "scenery": "stages/stage%d_scenery.json" % n, "platforms": "stages/stage%d_platforms.json" % n}
    d.update(LEVEL_COMMON)
    d.update({"startGameSpawnPoint": [-4.0, 1.0], "boss": boss, "levelPortal": "LevelPortal",
              "portal": {"kind": "stage", "nextZone": next_zone, "y": -3.0}, "bonusZone": "stages/bonus_zone.json",
              "waves": waves(speeds, [p["name"] for p in platforms["platforms"]])})
    return d


def tutorial_level(platforms):
    d = {"comment": "The tutorial meadow: calm waves for the lessons, no boss; its portal ends the tutorial run.",
         "scenery": "stages/tutorial_scenery.json", "platforms": "stages/tutorial_platforms.json"}
    d.update(LEVEL_COMMON)
    names = [p["name"] for p in platforms["platforms"]]
    d.update({"startGameSpawnPoint": [-4.0, -1.0], "levelPortal": "EndTutorialZonePortal",
              "portal": {"kind": "tutorial", "y": -3.0},
              "waves": [{"waveLength": 700, "gameSpeed": 5.0, "distanceBetweenPlatform": [4.0, 7.0],
                         "listPlatform": names}]})
    return d


def write(name, data):
    with open("content/stages/" + name, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    for n, scenery, plats, boss, next_zone, speeds in (
            (2, graveyard, graveyard_platforms, "Medusa", 5, [6.0, 7.0, 7.5, 8.5]),
            (3, desert, desert_platforms, "Slender", 6, [6.5, 7.0, 8.0, 9.0]),
            (4, underworld, underworld_platforms, "Lilith", 7, [7.0, 7.5, 8.5, 9.5])):
        p = plats()
        write("stage%d_scenery.json" % n, scenery())
        write("stage%d_platforms.json" % n, p)
        write("stage%d.json" % n, level(n, boss, next_zone, speeds, p))
    p = meadow_platforms()
    write("tutorial_scenery.json", meadow())
    write("tutorial_platforms.json", p)
    write("tutorial.json", tutorial_level(p))
