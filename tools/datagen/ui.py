"""The 24 interface images: window backgrounds, buttons, slider parts.

One look for all of them: dark, slightly mottled panels tinted by what the
window stands for, a thin gold line inside a steel line, small gold corner
pieces, and a dark plate behind the centred title. Every panel stays dark
enough for white (250,250,250), yellow (250,250,100) and grey text.
"""

import math

from PIL import Image, ImageChops, ImageDraw

from .common import mix, noise_image, rng, shade, soft

GOLD = (196, 160, 84)
GOLD_DARK = (120, 92, 44)
STEEL = (104, 112, 126)
STEEL_LIGHT = (168, 176, 190)
INK = (10, 9, 10)

SS = 3  # supersampling for anything with curves


def gradient(size, top, bottom):
    w, h = size
    g = Image.linear_gradient("L").resize((w, h), Image.BILINEAR)
    return Image.composite(Image.new("RGB", size, bottom), Image.new("RGB", size, top), g)


def radial(size, cx, cy, rx, ry):
    """255 at the centre falling smoothly to 0 at the ellipse edge."""
    w, h = size
    m = Image.new("L", (64, 64), 0)
    px = m.load()
    for y in range(64):
        for x in range(64):
            dx = (x + 0.5) / 64 * w - cx
            dy = (y + 0.5) / 64 * h - cy
            d = math.sqrt((dx / rx) ** 2 + (dy / ry) ** 2)
            v = max(0.0, 1.0 - d)
            px[x, y] = int(255 * v * v * (3 - 2 * v))
    return m.resize((w, h), Image.BICUBIC)


