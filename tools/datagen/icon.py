"""The game's icon for the desktop's menu: a keep on a blue shield.

Drawn once large and scaled down, so every size shows the same picture; the
small sizes keep only shapes that survive 48 pixels (no thin lines inside).
"""

from PIL import Image, ImageDraw, ImageFilter

from .ui import GOLD, GOLD_DARK, INK, gradient

SIZES = (48, 64, 128, 256)
BIG = 1024  # design size; 4x the largest icon

NAVY = (16, 20, 58)
BLUE = (70, 78, 196)  # the title's blue, a little darker behind the stone
STONE = (226, 216, 188)
STONE_SHADE = (170, 156, 124)
BANNER = (200, 52, 44)


def shield_points(inset=0.0):
    """A heater shield filling most of the square, `inset` design units smaller."""
    s = BIG
    left, right, top = 0.10 * s + inset, 0.90 * s - inset, 0.07 * s + inset
    shoulder = 0.52 * s
    tip = (s / 2, 0.95 * s - inset * 1.4)
    pts = [(left, top), (right, top), (right, shoulder)]
    # The lower edges curve in towards the tip.
    steps = 24
    for i in range(1, steps + 1):
        t = i / steps
        x = right + (tip[0] - right) * t
        y = shoulder + (tip[1] - shoulder) * (1 - (1 - t) ** 2)
        pts.append((x, y))
    for i in range(1, steps):
        t = i / steps
        x = tip[0] + (left - tip[0]) * t
        y = tip[1] + (shoulder - tip[1]) * (t ** 2)
        pts.append((x, y))
    pts.append((left, shoulder))
    return pts


def mask_of(draw_fn):
    m = Image.new("L", (BIG, BIG), 0)
    draw_fn(ImageDraw.Draw(m))
    return m


def keep_mask():
    """The tower: a body, four merlons, a gate and a window cut out."""
    s = BIG

    def draw(d):
        body = (0.33 * s, 0.34 * s, 0.67 * s, 0.80 * s)
        d.rectangle(body, fill=255)
        merlon_w = (body[2] - body[0]) / 7
        for i in range(4):
            x0 = body[0] + i * 2 * merlon_w
            d.rectangle((x0, 0.26 * s, x0 + merlon_w, body[1] + 2), fill=255)
        # The gate: an arch.
        gx0, gx1 = 0.44 * s, 0.56 * s
        d.rectangle((gx0, 0.66 * s, gx1, body[3]), fill=0)
        d.ellipse((gx0, 0.60 * s, gx1, 0.72 * s), fill=0)
        # A window slit.
        d.rectangle((0.48 * s, 0.43 * s, 0.52 * s, 0.53 * s), fill=0)

    return mask_of(draw)


def banner_mask():
    s = BIG

    def draw(d):
        d.rectangle((0.495 * s, 0.10 * s, 0.515 * s, 0.27 * s), fill=255)  # pole
        d.polygon([(0.515 * s, 0.11 * s), (0.66 * s, 0.145 * s), (0.515 * s, 0.19 * s)], fill=255)

    return mask_of(draw)


def draw_icon():
    """The icon at its design size, RGBA."""
    s = BIG
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))

    outer = mask_of(lambda d: d.polygon(shield_points(), fill=255))
    inner = mask_of(lambda d: d.polygon(shield_points(0.035 * s), fill=255))
    face = gradient((s, s), BLUE, NAVY)

    # A soft shadow under the shield lifts it from any menu background.
    shadow = outer.filter(ImageFilter.GaussianBlur(s * 0.015))
    img.paste(Image.new("RGBA", (s, s), INK + (150,)), (0, int(s * 0.012)), shadow)
    img.paste(Image.new("RGBA", (s, s), GOLD + (255,)), (0, 0), outer)
    rim = mask_of(lambda d: d.polygon(shield_points(0.022 * s), fill=255))
    img.paste(Image.new("RGBA", (s, s), GOLD_DARK + (255,)), (0, 0), rim)
    img.paste(face.convert("RGBA"), (0, 0), inner)

    keep = keep_mask()
    # Stone lit from the left: the right third of the tower in shade.
    stone = Image.new("RGBA", (s, s), STONE + (255,))
    ImageDraw.Draw(stone).rectangle((0.56 * s, 0, s, s), fill=STONE_SHADE + (255,))
    img.paste(Image.new("RGBA", (s, s), INK + (255,)), (0, 0), keep.filter(ImageFilter.MaxFilter(17)))
    img.paste(stone, (0, 0), keep)
    banner = banner_mask()
    img.paste(Image.new("RGBA", (s, s), INK + (255,)), (0, 0), banner.filter(ImageFilter.MaxFilter(13)))
    img.paste(Image.new("RGBA", (s, s), BANNER + (255,)), (0, 0), banner)
    return img


def icons():
    """{size: RGBA image} for every size the desktop's icon theme gets."""
    big = draw_icon()
    return {size: big.resize((size, size), Image.LANCZOS) for size in SIZES}
