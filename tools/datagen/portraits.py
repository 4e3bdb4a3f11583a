"""Portraits of the kingdom's people, of the children and of the two kings.

Each folder (origin and sex) gets a fixed set of faces. The hair style cycles
through the styles that suit the folder so no two neighbours look alike;
everything else is drawn from a source seeded by folder and index.
"""

import math
from types import SimpleNamespace as NS

from . import faces
from .canvas import Canvas, bezier, catmull, ellipse_pts, taper
from .common import mix, rng, shade

W, H = 144, 200
PER_FOLDER = 12
FOLDERS = ["westM", "westF", "eastM", "eastF", "arabiaM", "arabiaF", "otherM", "otherF"]

SKIN = {
    "west": [(248, 224, 204), (242, 212, 188), (236, 200, 172), (228, 190, 160), (244, 216, 196)],
    "east": [(244, 218, 192), (238, 208, 178), (232, 198, 164), (224, 188, 152)],
    "arabia": [(216, 172, 132), (202, 156, 116), (188, 140, 100), (166, 118, 84), (210, 166, 124)],
    "other": [(112, 74, 52), (140, 96, 66), (92, 60, 44), (188, 142, 104), (236, 206, 180), (170, 122, 88)],
}
HAIR = {
    "west": [(46, 32, 26), (88, 58, 36), (128, 84, 48), (150, 72, 38), (196, 150, 84), (222, 192, 128),
             (110, 70, 40), (176, 96, 44)],
    "east": [(24, 22, 24), (34, 28, 28), (48, 36, 30), (28, 26, 34), (62, 44, 34)],
    "arabia": [(26, 22, 22), (40, 30, 26), (58, 40, 30), (30, 26, 28)],
    "other": [(226, 226, 220), (190, 196, 206), (30, 26, 26), (176, 88, 46), (120, 130, 110), (70, 40, 30), (58, 64, 82)],
}
EYES = {
    "west": [(70, 110, 160), (80, 130, 110), (104, 80, 52), (96, 120, 140), (126, 100, 60), (60, 96, 150)],
    "east": [(62, 42, 30), (78, 52, 36), (52, 36, 28)],
    "arabia": [(60, 40, 28), (82, 56, 34), (96, 80, 44)],
    "other": [(150, 120, 50), (70, 130, 120), (90, 60, 40), (120, 140, 160), (130, 70, 50)],
}

STYLE_CYCLE = {
    "westM": ["short", "sidepart", "swept", "medium", "curly", "receding", "ponytail"],
    "westF": ["long", "wavy", "bun", "braid", "bob", "ponytail"],
    "eastM": ["topknot", "short", "swept", "medium", "topknot", "receding"],
    "eastF": ["hime", "bun", "long", "ponytail", "bob", "hime"],
    "arabiaM": ["turban", "short", "headcloth", "curly", "turban", "swept"],
    "arabiaF": ["scarf", "long", "scarf", "wavy", "veil", "bun"],
    "otherM": ["hood", "medium", "curly", "short", "swept", "hood"],
    "otherF": ["hood", "braid", "wavy", "long", "curly", "bun"],
}
# Hair drawn under a head covering.
COVERED = {"turban": "short", "headcloth": "short", "scarf": "bun", "veil": "long", "hood": "medium"}

CLOTHES = {
    "westM": ["doublet", "coat", "armour", "cloak"],
    "westF": ["gown", "gown", "highcollar", "cloak"],
    "eastM": ["kimono", "kimono", "eastarmour", "kimono"],
    "eastF": ["furisode", "furisode", "kimono"],
    "arabiaM": ["robe", "vest", "robe"],
    "arabiaF": ["embroidered", "embroidered", "gown"],
    "otherM": ["fur", "leather", "cloak", "fur"],
    "otherF": ["fur", "leather", "gown", "cloak"],
}
PALETTES = {
    "west": [((92, 30, 38), (200, 164, 90)), ((30, 52, 92), (196, 170, 110)), ((40, 70, 50), (190, 160, 90)),
             ((70, 50, 90), (200, 180, 140)), ((60, 44, 34), (170, 140, 90)), ((96, 60, 30), (220, 200, 150))],
    "east": [((40, 50, 90), (220, 210, 190)), ((110, 44, 40), (230, 200, 150)), ((50, 80, 70), (220, 200, 170)),
             ((46, 46, 52), (200, 190, 170)), ((92, 66, 44), (210, 190, 150)), ((60, 84, 110), (220, 210, 190))],
    "eastF": [((150, 70, 90), (240, 220, 200)), ((40, 50, 100), (240, 220, 200)), ((120, 40, 44), (240, 210, 160)),
              ((60, 96, 80), (240, 220, 190)), ((90, 60, 110), (240, 220, 210)), ((170, 110, 60), (240, 226, 200))],
    "arabia": [((210, 200, 180), (190, 150, 70)), ((40, 80, 100), (210, 170, 80)), ((120, 50, 40), (220, 180, 90)),
               ((70, 40, 80), (210, 170, 80)), ((30, 60, 60), (200, 170, 100))],
    "other": [((90, 70, 50), (180, 150, 110)), ((50, 60, 50), (150, 140, 100)), ((110, 60, 40), (200, 160, 90)),
              ((40, 50, 70), (160, 170, 180)), ((80, 40, 50), (190, 150, 90))],
}
BACKGROUNDS = {
    "west": [((58, 72, 96), (20, 24, 36)), ((92, 60, 52), (30, 20, 20)), ((60, 80, 70), (18, 26, 24)), ((88, 82, 64), (28, 26, 20))],
    "east": [((96, 70, 52), (30, 22, 18)), ((52, 64, 82), (18, 20, 30)), ((74, 90, 70), (22, 28, 22)), ((100, 62, 60), (32, 18, 20))],
    "arabia": [((120, 90, 50), (40, 26, 16)), ((50, 82, 90), (16, 26, 30)), ((100, 60, 44), (30, 18, 16)), ((80, 70, 96), (24, 20, 32))],
    "other": [((70, 60, 90), (20, 18, 30)), ((60, 84, 60), (18, 26, 18)), ((96, 80, 60), (30, 24, 18)), ((56, 76, 92), (16, 22, 30))],
}


# ----------------------------------------------------------------------------
# Choosing one face