def panel(size, top, bottom, seed, glow=None, texture=5):
    """Dark mottled panel with a vignette; glow is an optional (colour, strength)."""
    w, h = size
    img = gradient(size, top, bottom)
    if glow:
        colour, strength = glow
        g = radial(size, w * 0.5, h * 0.35, w * 0.9, h * 0.7)
        img = Image.composite(Image.new("RGB", size, colour), img,
                              g.point(lambda v: int(v * strength)))
    # Parchment-like mottling: two octaves of value noise.
    n1 = noise_image(size, 24, f"{seed}-a")
    n2 = noise_image(size, 6, f"{seed}-b", 0.6)
    n = ImageChops.add(n1.point(lambda v: v // 2), n2.point(lambda v: v // 2))
    light = n.point(lambda v: max(0, v - 128) * texture // 16)
    dark = n.point(lambda v: max(0, 128 - v) * texture // 16)
    img = ImageChops.add(img, Image.merge("RGB", [light] * 3))
    img = ImageChops.subtract(img, Image.merge("RGB", [dark] * 3))
    # Vignette.
    v = radial(size, w / 2, h / 2, w * 0.75, h * 0.75)
    v = v.point(lambda x: 255 - int((255 - x) * 0.55))
    img = ImageChops.multiply(img, Image.merge("RGB", [v] * 3))
    return img


def frame(img, title_plate=0, corners=True):
    """Steel and gold border; title_plate is the plate's width (0 for none)."""
    w, h = img.size
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, h - 1], outline=INK)
    d.rectangle([1, 1, w - 2, h - 2], outline=STEEL)
    d.rectangle([2, 2, w - 3, h - 3], outline=shade(STEEL, 0.45))
    d.rectangle([3, 3, w - 4, h - 4], outline=GOLD_DARK)
    d.rectangle([4, 4, w - 5, h - 5], outline=shade(GOLD_DARK, 0.5))
    if corners:
        for cx, cy, sx, sy in ((5, 5, 1, 1), (w - 6, 5, -1, 1), (5, h - 6, 1, -1), (w - 6, h - 6, -1, -1)):
            corner(img, cx, cy, sx, sy)
    if title_plate:
        plate(img, title_plate)
    return img


def corner(img, x, y, sx, sy):
    """A small gold bracket with a diamond stud."""
    d = ImageDraw.Draw(img)
    for i in range(9):
        d.point((x + sx * i, y), fill=mix(GOLD, GOLD_DARK, i / 9))
        d.point((x, y + sy * i), fill=mix(GOLD, GOLD_DARK, i / 9))
    cx, cy = x + sx * 4, y + sy * 4
    d.polygon([(cx, cy - 2), (cx + 2, cy), (cx, cy + 2), (cx - 2, cy)], fill=GOLD_DARK)
    d.point((cx, cy), fill=GOLD)


def plate(img, pw):
    """Dark plate behind a title centred at y = 0 (14-point text, about 15 high)."""
    w, _ = img.size
    ph = 18
    big = Image.new("L", (pw * SS + 40 * SS, ph * SS), 0)
    bd = ImageDraw.Draw(big)
    bw = big.size[0]
    slope = 10 * SS
    # Trapezoid: wide at the top edge, bevelled towards the bottom.
    shape = [(0, 0), (bw - 1, 0), (bw - 1 - slope - 10 * SS, ph * SS - 1), (slope + 10 * SS, ph * SS - 1)]
    bd.polygon(shape, fill=255)
    m = big.resize((bw // SS, ph), Image.LANCZOS)
    x0 = (w - m.size[0]) // 2
    body = gradient(m.size, (30, 24, 22), (14, 12, 12))
    img.paste(body, (x0, 0), m)
    # Gold edge along the lower bevel.
    line = Image.new("L", big.size, 0)
    ld = ImageDraw.Draw(line)
    ld.line([shape[1], shape[2], shape[3], shape[0]], fill=255, width=SS + 1)
    lm = line.resize(m.size, Image.LANCZOS)
    lm = ImageChops.multiply(lm, m)
    img.paste(GOLD, (x0, 0), lm)
    d = ImageDraw.Draw(img)
    # Small studs at the ends of the plate.
    for sx in (x0 + 6, x0 + m.size[0] - 7):
        d.point((sx, 3), fill=GOLD)


def faint_polys(img, polys, colour, strength, blur=1.5):
    """Paints soft silhouettes (terrain motifs) at low strength."""
    w, h = img.size
    m = Image.new("L", (w * SS, h * SS), 0)
    d = ImageDraw.Draw(m)
    for p in polys:
        d.polygon([(x * SS, y * SS) for x, y in p], fill=255)
    m = m.resize((w, h), Image.LANCZOS)
    m = soft(m, blur)
    img.paste(colour, (0, 0), m.point(lambda v: int(v * strength)))


def faint_lines(img, lines, colour, strength, width=1.0):
    w, h = img.size
    m = Image.new("L", (w * SS, h * SS), 0)
    d = ImageDraw.Draw(m)
    for pts in lines:
        d.line([(x * SS, y * SS) for x, y in pts], fill=255, width=max(1, int(width * SS)), joint="curve")
    m = m.resize((w, h), Image.LANCZOS)
    img.paste(colour, (0, 0), m.point(lambda v: int(v * strength)))


def portrait_slots(img, slots):
    """Recessed frames just outside where office portraits (54 x 75) are drawn."""
    d = ImageDraw.Draw(img)
    for x, y in slots:
        d.rectangle([x - 3, y - 3, x + 57, y + 78], fill=(12, 11, 12))
        d.rectangle([x - 3, y - 3, x + 57, y + 78], outline=GOLD_DARK)
        d.rectangle([x - 2, y - 2, x + 56, y + 77], outline=(40, 34, 28))
        d.rectangle([x - 1, y - 1, x + 55, y + 76], outline=INK)


def rule(img, y, x0, x1, colour=GOLD_DARK):
    d = ImageDraw.Draw(img)
    n = x1 - x0
    for i in range(n):
        t = abs(i / n - 0.5) * 2
        d.point((x0 + i, y), fill=mix(colour, (20, 18, 18), t ** 2))


# ----------------------------------------------------------------------------
# Terrain motifs for the area windows (200 x 300). Kept low and faint so the
# office blocks and the text over them stay easy to read.

def motif_plain(img, r):
    w, h = img.size
    hills = []
    for k in range(3):
        base = h - 18 - k * 16
        pts = [(0, h)]
        for i in range(0, w + 11, 10):
            pts.append((i, base - 10 * math.sin(i / 37 + k * 2.1) - 5 * math.sin(i / 13 + k)))
        pts.append((w, h))
        hills.append(pts)
    for k, p in enumerate(hills):
        faint_polys(img, [p], (120, 150, 80), 0.07 + 0.03 * k)
    # Wheat strokes along the nearest rise.
    strokes = []
    for i in range(12):
        x = 8 + i * 16 + r.uniform(-4, 4)
        strokes.append([(x, h - 10), (x + 2, h - 24 - r.uniform(0, 6))])
    faint_lines(img, strokes, (200, 180, 110), 0.10)


def motif_mountain(img, r):
    w, h = img.size
    ranges = []
    for k, (base, peak) in enumerate(((h - 10, 80), (h - 30, 60))):
        pts = [(0, h)]
        x = -10
        while x < w + 20:
            pts.append((x, base - r.uniform(0.3, 1.0) * peak))
            x += r.uniform(25, 45)
            pts.append((x, base - r.uniform(0.0, 0.3) * peak))
            x += r.uniform(15, 30)
        pts.append((w, h))
        ranges.append(pts)
    faint_polys(img, [ranges[1]], (150, 160, 185), 0.10)
    faint_polys(img, [ranges[0]], (120, 130, 150), 0.14)


def motif_forest(img, r):
    w, h = img.size
    trees = []
    for row in range(2):
        x = -6 + row * 10
        while x < w + 10:
            hh = r.uniform(40, 70) - row * 12
            base = h - 6 - row * 22
            tw = r.uniform(12, 18)
            trees.append([(x, base - hh), (x + tw / 2, base), (x - tw / 2, base)])
            trees.append([(x, base - hh * 0.75), (x + tw * 0.65, base - hh * 0.2), (x - tw * 0.65, base - hh * 0.2)])
            x += r.uniform(12, 20)
    faint_polys(img, trees, (90, 140, 90), 0.14)


def motif_river(img, r):
    w, h = img.size
    waves = []
    for k in range(9):
        y0 = h - 12 - k * 12
        amp = 3 + k * 0.3
        pts = [(x, y0 + amp * math.sin(x / 14 + k * 1.7)) for x in range(0, w + 1, 4)]
        waves.append(pts)
    faint_lines(img, waves, (120, 170, 210), 0.14, width=1.2)


def motif_swamp(img, r):
    w, h = img.size
    reeds = []
    for i in range(22):
        x = r.uniform(4, w - 4)
        top = h - r.uniform(30, 75)
        bend = r.uniform(-6, 6)
        reeds.append([(x, h - 4), (x + bend * 0.4, (h + top) / 2), (x + bend, top)])
    faint_lines(img, reeds, (150, 160, 100), 0.15, width=1.3)
    pools = []
    for i in range(4):
        cx, cy = r.uniform(20, w - 20), h - r.uniform(6, 30)
        rw = r.uniform(14, 30)
        pools.append([(cx + rw * math.cos(a / 10 * math.tau), cy + rw * 0.25 * math.sin(a / 10 * math.tau)) for a in range(10)])
    faint_polys(img, pools, (90, 110, 90), 0.08)


TERRAINS = {
    # file: (top colour, bottom colour, glow, motif)
    "basewindow04.png": ((40, 40, 30), (22, 24, 16), ((62, 60, 38), 0.5), motif_plain),     # 平原
    "basewindow03.png": ((34, 36, 42), (18, 19, 24), ((55, 58, 68), 0.5), motif_mountain),  # 山岳
    "basewindow02.png": ((24, 36, 26), (12, 20, 14), ((38, 56, 40), 0.5), motif_forest),    # 森林
    "basewindow01.png": ((24, 34, 44), (12, 18, 26), ((36, 54, 70), 0.5), motif_river),     # 河川
    "basewindow05.png": ((32, 34, 26), (16, 18, 14), ((48, 52, 38), 0.5), motif_swamp),     # 湿地
}


def area_window(name, top, bottom, glow, motif):
    img = panel((200, 300), top, bottom, name, glow)
    motif(img, rng("motif", name))
    frame(img, title_plate=104)
    portrait_slots(img, [(6, 25), (6, 105), (6, 185)])
    rule(img, 268, 12, 188)
    return img


def event_message_window():
    img = panel((200, 600), (30, 26, 24), (16, 14, 14), "eventmessage", ((44, 38, 32), 0.4), texture=4)
    # Faint separators between the message rows (28 high, 5 apart, from y = 25).
    for k in range(17):
        y = 25 + 33 * k + 30
        if y < 594:
            rule(img, y, 14, 186, (70, 60, 46))
    frame(img, title_plate=104)
    return img


def state_window():
    img = panel((600, 500), (32, 28, 28), (15, 14, 15), "state", ((46, 40, 36), 0.45), texture=4)
    frame(img, title_plate=150)
    rule(img, 22, 40, 560)
    return img


def character_state_window():
    img = panel((643, 500), (30, 28, 30), (14, 13, 15), "charstate", ((44, 40, 40), 0.45), texture=4)
    # The tab column on the left holds the close button and one portrait tab
    # per open page (36 wide at x = 6).
    col = gradient((46, 500), (20, 18, 20), (10, 9, 10))
    img.paste(col, (0, 0))
    frame(img, title_plate=150)
    d = ImageDraw.Draw(img)
    d.line([(46, 5), (46, 494)], fill=GOLD_DARK)
    d.line([(47, 5), (47, 494)], fill=INK)
    # Plate over the content area only, centred on the whole width.
    rule(img, 22, 80, 600)
    return img


def small_window(name, top, bottom, glow, title=True, slot=False, decorate=None):
    img = panel((200, 150), top, bottom, name, glow)
    if decorate:
        decorate(img, rng("decor", name))
    frame(img, title_plate=96 if title else 0)
    if slot:
        portrait_slots(img, [(6, 25)])
    return img


def devil_decor(img, r):
    w, h = img.size
    # Embers rising from below.
    m = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(m)
    for i in range(40):
        x, y = r.uniform(62, w - 8), r.uniform(h * 0.35, h - 6)
        s = r.uniform(0.6, 1.6)
        d.ellipse([x - s, y - s, x + s, y + s], fill=int(255 * r.uniform(0.3, 1.0)))
    img.paste((230, 90, 40), (0, 0), soft(m, 0.8).point(lambda v: v * 45 // 100))
    faint_polys(img, [[(62, h), (80, h - 40), (95, h - 30), (110, h - 62), (126, h - 34), (150, h - 50), (170, h - 26), (200, h - 40), (200, h)]],
                (90, 20, 20), 0.35)


def fairy_decor(img, r):
    w, h = img.size
    m = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(m)
    for i in range(34):
        x, y = r.uniform(64, w - 8), r.uniform(10, h - 8)
        s = r.uniform(0.5, 1.4)
        d.ellipse([x - s, y - s, x + s, y + s], fill=int(255 * r.uniform(0.4, 1.0)))
        if s > 1.1:
            d.line([(x - 3, y), (x + 3, y)], fill=120)
            d.line([(x, y - 3), (x, y + 3)], fill=120)
    img.paste((190, 240, 220), (0, 0), m.point(lambda v: v * 40 // 100))
    leaves = []
    for i in range(6):
        cx, cy = r.uniform(70, w - 15), h - r.uniform(8, 40)
        a = r.uniform(0, math.pi)
        L = r.uniform(8, 14)
        leaves.append([(cx + L * math.cos(a), cy + L * math.sin(a)), (cx + 3 * math.cos(a + 1.6), cy + 3 * math.sin(a + 1.6)),
                       (cx - L * math.cos(a), cy - L * math.sin(a)), (cx + 3 * math.cos(a - 1.6), cy + 3 * math.sin(a - 1.6))])
    faint_polys(img, leaves, (110, 170, 130), 0.10, blur=0.8)


def info_decor(img, r):
    # A faint astrolabe ring: the window keeps the calendar.
    w, h = img.size
    rings = []
    cx, cy = w - 44, h - 44
    for rad in (30, 24):
        rings.append([(cx + rad * math.cos(a / 48 * math.tau), cy + rad * math.sin(a / 48 * math.tau)) for a in range(49)])
    for k in range(12):
        a = k / 12 * math.tau
        rings.append([(cx + 24 * math.cos(a), cy + 24 * math.sin(a)), (cx + 30 * math.cos(a), cy + 30 * math.sin(a))])
    faint_lines(img, rings, (150, 170, 200), 0.12, width=1.0)


def button(direction, hovered):
    """13 x 13 step button with a triangle pointing left (-1) or right (+1)."""
    n = 13 * SS * 2
    s = n / 13
    base = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(base)
    rim = GOLD if hovered else GOLD_DARK
    fill_top = (78, 64, 40) if hovered else (46, 42, 44)
    fill_bot = (34, 26, 16) if hovered else (18, 17, 19)
    d.rounded_rectangle([0, 0, n - 1, n - 1], radius=int(3 * s), fill=rim + (255,))
    inner = gradient((n - int(2 * s), n - int(2 * s)), fill_top, fill_bot)
    im = Image.new("L", inner.size, 0)
    ImageDraw.Draw(im).rounded_rectangle([0, 0, inner.size[0] - 1, inner.size[1] - 1], radius=int(2 * s), fill=255)
    base.paste(inner, (int(s), int(s)), im)
    tri_col = (250, 240, 170) if hovered else (190, 196, 208)
    cx, cy = n / 2, n / 2
    if direction < 0:
        tri = [(cx - 2.6 * s, cy), (cx + 2.2 * s, cy - 3.4 * s), (cx + 2.2 * s, cy + 3.4 * s)]
    else:
        tri = [(cx + 2.6 * s, cy), (cx - 2.2 * s, cy - 3.4 * s), (cx - 2.2 * s, cy + 3.4 * s)]
    d.polygon(tri, fill=tri_col + (255,))
    return base.resize((13, 13), Image.LANCZOS)


def slider():
    """The fixed track: 101 x 5, drawn 4 pixels below the widget's top."""
    n = SS * 2
    w, h = 101 * n, 5 * n
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=int(2.5 * n), fill=GOLD_DARK + (255,))
    d.rounded_rectangle([n, n, w - 1 - n, h - 1 - n], radius=int(1.5 * n), fill=(8, 8, 9, 255))
    # A faint groove light along the bottom.
    d.line([(2 * n, h - 1.5 * n), (w - 2 * n, h - 1.5 * n)], fill=(60, 52, 40, 255), width=max(1, n // 2))
    out = img.resize((101, 5), Image.LANCZOS)
    # Tick marks every ten percent.
    od = ImageDraw.Draw(out)
    for k in range(0, 101, 10):
        od.point((k, 2), fill=(120, 100, 60, 255))
    return out


def knob():
    """The moving knob: 7 x 13, centred on its column 3."""
    n = SS * 2
    w, h = 7 * n, 13 * n
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=int(2 * n), fill=(20, 18, 16, 255))
    body = gradient((w - 2 * n, h - 2 * n), (240, 214, 140), (150, 110, 50))
    m = Image.new("L", body.size, 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, body.size[0] - 1, body.size[1] - 1], radius=int(1.5 * n), fill=255)
    img.paste(body, (n, n), m)
    d.line([(w / 2, 3 * n), (w / 2, h - 3 * n)], fill=(110, 80, 36, 255), width=n // 2)
    return img.resize((7, 13), Image.LANCZOS)


def close_button():
    n = 36 * SS
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = SS
    d.rounded_rectangle([0, 0, n - 1, n - 1], radius=6 * s, fill=(8, 8, 9, 255))
    d.rounded_rectangle([s, s, n - 1 - s, n - 1 - s], radius=5 * s, fill=GOLD_DARK + (255,))
    inner = gradient((n - 4 * s, n - 4 * s), (70, 36, 34), (28, 14, 14))
    m = Image.new("L", inner.size, 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, inner.size[0] - 1, inner.size[1] - 1], radius=4 * s, fill=255)
    img.paste(inner, (2 * s, 2 * s), m)
    a, b = 11 * s, n - 11 * s
    for col, wdt, off in (((20, 8, 8, 255), 6 * s, s), ((236, 224, 200, 255), 4 * s, 0)):
        d.line([(a + off, a + off), (b + off, b + off)], fill=col, width=wdt)
        d.line([(b + off, a + off), (a + off, b + off)], fill=col, width=wdt)
    return img.resize((36, 36), Image.LANCZOS)


def tooltip():
    """Character tooltip: three 12-point lines from x + 10, y + 5 inside the image."""
    w, h = 180, 52
    n = SS
    body = panel((w, h), (34, 30, 30), (18, 16, 17), "tooltip", None, texture=4)
    mask = Image.new("L", (w * n, h * n), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w * n - 1, h * n - 1], radius=5 * n, fill=255)
    mask = mask.resize((w, h), Image.LANCZOS)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.paste(body, (0, 0), mask)
    rim = Image.new("L", (w * n, h * n), 0)
    ImageDraw.Draw(rim).rounded_rectangle([n // 2, n // 2, w * n - 1 - n // 2, h * n - 1 - n // 2], radius=5 * n, outline=255, width=n)
    img.paste(GOLD_DARK + (255,), (0, 0), rim.resize((w, h), Image.LANCZOS))
    rim2 = Image.new("L", (w * n, h * n), 0)
    ImageDraw.Draw(rim2).rounded_rectangle([3 * n, 3 * n, w * n - 1 - 3 * n, h * n - 1 - 3 * n], radius=3 * n, outline=255, width=max(1, n // 2))
    img.paste((70, 62, 56, 255), (0, 0), rim2.resize((w, h), Image.LANCZOS))
    return img


def popup(size, name):
    img = panel(size, (30, 27, 26), (14, 13, 14), name, ((42, 38, 34), 0.4))
    frame(img, title_plate=56)
    return img


def build(portrait_painter):
    """file name -> image for all 24 files; boy and girl come from the portrait painter."""
    out = {}
    for name, (top, bottom, glow, motif) in TERRAINS.items():
        out[name] = area_window(name, top, bottom, glow, motif)
    out["eventmessagewindow.png"] = event_message_window()
    out["statewindow.png"] = state_window()
    out["characterstatewindow.png"] = character_state_window()
    out["Xbutton.png"] = close_button()
    out["leftbutton.png"] = button(-1, False)
    out["selectleftbutton.png"] = button(-1, True)
    out["rightbutton.png"] = button(1, False)
    out["selectrightbutton.png"] = button(1, True)
    out["slider.png"] = slider()
    out["bar.png"] = knob()
    out["charastatepopup.png"] = tooltip()
    out["devilkingdomwindow.png"] = small_window("devil", (46, 16, 18), (18, 8, 10), ((70, 20, 22), 0.5), slot=True, decorate=devil_decor)
    out["fairykingdomwindow.png"] = small_window("fairy", (20, 38, 40), (12, 20, 26), ((30, 60, 58), 0.5), slot=True, decorate=fairy_decor)
    out["informationwindow.png"] = small_window("info", (26, 30, 40), (13, 15, 20), ((40, 46, 60), 0.45), decorate=info_decor)
    out["submainwindow.png"] = small_window("submain", (38, 32, 26), (18, 15, 13), ((54, 46, 36), 0.45), title=False)
    out["popupwindowsmall.png"] = popup((150, 100), "popsmall")
    out["popupwindowmedium.png"] = popup((250, 160), "popmedium")
    out["boy.png"] = portrait_painter("boy")
    out["girl.png"] = portrait_painter("girl")
    return out


FILES = [
    "basewindow04.png", "basewindow03.png", "basewindow02.png", "basewindow01.png",
    "basewindow05.png", "eventmessagewindow.png", "statewindow.png",
    "characterstatewindow.png", "Xbutton.png", "leftbutton.png", "selectleftbutton.png",
    "slider.png", "bar.png", "rightbutton.png", "selectrightbutton.png",
    "charastatepopup.png", "devilkingdomwindow.png", "fairykingdomwindow.png",
    "informationwindow.png", "submainwindow.png", "popupwindowsmall.png",
    "popupwindowmedium.png", "boy.png", "girl.png",
]