def make_spec(key, index):
    """A face for folder key ('westM' ...) and index, or for a special key."""
    r = rng("portrait", key, index)
    origin, sex = key[:-1], key[-1]
    s = NS(key=key, origin=origin, sex=sex, index=index, pointed_ears=False, horns=False, wings=False,
           child=False, lashes=sex == "F", glow_eyes=False, crown=None, marks=None, jewel=None)
    styles = STYLE_CYCLE[key]
    s.style = styles[index % len(styles)]
    ages = [0, 1, 0, 2, 1, 0, 1, 2, 0, 1, 0, 1, 2, 1] if sex == "M" else [0, 0, 1, 0, 1, 2, 0, 1, 0, 0, 1, 2, 0, 1]
    s.age = ages[index % len(ages)]
    # Colours step through their lists so a folder shows the whole range.
    offset = sum(map(ord, key))
    s.skin = SKIN[origin][(index * 3 + offset) % len(SKIN[origin])]
    s.hair = HAIR[origin][(index * 5 + offset) % len(HAIR[origin])]
    if s.age == 2:
        s.hair = mix(s.hair, (196, 196, 192), r.uniform(0.55, 0.9))
    s.iris = r.choice(EYES[origin])
    s.clothes = CLOTHES[key][(index + offset) % len(CLOTHES[key])]
    s.palette = r.choice(PALETTES.get(key, PALETTES[origin]))
    s.background = BACKGROUNDS[origin][(index + r.randrange(2)) % len(BACKGROUNDS[origin])]
    s.accent = r.choice([(190, 60, 60), (60, 110, 170), (210, 180, 90), (120, 160, 110), (170, 110, 170)])
    s.beard = None
    s.droop = r.uniform(0, 2)
    if sex == "M":
        chances = {"west": 0.45, "east": 0.2, "arabia": 0.8, "other": 0.4}[origin]
        if s.age == 2:
            chances += 0.25
        if r.random() < chances:
            s.beard = r.choice(["full", "short", "goatee", "moustache", "stubble"] if origin != "arabia"
                               else ["full", "full", "short", "goatee"])
        s.beard_colour = shade(s.hair, 1.05)
    if origin == "other" and r.random() < 0.35:
        s.marks = "paint"
    if origin == "arabia" and sex == "F" and r.random() < 0.6:
        s.jewel = "forehead"
    return finish_spec(s, r)


def finish_spec(s, r):
    """Derived colours and face proportions."""
    female = s.sex == "F"
    s.skin_shadow = mix(shade(s.skin, 0.72), (120, 60, 70), 0.18)
    s.skin_light = mix(s.skin, (255, 246, 236), 0.45)
    s.blush = (226, 112, 112)
    s.blush_alpha = 0.22 if female else 0.08
    if s.child:
        s.blush_alpha = 0.28
    s.lip = mix(s.skin, (190, 70, 80) if female else (160, 80, 76), 0.55 if female else 0.32)
    s.lip_alpha = 0.95 if female else 0.8
    s.brow = shade(s.hair, 0.8) if sum(s.hair) < 500 else shade(s.hair, 0.75)
    s.lash = mix(shade(s.hair, 0.35), (20, 14, 14), 0.7)
    s.sclera = mix((246, 242, 236), s.skin, 0.08)
    s.pupil = (14, 10, 12)
    g = NS()
    g.cx = 72 + r.uniform(-0.6, 0.6)
    g.ey = 84 + r.uniform(-1, 1)
    if female:
        g.hw = r.uniform(24.5, 27)
        g.jw = g.hw * r.uniform(0.76, 0.84)
        g.cw = r.uniform(4.5, 6.5)
        g.ch = r.uniform(40, 43)
        g.nw = r.uniform(9.5, 10.8)
        g.ew, g.eh = r.uniform(6.4, 7.2), r.uniform(3.2, 3.7)
        g.brow_w = r.uniform(1.3, 1.8)
        g.nose_w = r.uniform(3.4, 4.2)
        g.mw = r.uniform(6.6, 7.6)
        g.lip_up, g.lip_low = r.uniform(1.6, 2.1), r.uniform(2.6, 3.3)
        g.lid_w = 1.5
    else:
        g.hw = r.uniform(26, 29.5)
        g.jw = g.hw * r.uniform(0.86, 0.95)
        g.cw = r.uniform(7, 10)
        g.ch = r.uniform(42, 46)
        g.nw = r.uniform(12, 14)
        g.ew, g.eh = r.uniform(6.2, 6.9), r.uniform(2.7, 3.1)
        g.brow_w = r.uniform(2.3, 3.1)
        g.nose_w = r.uniform(4.2, 5.4)
        g.mw = r.uniform(7.2, 8.6)
        g.lip_up, g.lip_low = r.uniform(1.2, 1.6), r.uniform(1.8, 2.4)
        g.lid_w = 1.3
    if s.origin == "east":
        g.eh *= 0.88
        g.crease = r.random() < 0.5
        g.tilt = r.uniform(0.6, 1.4)
    else:
        g.crease = True
        g.tilt = r.uniform(-0.3, 0.9)
    if s.age == 2:
        g.eh *= 0.92
        g.lip_low *= 0.85
    g.es = g.hw * 0.48
    g.gaze = r.uniform(-0.6, 0.6)
    g.brow_arch = r.uniform(1.0, 2.4)
    g.brow_tilt = r.uniform(-1.2, 0.8)
    g.brow_drop = r.uniform(-0.8, 0.6)
    g.nose_y = r.uniform(17.5, 19.5)
    g.mouth_y = g.nose_y + r.uniform(8.5, 10.0)
    g.smile = r.uniform(0.0, 1.2)
    if s.child:
        g.ey = 92
        g.hw = 27
        g.jw = g.hw * 0.8
        g.cw = 8
        g.ch = 36
        g.nw = 9
        g.ew, g.eh = 6.8, 4.0
        g.es = 12.4
        g.nose_w = 3.2
        g.nose_y = 15
        g.mw = 5.6
        g.mouth_y = 24
        g.lip_up, g.lip_low = 1.3, 2.2
        g.brow_w = 1.4
    s.g = g
    return s


# ----------------------------------------------------------------------------
# Background, body and clothes

_BACKGROUNDS = {}


def paint_background(c, s):
    key = (s.background, c.size)
    if key not in _BACKGROUNDS:
        top, bottom = s.background
        c.vgrad(c.rect(0, 0, W, H), top, bottom, 0, H)
        glow = c.radial_mask(72, 78, 78, 88, 1.3)
        c.paint(glow, shade(top, 1.25), 0.55)
        vig = c.minus(c.rect(0, 0, W, H), c.radial_mask(72, 96, 100, 130, 0.7))
        c.paint(vig, (6, 6, 8), 0.55)
        _BACKGROUNDS[key] = c.img.copy()
    c.img = _BACKGROUNDS[key].copy()


def body_outline(g, sw, top_drop=0.0):
    cx, ey, nw = g.cx, g.ey, g.nw
    left = catmull([(cx - nw - 0.5, ey + 42 + top_drop), (cx - nw - 7, ey + 52 + top_drop), (cx - sw * 0.72, ey + 58 + top_drop),
                    (cx - sw, ey + 72), (cx - sw - 4, ey + 100), (cx - sw - 5, H + 6)], steps=8)
    right = [(2 * cx - x, y) for x, y in left]
    return left + right[::-1]


def cloth(c, m, base, light_from=-1):
    """Fabric shading: vertical gradient, soft fold shadows and darker edges."""
    c.vgrad(m, shade(base, 1.12), shade(base, 0.62), 130, H)
    c.paint(c.inter(c.blur(c.minus(m, c.shift(m, -9, 0)), 5), m), shade(base, 0.55), 0.45)
    c.paint(c.edge(m, 3, 1.2), shade(base, 0.45), 0.45)


def trim_line(c, pts, colour, width=1.6, alpha=1.0):
    m = c.blur(c.stroke(pts, width, width), 0.2)
    c.paint(m, colour, alpha)
    c.paint(c.blur(c.stroke(pts, width * 0.35, width * 0.35), 0.2), shade(colour, 1.35), 0.6 * alpha)


def neckline_skin(c, s, pts):
    g = s.g
    # Start inside the neck so the skin runs on without a seam.
    pts = [(x, y - 6 if y < g.ey + 47 else y) for x, y in pts]
    m = c.poly(catmull(pts, closed=True, steps=8))
    c.paint(m, shade(s.skin, 0.93))
    shadow = c.blur(c.inter(c.rect(0, 0, W, g.ey + 50), m), 3)
    c.paint(c.inter(shadow, m), s.skin_shadow, 0.3)
    for side in (-1, 1):
        cl = bezier((g.cx + side * 4, g.ey + 60), (g.cx + side * 14, g.ey + 58), (g.cx + side * 26, g.ey + 61), steps=10)
        c.paint(c.inter(c.blur(c.stroke(cl, 1.2, 0.4), 0.8), m), s.skin_shadow, 0.35)
    return m


def paint_body(c, s):
    g = s.g
    cx, ey = g.cx, g.ey
    female = s.sex == "F"
    sw = (52 if female else 61) + (0 if not s.child else -10)
    main, trim = s.palette
    body = c.poly(body_outline(g, sw))
    kind = s.clothes
    if kind in ("doublet", "coat", "cloak", "leather", "gown", "highcollar", "embroidered", "robe", "vest", "fur", "child"):
        cloth(c, body, main)
    if kind == "doublet":
        trim_line(c, [(cx, ey + 44), (cx, H)], shade(main, 0.5), 1.2)
        for k in range(5):
            c.paint(c.ellipse(cx, ey + 58 + k * 11, 1.5, 1.5), trim)
        collar = catmull([(cx - g.nw - 2, ey + 36), (cx - g.nw - 3, ey + 48), (cx, ey + 52), (cx + g.nw + 3, ey + 48),
                          (cx + g.nw + 2, ey + 36), (cx, ey + 41)], closed=True, steps=8)
        m = c.poly(collar)
        cloth(c, m, shade(main, 0.85))
        trim_line(c, catmull([(cx - g.nw - 2.5, ey + 37), (cx, ey + 41.5), (cx + g.nw + 2.5, ey + 37)], steps=8), trim, 1.1)
        for side in (-1, 1):
            trim_line(c, bezier((cx + side * (g.nw + 6), ey + 53), (cx + side * sw * 0.6, ey + 58), (cx + side * sw * 0.95, ey + 76)), shade(main, 0.55), 1.0, 0.8)
    elif kind == "coat":
        shirt = catmull([(cx - g.nw, ey + 40), (cx + g.nw, ey + 40), (cx + 12, ey + 75), (cx, ey + 95), (cx - 12, ey + 75)], closed=True, steps=6)
        m = c.poly(shirt)
        cloth(c, m, (226, 220, 208))
        for side in (-1, 1):
            lapel = [(cx + side * (g.nw + 1), ey + 42), (cx + side * (g.nw + 8), ey + 50), (cx + side * 20, ey + 66),
                     (cx + side * 3, ey + 100), (cx + side * 10, ey + 70), (cx + side * 5, ey + 52)]
            lm = c.poly(catmull(lapel, closed=True, steps=5))
            cloth(c, lm, shade(main, 0.8))
            c.paint(c.edge(lm, 1, 1.5), trim, 0.6)
        cravat = catmull([(cx - 5, ey + 46), (cx + 5, ey + 46), (cx + 4, ey + 60), (cx, ey + 66), (cx - 4, ey + 60)], closed=True, steps=5)
        cm = c.poly(cravat)
        c.paint(cm, (240, 236, 228))
        c.paint(c.edge(cm, 1.5, 1.3), (150, 150, 160), 0.6)
        if s.accent:
            c.paint(c.ellipse(cx, ey + 52, 1.8, 1.8), trim)
    elif kind == "armour":
        steel = getattr(s, "steel", None) or mix((150, 156, 168), main, 0.15)
        cloth(c, body, shade(steel, 0.8))
        c.vgrad(body, shade(steel, 1.15), shade(steel, 0.5), 130, H, 0.8)
        ridge = [(cx, ey + 56), (cx, H)]
        c.paint(c.blur(c.stroke(ridge, 3, 3), 1.2), shade(steel, 1.5), 0.5)
        for side in (-1, 1):
            for k in range(3):
                pm = c.poly(ellipse_pts(cx + side * (sw * 0.78 - k * 2), ey + 66 + k * 9, 19 - k * 2, 11, n=40, rot=side * 0.25))
                pm = c.inter(pm, body)
                c.vgrad(pm, shade(steel, 1.3 - k * 0.12), shade(steel, 0.55), ey + 55 + k * 9, ey + 80 + k * 9)
                c.paint(c.edge(pm, 1.6, 1.5), (30, 30, 36), 0.7)
                c.paint(c.blur(c.ellipse(cx + side * (sw * 0.7 - k * 2) - 4, ey + 61 + k * 9, 7, 2.2), 1.4), (255, 255, 255), 0.35)
        gorget = catmull([(cx - g.nw - 4, ey + 38), (cx - g.nw - 6, ey + 52), (cx, ey + 58), (cx + g.nw + 6, ey + 52),
                          (cx + g.nw + 4, ey + 38), (cx, ey + 44)], closed=True, steps=8)
        gm = c.poly(gorget)
        c.vgrad(gm, shade(steel, 1.25), shade(steel, 0.6), ey + 38, ey + 58)
        c.paint(c.edge(gm, 1.4, 1.5), (30, 30, 36), 0.7)
        trim_line(c, catmull([(cx - g.nw - 5.5, ey + 50), (cx, ey + 56.5), (cx + g.nw + 5.5, ey + 50)], steps=8), trim, 1.2)
    elif kind == "cloak":
        inner = catmull([(cx - g.nw - 1, ey + 40), (cx + g.nw + 1, ey + 40), (cx + 16, ey + 80), (cx + 10, H + 4),
                         (cx - 10, H + 4), (cx - 16, ey + 80)], closed=True, steps=6)
        cloth(c, c.poly(inner), shade(trim, 0.45))
        for side in (-1, 1):
            fold = catmull([(cx + side * (g.nw + 2), ey + 42), (cx + side * (sw + 6), ey + 68), (cx + side * (sw + 8), H + 4),
                            (cx + side * 14, H + 4), (cx + side * 12, ey + 70), (cx + side * 6, ey + 52)], closed=True, steps=6)
            cloth(c, c.poly(fold), main)
        brooch = c.ellipse(cx, ey + 52, 4.2, 4.2)
        c.paint(brooch, trim)
        c.paint(c.edge(brooch, 1.2, 1.5), shade(trim, 0.5), 0.7)
        c.paint(c.ellipse(cx - 1, ey + 51, 1.6, 1.6), s.accent)
    elif kind in ("gown", "highcollar", "embroidered"):
        for side in (-1, 1):
            puff = c.poly(ellipse_pts(cx + side * (sw - 6), ey + 66, 14, 11, n=36))
            cloth(c, c.inter(puff, body), shade(main, 1.08))
        if kind == "gown":
            deep = 22 if s.age < 2 else 14
            neckline_skin(c, s, [(cx - g.nw - 10, ey + 46), (cx - 20, ey + 56), (cx, ey + 52 + deep), (cx + 20, ey + 56),
                                 (cx + g.nw + 10, ey + 46), (cx, ey + 44)])
            trim_line(c, catmull([(cx - g.nw - 11, ey + 46), (cx - 20, ey + 57), (cx, ey + 53 + deep), (cx + 20, ey + 57),
                                  (cx + g.nw + 11, ey + 46)], steps=8), trim, 1.6)
            chain = catmull([(cx - g.nw - 1, ey + 48), (cx - 8, ey + 58), (cx, ey + 61), (cx + 8, ey + 58), (cx + g.nw + 1, ey + 48)], steps=8)
            c.paint(c.stroke(chain, 0.6, 0.6), (220, 196, 120))
            c.paint(c.ellipse(cx, ey + 63, 2.4, 3), s.accent)
            c.paint(c.ellipse(cx - 0.7, ey + 62, 0.8, 0.8), (255, 255, 255), 0.8)
        elif kind == "highcollar":
            collar = catmull([(cx - g.nw - 2, ey + 30), (cx - g.nw - 4, ey + 48), (cx, ey + 54), (cx + g.nw + 4, ey + 48),
                              (cx + g.nw + 2, ey + 30), (cx, ey + 36)], closed=True, steps=8)
            cm = c.poly(collar)
            cloth(c, cm, (232, 228, 218))
            for k in range(9):
                x = cx - g.nw - 2 + k * (2 * g.nw + 4) / 8
                c.paint(c.blur(c.stroke([(x, ey + 34), (x * 0.9 + cx * 0.1, ey + 50)], 0.4, 0.4), 0.3), (170, 166, 160), 0.6)
            trim_line(c, [(cx, ey + 54), (cx, H)], trim, 1.0, 0.8)
            c.paint(c.ellipse(cx, ey + 56, 2.6, 2.6), s.accent)
        else:
            neckline_skin(c, s, [(cx - g.nw - 2, ey + 44), (cx - 9, ey + 56), (cx, ey + 62), (cx + 9, ey + 56), (cx + g.nw + 2, ey + 44), (cx, ey + 42)])
            band = catmull([(cx - g.nw - 3, ey + 44), (cx - 10, ey + 57), (cx, ey + 63.5), (cx + 10, ey + 57), (cx + g.nw + 3, ey + 44)], steps=8)
            trim_line(c, band, trim, 3.0)
            for k in range(13):
                p = band[int(k / 12 * (len(band) - 1))]
                c.paint(c.ellipse(p[0], p[1] + 2.6, 0.9, 0.9), s.accent)
            trim_line(c, [(cx, ey + 64), (cx, H)], trim, 1.4, 0.9)
    elif kind == "robe":
        opening = catmull([(cx - g.nw, ey + 42), (cx + g.nw, ey + 42), (cx + 3, ey + 66), (cx - 3, ey + 66)], closed=True, steps=4)
        neckline_skin(c, s, [(cx - g.nw + 1, ey + 42), (cx + g.nw - 1, ey + 42), (cx + 2, ey + 64), (cx - 2, ey + 64)])
        trim_line(c, [(cx - g.nw - 1, ey + 42), (cx - 2.6, ey + 66), (cx - 2.6, H)], trim, 1.5)
        trim_line(c, [(cx + g.nw + 1, ey + 42), (cx + 2.6, ey + 66), (cx + 2.6, H)], trim, 1.5)
        if s.index % 2 == 0:
            sash = [(cx - sw - 4, ey + 70), (cx + sw + 4, ey + 110), (cx + sw + 4, ey + 122), (cx - sw - 4, ey + 82)]
            cloth(c, c.inter(c.poly(sash), body), s.accent)
        else:
            belt = [(cx - sw - 4, ey + 100), (cx + sw + 4, ey + 100), (cx + sw + 4, ey + 108), (cx - sw - 4, ey + 108)]
            cloth(c, c.inter(c.poly(belt), body), shade(s.accent, 0.8))
    elif kind == "vest":
        neckline_skin(c, s, [(cx - g.nw + 1, ey + 42), (cx + g.nw - 1, ey + 42), (cx + 3, ey + 60), (cx - 3, ey + 60)])
        for side in (-1, 1):
            v = catmull([(cx + side * (g.nw + 3), ey + 44), (cx + side * (sw + 5), ey + 66), (cx + side * (sw + 6), H + 4),
                         (cx + side * 9, H + 4), (cx + side * 6, ey + 70)], closed=True, steps=6)
            vm = c.poly(v)
            cloth(c, vm, shade(s.accent, 0.7))
            edge = c.edge(vm, 2.2, 1.4)
            c.paint(edge, trim, 0.9)
            for k in range(6):
                c.paint(c.ellipse(cx + side * (9 + k * 0.6), ey + 76 + k * 10, 1.2, 1.2), trim)
    elif kind in ("kimono", "furisode", "eastarmour"):
        fabric = main if kind != "eastarmour" else (60, 50, 46)
        cloth(c, body, fabric)
        if kind == "furisode":
            r = rng("pattern", s.key, s.index)
            for k in range(26):
                x, y = r.uniform(cx - sw, cx + sw), r.uniform(ey + 60, H)
                flower = c.blank()
                for a in range(5):
                    ang = a / 5 * math.tau
                    c.ellipse(x + 2.2 * math.cos(ang), y + 2.2 * math.sin(ang), 1.6, 1.6, flower)
                c.paint(c.inter(flower, body), mix(trim, main, 0.2), 0.75)
                c.paint(c.ellipse(x, y, 0.8, 0.8), (230, 200, 90))
        # Crossed collars, left side over right as worn.
        layers = [((236, 232, 222), 0.0), (shade(trim, 0.8) if kind == "furisode" else (200, 190, 170), 3.2),
                  (shade(fabric, 0.75), 6.2)]
        if kind != "furisode":
            layers = [layers[0], layers[2]]
        for col, off in layers:
            for side in (1, -1):
                band = [(cx + side * (g.nw - 1 + off), ey + 38), (cx - side * (6 - off * 0.4), ey + 82 + off * 1.8)]
                m = c.stroke(band, 5.0, 5.5)
                c.paint(c.blur(m, 0.3), col)
                c.paint(c.edge(m, 1, 1.4), shade(col, 0.6), 0.5)
        if kind == "eastarmour":
            for side in (-1, 1):
                for k in range(4):
                    y = ey + 60 + k * 7
                    plate = c.poly([(cx + side * (sw * 0.55), y), (cx + side * (sw + 4), y + 6), (cx + side * (sw + 5), y + 12),
                                    (cx + side * (sw * 0.5), y + 7)])
                    plate = c.inter(plate, body)
                    c.paint(plate, mix((140, 40, 40), main, 0.3))
                    c.paint(c.edge(plate, 1, 1.5), (20, 16, 16), 0.8)
                    trim_line(c, [(cx + side * (sw * 0.55), y + 0.5), (cx + side * (sw + 4), y + 6.5)], (200, 170, 90), 0.6, 0.8)
    elif kind == "fur":
        cloth(c, body, main)
        mantle = c.blank()
        r = rng("fur", s.key, s.index)
        for k in range(70):
            a = k / 70
            x = cx - sw - 4 + (2 * sw + 8) * a
            y = ey + 50 + 14 * math.sin(a * math.pi) * -0.2 + abs(a - 0.5) * 26
            c.ellipse(x, y + r.uniform(-2, 8), r.uniform(4, 6.5), r.uniform(5, 9), mantle)
        mantle = c.inter(mantle, c.union(body, c.rect(0, ey + 40, W, H)))
        furc = mix(trim, (200, 190, 170), 0.4)
        c.paint(mantle, furc)
        strands = []
        for k in range(140):
            x = r.uniform(cx - sw - 4, cx + sw + 4)
            y = r.uniform(ey + 44, ey + 86)
            strands.append([(x, y), (x + r.uniform(-1, 1), y + 3.5)])
        c.texture(mantle, shade(furc, 0.6), strands, 0.5, 0.6)
        c.texture(mantle, shade(furc, 1.3), strands[::2], 0.4, 0.5)
        c.paint(c.edge(mantle, 2, 1.2), shade(furc, 0.5), 0.5)
    elif kind == "leather":
        cloth(c, body, mix(main, (110, 76, 50), 0.6))
        neckline_skin(c, s, [(cx - g.nw, ey + 42), (cx + g.nw, ey + 42), (cx + 5, ey + 60), (cx - 5, ey + 60)])
        for side in (-1, 1):
            trim_line(c, [(cx + side * (g.nw + 0.5), ey + 42), (cx + side * 5.5, ey + 62)], shade(main, 0.5), 1.2)
        strap = [(cx - sw * 0.7, ey + 56), (cx + sw * 0.9, H), (cx + sw * 0.9 - 9, H), (cx - sw * 0.7 - 2, ey + 64)]
        cloth(c, c.inter(c.poly(strap), body), (70, 48, 34))
        beads = catmull([(cx - g.nw - 2, ey + 47), (cx - 8, ey + 60), (cx, ey + 64), (cx + 8, ey + 60), (cx + g.nw + 2, ey + 47)], steps=6)
        for k, p in enumerate(beads[::2]):
            c.paint(c.ellipse(p[0], p[1], 1.6, 1.6), [s.accent, (230, 220, 200), (180, 120, 60)][k % 3])
    elif kind == "child":
        collar = catmull([(cx - g.nw - 1, ey + 38), (cx - 16, ey + 50), (cx - 4, ey + 52), (cx, ey + 46), (cx + 4, ey + 52),
                          (cx + 16, ey + 50), (cx + g.nw + 1, ey + 38), (cx, ey + 42)], closed=True, steps=6)
        cm = c.poly(collar)
        c.paint(cm, (240, 236, 226))
        c.paint(c.edge(cm, 1.3, 1.4), (160, 156, 150), 0.6)
        c.paint(c.ellipse(cx, ey + 50, 2, 2), s.accent)
    return body


# ----------------------------------------------------------------------------
# Head coverings and ornaments

def paint_headwear(c, s, stage):
    """stage 'back' is drawn before the body, 'front' after the hair."""
    g = s.g
    cx, ey, hw = g.cx, g.ey, g.hw
    main, trim = s.palette
    if s.style == "turban" and stage == "front":
        col = mix(trim, (230, 224, 210), 0.5) if s.index % 2 else mix(main, (220, 210, 190), 0.3)
        base = catmull([(cx - hw - 4, ey - 18), (cx - hw - 6, ey - 42), (cx - hw * 0.6, ey - 66), (cx, ey - 71),
                        (cx + hw * 0.6, ey - 66), (cx + hw + 6, ey - 42), (cx + hw + 4, ey - 18),
                        (cx + hw * 0.5, ey - 24), (cx, ey - 26), (cx - hw * 0.5, ey - 24)], closed=True, steps=8)
        m = c.poly(base)
        c.vgrad(m, shade(col, 1.1), shade(col, 0.75), ey - 70, ey - 18)
        for k in range(6):
            y = ey - 62 + k * 7.5
            wrap = bezier((cx - hw - 6, y + 10 - k * 0.5), (cx, y - 6), (cx + hw + 6, y + 6 + k), steps=16)
            c.paint(c.inter(c.blur(c.stroke(wrap, 1.6, 1.6), 1.0), m), shade(col, 0.6), 0.55)
            c.paint(c.inter(c.blur(c.stroke([(p[0], p[1] - 2) for p in wrap], 1.0, 1.0), 0.8), m), shade(col, 1.2), 0.4)
        c.paint(c.edge(m, 2, 1.3), shade(col, 0.55), 0.5)
        c.paint(c.blur(c.ellipse(cx, ey - 47, 4, 5), 0.3), s.accent)
        c.paint(c.ellipse(cx, ey - 47, 2.4, 3), shade(s.accent, 1.3))
        c.paint(c.ellipse(cx - 0.8, ey - 48.5, 0.8, 0.8), (255, 255, 255), 0.8)
    if s.style == "headcloth":
        col = (236, 232, 224) if s.index % 3 else (230, 210, 210)
        if stage == "back":
            drape = catmull([(cx - hw - 4, ey - 50), (cx - hw - 13, ey + 10), (cx - hw - 18, ey + 66), (cx + hw + 18, ey + 66),
                             (cx + hw + 13, ey + 10), (cx + hw + 4, ey - 50)], closed=True, steps=8)
            m = c.poly(drape)
            cloth(c, m, shade(col, 0.9))
            if s.index % 3 == 0:
                r = rng("check", s.key, s.index)
                for k in range(12):
                    y = ey - 40 + k * 9
                    c.paint(c.inter(c.stroke([(cx - 60, y), (cx + 60, y + 8)], 0.8, 0.8), m), (170, 50, 50), 0.5)
        else:
            hood = catmull([(cx - hw - 5, ey + 4), (cx - hw - 6, ey - 40), (cx, ey - 66), (cx + hw + 6, ey - 40), (cx + hw + 5, ey + 4),
                            (cx + hw - 1, ey - 12), (cx + hw * 0.7, ey - 30), (cx, ey - 34), (cx - hw * 0.7, ey - 30), (cx - hw + 1, ey - 12)],
                           closed=True, steps=8)
            m = c.poly(hood)
            cloth(c, m, col)
            c.vgrad(m, shade(col, 1.05), shade(col, 0.8), ey - 66, ey + 4, 0.6)
            band = catmull([(cx - hw - 4, ey - 30), (cx - hw * 0.6, ey - 41), (cx, ey - 43), (cx + hw * 0.6, ey - 41), (cx + hw + 4, ey - 30)], steps=8)
            for dy in (0, 3.6):
                c.paint(c.blur(c.stroke([(x, y + dy) for x, y in band], 2.6, 2.6), 0.3), (30, 28, 30))
    if s.style in ("scarf", "veil") and stage in ("back", "front"):
        scarves = [(150, 60, 70), (60, 90, 130), (200, 180, 150), (70, 110, 90), (120, 80, 140), (170, 120, 60)]
        col = scarves[(s.index * 2 + s.index // 3) % len(scarves)] if s.style == "scarf" else mix(trim, (240, 236, 228), 0.6)
        if stage == "back":
            drape = catmull([(cx - hw - 5, ey - 52), (cx - hw - 12, ey + 10), (cx - hw - 10, ey + 52), (cx - 10, ey + 66),
                             (cx + 10, ey + 66), (cx + hw + 10, ey + 52), (cx + hw + 12, ey + 10), (cx + hw + 5, ey - 52)],
                            closed=True, steps=8)
            m = c.poly(drape)
            cloth(c, m, col)
        else:
            if s.style == "scarf":
                hood = catmull([(cx - hw - 2, ey + 36), (cx - hw - 8, ey - 20), (cx - hw * 0.8, ey - 58), (cx, ey - 66),
                                (cx + hw * 0.8, ey - 58), (cx + hw + 8, ey - 20), (cx + hw + 2, ey + 36), (cx + hw - 3, ey + 14),
                                (cx + hw - 1, ey - 14), (cx + hw * 0.6, ey - 33), (cx, ey - 37), (cx - hw * 0.6, ey - 33),
                                (cx - hw + 1, ey - 14), (cx - hw + 3, ey + 14)], closed=True, steps=8)
                m = c.poly(hood)
                cloth(c, m, col)
                for k in range(5):
                    fold = bezier((cx - hw - 4 + k * 1.5, ey - 40 + k * 6), (cx - hw - 6, ey), (cx - hw + k, ey + 30), steps=10)
                    c.paint(c.inter(c.blur(c.stroke(fold, 1.0, 1.0), 1.0), m), shade(col, 0.6), 0.4)
                    c.paint(c.inter(c.blur(c.stroke([(2 * cx - x, y) for x, y in fold], 1.0, 1.0), 1.0), m), shade(col, 0.6), 0.4)
                trim_line(c, catmull([(cx - hw + 1, ey - 14), (cx - hw * 0.6, ey - 33.5), (cx, ey - 37.5), (cx + hw * 0.6, ey - 33.5),
                                      (cx + hw - 1, ey - 14)], steps=8), trim, 1.2, 0.9)
            else:
                # A light veil over the hair, held by a circlet.
                veil = catmull([(cx - hw - 7, ey + 30), (cx - hw - 8, ey - 30), (cx, ey - 64), (cx + hw + 8, ey - 30), (cx + hw + 7, ey + 30),
                                (cx + hw + 2, ey - 20), (cx, ey - 40), (cx - hw - 2, ey - 20)], closed=True, steps=8)
                m = c.poly(veil)
                c.paint(m, col, 0.55)
                c.paint(c.edge(m, 2, 1.2), shade(col, 0.7), 0.4)
                s.crown = s.crown or "circlet"
    if s.style == "hood":
        col = mix(main, (60, 56, 50), 0.4)
        if stage == "back":
            back = catmull([(cx - hw - 12, ey + 50), (cx - hw - 14, ey - 20), (cx - hw * 0.8, ey - 66), (cx, ey - 72),
                            (cx + hw * 0.8, ey - 66), (cx + hw + 14, ey - 20), (cx + hw + 12, ey + 50)], closed=True, steps=8)
            m = c.poly(back)
            c.paint(m, shade(col, 0.45))
        else:
            rim_pts = catmull([(cx - hw - 12, ey + 48), (cx - hw - 14, ey - 20), (cx - hw * 0.8, ey - 66), (cx, ey - 72),
                               (cx + hw * 0.8, ey - 66), (cx + hw + 14, ey - 20), (cx + hw + 12, ey + 48),
                               (cx + hw + 3, ey + 30), (cx + hw + 4, ey - 16), (cx + hw * 0.7, ey - 46), (cx, ey - 52),
                               (cx - hw * 0.7, ey - 46), (cx - hw - 4, ey - 16), (cx - hw - 3, ey + 30)], closed=True, steps=8)
            m = c.poly(rim_pts)
            cloth(c, m, col)
            c.vgrad(m, shade(col, 1.1), shade(col, 0.7), ey - 72, ey + 48, 0.6)
            # The hood's rim shades the face just inside it.
            hole = c.minus(c.poly(catmull([(cx - hw - 4, ey + 30), (cx - hw - 4, ey - 16), (cx, ey - 52),
                                           (cx + hw + 4, ey - 16), (cx + hw + 4, ey + 30)], closed=True, steps=8)), m)
            c.paint(c.inter(c.blur(c.minus(c.blur(m, 2.5), m), 2), hole), (10, 8, 8), 0.5)
    if stage == "front" and s.crown == "circlet":
        band = catmull([(cx - hw - 1, ey - 24), (cx - hw * 0.5, ey - 33), (cx, ey - 35), (cx + hw * 0.5, ey - 33), (cx + hw + 1, ey - 24)], steps=8)
        trim_line(c, band, (220, 190, 110), 1.3)
        c.paint(c.ellipse(cx, ey - 34.5, 2.2, 2.6), s.accent)
        c.paint(c.ellipse(cx - 0.6, ey - 35.4, 0.7, 0.7), (255, 255, 255), 0.8)
    if stage == "front" and s.jewel == "forehead" and s.style != "turban":
        chain = catmull([(cx - hw * 0.6, ey - 33), (cx, ey - 24), (cx + hw * 0.6, ey - 33)], steps=8)
        c.paint(c.stroke(chain, 0.5, 0.5), (226, 196, 110))
        c.paint(c.stroke([(cx, ey - 35), (cx, ey - 22)], 0.5, 0.5), (226, 196, 110))
        c.paint(c.ellipse(cx, ey - 20.5, 1.6, 2.2), (226, 196, 110))
        c.paint(c.ellipse(cx, ey - 20.5, 0.9, 1.3), s.accent)
    if stage == "front" and s.origin == "east" and s.sex == "F" and s.style in ("bun", "hime", "ponytail"):
        # A hairpin with a flower.
        side = 1 if s.index % 2 else -1
        px, py = cx + side * hw * 0.55, ey - 50
        c.paint(c.stroke([(px - side * 8, py + 6), (px + side * 8, py - 6)], 1.0, 1.0), (200, 170, 90))
        for a in range(5):
            ang = a / 5 * math.tau
            c.paint(c.ellipse(px + 2.6 * math.cos(ang), py + 2.6 * math.sin(ang), 2, 2), mix(s.accent, (255, 255, 255), 0.3))
        c.paint(c.ellipse(px, py, 1.2, 1.2), (240, 210, 90))


def paint_marks(c, s, head):
    g = s.g
    if s.marks == "paint":
        for side in (-1, 1):
            for k in range(2):
                y = g.ey + 9 + k * 3.2
                m = c.stroke([(g.cx + side * (g.es - 3), y), (g.cx + side * (g.es + 6), y + 1)], 1.1, 0.5)
                c.paint(c.inter(c.blur(m, 0.3), head), (190, 200, 220) if sum(s.skin) < 400 else (150, 50, 40), 0.8)
    elif s.marks == "dots":
        for k in range(3):
            c.paint(c.ellipse(g.cx + (k - 1) * 3.2, g.ey - 18 + abs(k - 1) * 1.2, 0.9, 0.9), (240, 240, 230) if sum(s.skin) < 400 else (120, 60, 40), 0.85)


# ----------------------------------------------------------------------------
# The whole portrait

def hc_to_full(c, region, mask):
    full = c.blank()
    full.paste(mask, c._box(region.ox, region.oy, region.ox + region.w, region.oy + region.h)[:2])
    return full


def render(s, scale=3, size=(W, H)):
    c = Canvas(W, H, scale)
    g = s.g
    paint_background(c, s)
    if s.wings:
        paint_wings(c, s)
    hair_style = COVERED.get(s.style, s.style)
    hr = rng("hair", s.key, s.index)
    hair = faces.STYLES[hair_style](g, hr)
    paint_headwear(c, s, "back")
    covered = s.style in COVERED
    if not covered or s.style in ("veil",):
        faces.paint_hair_part(c, hair.back, hair.strands_back, s.hair, dark=0.78)
        for kind, arg in hair.extra:
            if kind == "ribbon":
                pass
    if getattr(s, "cape", None):
        cape = c.poly(catmull([(g.cx - 30, g.ey + 40), (g.cx - 74, g.ey + 80), (g.cx - 80, H + 4), (g.cx + 80, H + 4),
                               (g.cx + 74, g.ey + 80), (g.cx + 30, g.ey + 40)], closed=True, steps=8))
        cloth(c, cape, s.cape)
    neck = faces.draw_neck(c, g, s)
    paint_body(c, s)
    if s.horns:
        paint_horns(c, s, back=True)
    hc = c.region(g.cx - g.hw - 16, g.ey - 92, g.cx + g.hw + 16, g.ey + 80)
    faces.draw_ears(hc, g, s)
    head = faces.draw_head(hc, g, s, hc.take(neck, c))
    c.put(hc)
    # The features are small: draw them on a region around the face.
    fc = c.region(g.cx - g.hw - 4, g.ey - 30, g.cx + g.hw + 4, g.ey + g.ch + 14)
    fhead = fc.take(head, hc)
    faces.draw_age(fc, g, s, fhead)
    paint_marks(fc, s, fhead)
    faces.draw_brows(fc, g, s)
    faces.draw_eyes(fc, g, s)
    faces.draw_nose(fc, g, s)
    faces.draw_mouth(fc, g, s)
    faces.draw_facial_hair(fc, g, s, fhead)
    c.put(fc)
    head = hc_to_full(c, hc, head)
    if not covered or s.style == "veil":
        # Hair casts a soft shadow on the forehead.
        front = c.polys(hair.front) if hair.front else None
        if front is not None:
            c.paint(c.inter(c.blur(c.shift(front, 1.0, 2.5), 2.0), head), s.skin_shadow, 0.55)
        faces.paint_hair_part(c, hair.front, hair.strands_front, s.hair, sheen=hair.sheen, g=g)
        faces.paint_hair_part(c, hair.over, hair.strands_over, s.hair, dark=0.95)
        for kind, arg in hair.extra:
            if kind == "braid":
                faces.paint_braid(c, g, s, arg)
            elif kind == "tie":
                faces.paint_tie(c, s, arg)
            elif kind == "ribbon":
                faces.paint_ribbon(c, s, arg)
    elif s.style in ("turban", "headcloth"):
        # Hair that shows at the temples under the covering.
        for side in (-1, 1):
            m = c.poly(catmull([(g.cx + side * (g.hw + 0.6), g.ey - 1), (g.cx + side * (g.hw + 1.2), g.ey - 16),
                                (g.cx + side * g.hw * 0.72, g.ey - 28), (g.cx + side * (g.hw - 2.2), g.ey - 14),
                                (g.cx + side * (g.hw - 1.0), g.ey - 2)], closed=True, steps=6))
            c.paint(m, s.hair)
            c.paint(c.edge(m, 1.5, 1.4), shade(s.hair, 0.6), 0.5)
    elif s.style == "hood":
        # A fringe shows under the hood.
        fr = faces.Hair()
        faces.fringe_locks(g, fr, 6, 23, rng("hoodfringe", s.key, s.index).uniform(-3, 3), 8.5,
                           rng("hoodfringe2", s.key, s.index), span=0.72)
        cap = faces.crown(g, vol=0, side_y=-4, widen=2) + faces.hairline(g, hl=29, side_y=-4)
        fr.front.append(cap)
        faces.paint_hair_part(c, fr.front, fr.strands_front, s.hair)
    if s.horns:
        paint_horns(c, s, back=False)
    paint_headwear(c, s, "front")
    if s.crown == "leaves":
        paint_leaf_crown(c, s)
    if s.crown == "spikes":
        paint_dark_crown(c, s)
    return c.finish(size)


# ----------------------------------------------------------------------------
# The two kings and the children

def paint_horns(c, s, back):
    g = s.g
    if back:
        return
    for side in (-1, 1):
        base = (g.cx + side * g.hw * 0.55, g.ey - 40)
        pts = bezier(base, (g.cx + side * (g.hw + 26), g.ey - 52), (g.cx + side * (g.hw + 20), g.ey - 76),
                     (g.cx + side * (g.hw + 8), g.ey - 80), steps=24)
        m = c.poly(taper(pts, 12, 0.8, profile=lambda t: 1.0 - 0.3 * t))
        c.vgrad(m, (96, 84, 80), (34, 26, 28), g.ey - 82, g.ey - 38)
        for k in range(9):
            p = pts[2 + k * 2]
            c.paint(c.inter(c.blur(c.ellipse(p[0], p[1], 7, 0.9, ), 0.4), m), (16, 12, 14), 0.55)
        hl = c.inter(c.blur(c.poly(taper([(x - side * 2.0, y - 1.5) for x, y in pts], 2.4, 0.3)), 0.8), m)
        c.paint(hl, (210, 190, 180), 0.45)
        c.paint(c.edge(m, 1.2, 1.5), (10, 8, 10), 0.6)


def paint_dark_crown(c, s):
    g = s.g
    cx, ey, hw = g.cx, g.ey, g.hw
    pts = [(cx - hw - 1, ey - 34), (cx - hw + 1, ey - 46)]
    for k in range(7):
        x = cx - hw + 1 + (2 * hw - 2) * (k + 0.5) / 7
        pts.append((x - 2.5, ey - 46))
        pts.append((x, ey - 58 - (5 if k == 3 else 0)))
        pts.append((x + 2.5, ey - 46))
    pts += [(cx + hw - 1, ey - 46), (cx + hw + 1, ey - 34), (cx, ey - 37)]
    m = c.poly(pts)
    c.vgrad(m, (60, 50, 56), (16, 12, 16), ey - 60, ey - 34)
    c.paint(c.edge(m, 1.2, 1.5), (150, 30, 30), 0.7)
    c.paint(c.ellipse(cx, ey - 42, 2.4, 3), (220, 40, 40))
    c.paint(c.ellipse(cx - 0.6, ey - 43, 0.8, 0.8), (255, 200, 200))


def paint_leaf_crown(c, s):
    g = s.g
    cx, ey, hw = g.cx, g.ey, g.hw
    for k in range(11):
        t = k / 10
        a = math.pi * (1.08 + 0.84 * t)
        x = cx + math.cos(a) * (hw + 1)
        y = ey - 30 + math.sin(a) * 14
        ang = a + math.pi / 2 + (0.4 if k % 2 else -0.4)
        L = 6.5
        leaf_pts = [(x, y), (x + 2.4 * math.cos(ang + 1.2), y + 2.4 * math.sin(ang + 1.2)),
                    (x + L * math.cos(ang), y + L * math.sin(ang) - 3), (x + 2.4 * math.cos(ang - 1.2), y + 2.4 * math.sin(ang - 1.2))]
        m = c.poly(catmull(leaf_pts, closed=True, steps=5))
        col = mix((90, 170, 90), (200, 220, 120), (k % 3) / 3)
        c.paint(m, col)
        c.paint(c.edge(m, 0.8, 1.5), shade(col, 0.55), 0.6)
    c.paint(c.ellipse(cx, ey - 44, 2.2, 2.2), (240, 230, 160))


def paint_wings(c, s):
    g = s.g
    cx, ey = g.cx, g.ey
    for side in (-1, 1):
        upper = catmull([(cx + side * 10, ey + 30), (cx + side * 40, ey - 60), (cx + side * 74, ey - 70),
                         (cx + side * 70, ey - 20), (cx + side * 30, ey + 34)], closed=True, steps=10)
        lower = catmull([(cx + side * 12, ey + 40), (cx + side * 60, ey + 30), (cx + side * 68, ey + 78),
                         (cx + side * 30, ey + 70)], closed=True, steps=10)
        for pts, a in ((upper, 0.35), (lower, 0.3)):
            m = c.poly(pts)
            c.paint(m, (190, 240, 230), a)
            c.paint(c.edge(m, 2.5, 1.2), (230, 255, 250), 0.5)
            for k in range(4):
                vein = bezier((cx + side * 14, ey + 34), (cx + side * (30 + k * 8), ey - 10 + k * 14),
                              (pts[len(pts) // 4 + k * 3][0], pts[len(pts) // 4 + k * 3][1]), steps=12)
                c.paint(c.inter(c.stroke(vein, 0.6, 0.3), m), (230, 255, 250), 0.45)
    sparkle = c.blank()
    r = rng("sparkle", s.key)
    for k in range(60):
        x, y = r.uniform(4, W - 4), r.uniform(4, H - 60)
        rad = r.uniform(0.4, 1.2)
        c.ellipse(x, y, rad, rad, sparkle)
    c.paint(c.blur(sparkle, 0.4), (230, 255, 240), 0.7)


def special_spec(key):
    r = rng("portrait", key)
    if key == "devil":
        s = NS(key=key, origin="other", sex="M", index=0, pointed_ears=True, horns=True, wings=False, child=False,
               lashes=False, glow_eyes=True, crown="spikes", marks=None, jewel=None, style="swept", age=1,
               skin=(168, 160, 176), hair=(26, 22, 30), iris=(230, 50, 40), clothes="armour",
               palette=((60, 30, 36), (170, 40, 40)), background=((120, 24, 20), (20, 4, 6)), accent=(200, 30, 30),
               beard=None, droop=0.0, beard_colour=(26, 22, 30))
        s = finish_spec(s, r)
        s.style = "long"
        s.steel = (50, 46, 56)
        s.cape = (110, 20, 26)
        s.g.hw = 27.5
        s.g.jw = s.g.hw * 0.9
        s.g.brow_tilt = -2.5
        s.g.brow_w = 3.0
        s.g.smile = -0.4
        s.sclera = (236, 220, 200)
        return s
    if key == "fairyking":
        s = NS(key=key, origin="west", sex="M", index=0, pointed_ears=True, horns=False, wings=True, child=False,
               lashes=True, glow_eyes=False, crown="leaves", marks=None, jewel=None, style="long", age=1,
               skin=(246, 230, 218), hair=(226, 228, 206), iris=(70, 160, 130), clothes="cloak",
               palette=((40, 100, 90), (220, 220, 170)), background=((50, 110, 100), (10, 30, 36)), accent=(110, 200, 160),
               beard=None, droop=0.0, beard_colour=(226, 228, 206))
        s = finish_spec(s, r)
        s.g.hw = 25.5
        s.g.jw = s.g.hw * 0.8
        s.g.cw = 6
        s.lashes = False
        s.g.brow_w = 2.0
        s.g.smile = 0.5
        s.g.crease = True
        return s
    if key in ("boy", "girl"):
        female = key == "girl"
        s = NS(key=key, origin="west", sex="F" if female else "M", index=0, pointed_ears=False, horns=False, wings=False,
               child=True, lashes=female, glow_eyes=False, crown=None, marks=None, jewel=None,
               style="twintails" if female else "short", age=0, skin=(246, 220, 198), hair=(110, 70, 40),
               iris=(80, 110, 150), clothes="child", palette=((70, 110, 160), (230, 220, 200)) if not female else ((170, 80, 100), (240, 220, 210)),
               background=((110, 130, 150), (40, 46, 60)) if not female else ((150, 110, 120), (56, 36, 44)),
               accent=(200, 60, 70) if female else (60, 90, 160), beard=None, droop=0.0, beard_colour=(0, 0, 0))
        s = finish_spec(s, r)
        s.clothes = "child"
        s.g.smile = 1.0
        return s
    raise KeyError(key)


def portrait(key, index=0):
    if key in ("devil", "fairyking", "boy", "girl"):
        s = special_spec(key)
        if key in ("devil", "fairyking"):
            # Drawn larger than the others; their pictures are used whole.
            return render(s, scale=4.5, size=(216, 300))
        return render(s)
    return render(make_spec(key, index))
