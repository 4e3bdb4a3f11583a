"""Head, face and hair of a portrait.

All coordinates are design units of the 144 x 200 portrait. The head is
centred on cx with the eye line at ey; g carries the proportions of one face.
"""

import math

from .canvas import bezier, catmull, ellipse_pts, leaf, taper
from .common import mix, shade


# ----------------------------------------------------------------------------
# Head

def head_outline(g):
    cx, ey, hw, jw, cw, ch = g.cx, g.ey, g.hw, g.jw, g.cw, g.ch
    right = [(cx + hw * 0.74, ey - 47), (cx + hw * 0.99, ey - 30), (cx + hw * 1.02, ey - 12),
             (cx + hw, ey + 3), (cx + hw * 0.95, ey + 15), (cx + jw, ey + ch * 0.64),
             (cx + cw + 3.5, ey + ch * 0.9), (cx + cw * 0.55, ey + ch - 0.5)]
    left = [(2 * cx - x, y) for x, y in reversed(right)]
    pts = [(cx, ey - 53)] + right + [(cx, ey + ch)] + left
    return catmull(pts, closed=True, steps=8)


def draw_ears(c, g, spec):
    for side in (-1, 1):
        ex = g.cx + side * (g.hw - 0.5)
        if spec.pointed_ears:
            pts = catmull([(ex, g.ey - 2), (ex + side * 5, g.ey - 9), (ex + side * 12, g.ey - 20),
                           (ex + side * 7, g.ey + 2), (ex + side * 4.5, g.ey + 12), (ex, g.ey + 14)], closed=True, steps=6)
            m = c.poly(pts)
        else:
            m = c.ellipse(ex + side * 2.4, g.ey + 6.5, 3.6, 8.0)
        c.paint(m, shade(spec.skin, 0.9))
        inner = c.ellipse(ex + side * 3.6, g.ey + 6.5, 2.0, 5.4) if not spec.pointed_ears else \
            c.poly(catmull([(ex + side * 2, g.ey), (ex + side * 7, g.ey - 10), (ex + side * 4, g.ey + 8)], closed=True, steps=5))
        c.paint(c.blur(c.inter(inner, m), 0.8), spec.skin_shadow, 0.55)
        c.paint(c.edge(m, 1.5, 1.5), spec.skin_shadow, 0.35)


def draw_neck(c, g, spec):
    cx, ey, nw = g.cx, g.ey, g.nw
    pts = [(cx - nw, ey + 20), (cx + nw, ey + 20), (cx + nw + 1.5, ey + 58), (cx + nw * 1.9, ey + 72),
           (cx - nw * 1.9, ey + 72), (cx - nw - 1.5, ey + 58)]
    m = c.poly(pts)
    c.paint(m, shade(spec.skin, 0.93))
    return m


def draw_head(c, g, spec, neck):
    head = c.poly(head_outline(g))
    # Shadow that the jaw casts on the neck.
    jaw_shadow = c.blur(c.inter(c.shift(head, 1.5, 5), neck), 2.2)
    c.paint(jaw_shadow, spec.skin_shadow, 0.75)
    c.paint(head, spec.skin)
    # Light from the upper left: the right rim falls into shade.
    rim = c.minus(head, c.shift(head, -8, -2))
    c.paint(c.inter(c.blur(rim, 5), head), spec.skin_shadow, 0.55)
    c.paint(c.edge(head, 4, 1.3), spec.skin_shadow, 0.35)
    light = c.inter(c.radial_mask(g.cx - 7, g.ey - 6, 20, 30, 1.4), head)
    c.paint(light, spec.skin_light, 0.35)
    # Eye sockets and temples.
    for side in (-1, 1):
        sock = c.ellipse(g.cx + side * g.es, g.ey - 2.5, g.ew + 2.5, 4.8)
        c.paint(c.inter(c.blur(sock, 2.5), head), spec.skin_shadow, 0.22)
    # Cheeks.
    for side in (-1, 1):
        ch = c.ellipse(g.cx + side * (g.es + 1.5), g.ey + 13, 6.5, 3.8)
        c.paint(c.inter(c.blur(ch, 3.0), head), spec.blush, spec.blush_alpha)
    return head


# ----------------------------------------------------------------------------
# Features

def draw_brows(c, g, spec):
    for side in (-1, 1):
        sx = g.cx + side * g.es
        inner = (sx - side * g.ew * 0.85, g.ey - 7.8 + g.brow_drop)
        outer = (sx + side * g.ew * 1.3, g.ey - 8.2 + g.brow_drop + g.brow_tilt)
        ctrl = (sx + side * g.ew * 0.15, g.ey - 8.0 - g.brow_arch + g.brow_drop)
        pts = bezier(inner, ctrl, outer, steps=14)
        m = c.stroke(pts, g.brow_w, g.brow_w * 0.35)
        c.paint(c.blur(m, 0.25), spec.brow, 0.92)


def draw_eyes(c, g, spec):
    for side in (-1, 1):
        sx = g.cx + side * g.es
        ey = g.ey
        ew, eh = g.ew, g.eh
        inner = (sx - side * ew, ey + 0.6)
        outer = (sx + side * ew, ey - g.tilt)
        upper = bezier(inner, (sx - side * ew * 0.15, ey - eh * 2.15), outer, steps=20)
        lower = bezier(outer, (sx + side * ew * 0.1, ey + eh * 1.3), inner, steps=20)
        sclera = c.poly(upper + lower[1:-1])
        c.paint(sclera, spec.sclera)
        ic = (sx + g.gaze, ey - eh * 0.12)
        ir = eh * 1.02
        iris = c.inter(c.ellipse(ic[0], ic[1], ir, ir), sclera)
        c.paint(iris, shade(spec.iris, 0.55))
        core = c.inter(c.blur(c.ellipse(ic[0], ic[1] + ir * 0.2, ir * 0.72, ir * 0.72), 0.5), iris)
        c.paint(core, spec.iris)
        glow = c.inter(c.blur(c.ellipse(ic[0] + side * 0.2, ic[1] + ir * 0.45, ir * 0.45, ir * 0.3), 0.6), iris)
        c.paint(glow, shade(spec.iris, 1.35), 0.6)
        if spec.glow_eyes:
            # A slit pupil and a faint glow around the eye.
            pupil = c.inter(c.ellipse(ic[0], ic[1], ir * 0.18, ir * 0.8), sclera)
            c.paint(c.blur(c.ellipse(ic[0], ic[1], ir * 2.2, ir * 1.6), 1.6), spec.iris, 0.25)
        else:
            pupil = c.inter(c.ellipse(ic[0], ic[1], ir * 0.42, ir * 0.45), sclera)
        c.paint(pupil, spec.pupil)
        # The upper lid shades the top of the eye.
        lid = c.minus(sclera, c.shift(sclera, 0, eh * 0.7))
        c.paint(c.inter(c.blur(lid, 0.8), sclera), (40, 26, 24), 0.45)
        hl = c.ellipse(ic[0] - ir * 0.38, ic[1] - ir * 0.38, ir * 0.26, ir * 0.26)
        c.paint(c.inter(hl, sclera), (255, 255, 255), 0.95)
        hl2 = c.ellipse(ic[0] + ir * 0.35, ic[1] + ir * 0.3, ir * 0.12, ir * 0.12)
        c.paint(c.inter(hl2, sclera), (255, 255, 255), 0.7)
        # Lash line: thicker towards the outer corner.
        lash = upper
        if spec.lashes:
            tip = (outer[0] + side * 1.6, outer[1] - 1.4)
            lash = upper + [tip]
        m = c.stroke(lash, g.lid_w * 0.45, g.lid_w * (1.25 if spec.lashes else 0.95))
        c.paint(c.blur(m, 0.2), spec.lash)
        low = c.stroke(lower[2:-2], 0.35, 0.55)
        c.paint(c.blur(low, 0.3), spec.skin_shadow, 0.55)
        if g.crease:
            crease = bezier((inner[0] + side * 1.2, inner[1] - eh * 0.9),
                            (sx - side * ew * 0.1, ey - eh * 2.75), (outer[0] - side * 0.3, outer[1] - eh * 0.75), steps=14)
            c.paint(c.blur(c.stroke(crease, 0.25, 0.55), 0.35), spec.skin_shadow, 0.65)


def draw_nose(c, g, spec):
    cx, ey, nw = g.cx, g.ey, g.nose_w
    ny = ey + g.nose_y
    bridge = bezier((cx + 1.8, ey + 1), (cx + 3.0 + nw * 0.1, ey + g.nose_y * 0.55), (cx + nw * 0.75, ny - 2), steps=12)
    c.paint(c.blur(c.stroke(bridge, 2.4, 1.6), 1.6), spec.skin_shadow, 0.35)
    tip = c.blur(c.ellipse(cx - 0.6, ny - 2.2, nw * 0.55, 2.0), 1.3)
    c.paint(tip, spec.skin_light, 0.35)
    under = c.blur(c.ellipse(cx, ny + 1.4, nw * 0.8, 1.3), 1.0)
    c.paint(under, spec.skin_shadow, 0.5)
    for side in (-1, 1):
        nos = c.blur(c.ellipse(cx + side * nw * 0.52, ny + 0.3, nw * 0.24, 0.75, ), 0.35)
        c.paint(nos, shade(spec.skin_shadow, 0.7), 0.7)
        wing = bezier((cx + side * nw * 0.8, ny - 3), (cx + side * (nw + 0.9), ny - 0.2), (cx + side * nw * 0.6, ny + 1.2), steps=10)
        c.paint(c.blur(c.stroke(wing, 0.6, 0.4), 0.4), spec.skin_shadow, 0.5 if side > 0 else 0.3)


def draw_mouth(c, g, spec, alpha=1.0):
    cx, my, mw, sm = g.cx, g.ey + g.mouth_y, g.mw, g.smile
    up = catmull([(cx - mw, my - sm * 0.5), (cx - mw * 0.45, my - g.lip_up), (cx, my - g.lip_up * 0.6),
                  (cx + mw * 0.45, my - g.lip_up), (cx + mw, my - sm * 0.5)], steps=6)
    mid = catmull([(cx + mw, my - sm * 0.5), (cx + mw * 0.5, my + 0.15), (cx, my + 0.45),
                   (cx - mw * 0.5, my + 0.15), (cx - mw, my - sm * 0.5)], steps=6)
    low = catmull([(cx + mw * 0.9, my - sm * 0.4), (cx + mw * 0.45, my + g.lip_low * 0.85), (cx, my + g.lip_low),
                   (cx - mw * 0.45, my + g.lip_low * 0.85), (cx - mw * 0.9, my - sm * 0.4)], steps=6)
    shadow = c.blur(c.ellipse(cx, my + g.lip_low + 1.8, mw * 0.5, 1.2), 1.0)
    c.paint(shadow, spec.skin_shadow, 0.35 * alpha)
    upper = c.poly(up + mid)
    lower = c.poly(mid + low)
    c.paint(c.blur(lower, 0.35), spec.lip, spec.lip_alpha * alpha)
    c.paint(c.blur(upper, 0.35), shade(spec.lip, 0.85), spec.lip_alpha * alpha)
    hl = c.blur(c.ellipse(cx - 0.8, my + g.lip_low * 0.5, mw * 0.3, 0.6), 0.6)
    c.paint(hl, (255, 240, 235), 0.35 * spec.lip_alpha * alpha)
    line = catmull([(cx - mw - 0.3, my - sm * 0.55), (cx - mw * 0.5, my + 0.15), (cx, my + 0.4),
                    (cx + mw * 0.5, my + 0.15), (cx + mw + 0.3, my - sm * 0.55)], steps=6)
    c.paint(c.blur(c.stroke(line, 0.75, 0.75, profile=lambda t: 0.6 + 0.4 * math.sin(math.pi * t)), 0.25),
            shade(spec.lip, 0.45), 0.85 * alpha)
    for side in (-1, 1):
        corner = c.blur(c.ellipse(cx + side * (mw + 0.6), my - sm * 0.6, 0.9, 0.7), 0.5)
        c.paint(corner, spec.skin_shadow, 0.45 * alpha)


def draw_age(c, g, spec, head):
    if spec.age < 2:
        return
    cx, ey = g.cx, g.ey
    my = ey + g.mouth_y
    lines = []
    for side in (-1, 1):
        lines.append((bezier((cx + side * (g.nose_w + 1.5), ey + g.nose_y - 3),
                             (cx + side * (g.mw + 3.5), my - 4), (cx + side * (g.mw + 2.5), my + 3), steps=12), 0.8, 0.35))
        lines.append((bezier((cx + side * (g.es - g.ew * 0.6), ey + g.eh * 1.6 + 1),
                             (cx + side * g.es, ey + g.eh * 2.4 + 1.4), (cx + side * (g.es + g.ew * 0.8), ey + g.eh * 1.4 + 1), steps=10), 0.55, 0.3))
        for k in range(2):
            ox = cx + side * (g.es + g.ew + 1.5)
            lines.append(([(ox, ey - 1 + k * 2.2), (ox + side * 2.5, ey - 1.8 + k * 3.2)], 0.45, 0.22))
    for k in range(2):
        y = ey - 17 - k * 4
        lines.append((bezier((cx - 10 + k, y + 0.6), (cx, y - 1.2), (cx + 10 - k, y + 0.6), steps=12), 0.5, 0.18))
    for pts, w, a in lines:
        m = c.inter(c.blur(c.stroke(pts, w, w * 0.6, profile=leaf), 0.35), head)
        c.paint(m, spec.skin_shadow, a * 1.1)


# ----------------------------------------------------------------------------
# Facial hair

def draw_facial_hair(c, g, spec, head):
    kind = spec.beard
    if not kind:
        return
    cx, ey, hw, jw, cw, ch = g.cx, g.ey, g.hw, g.jw, g.cw, g.ch
    my = ey + g.mouth_y
    col = spec.beard_colour
    if kind == "stubble":
        pts = catmull([(cx - hw + 1, ey + 10), (cx - g.mw - 3, my - 5), (cx, my - 4.3), (cx + g.mw + 3, my - 5),
                       (cx + hw - 1, ey + 10), (cx + jw + 1, ey + ch * 0.66), (cx, ey + ch + 1), (cx - jw - 1, ey + ch * 0.66)],
                      closed=True, steps=6)
        m = c.inter(c.blur(c.poly(pts), 1.5), head)
        c.paint(m, col, 0.28)
        return
    strands = []
    masks = []
    if kind in ("full", "short"):
        drop = 9 if kind == "full" else 3.5
        outer = [(cx - hw - 0.3, ey + 2), (cx - hw + 0.2, ey + 16), (cx - jw - 1.2, ey + ch * 0.66),
                 (cx - cw - 4, ey + ch + drop * 0.5), (cx, ey + ch + drop), (cx + cw + 4, ey + ch + drop * 0.5),
                 (cx + jw + 1.2, ey + ch * 0.66), (cx + hw - 0.2, ey + 16), (cx + hw + 0.3, ey + 2)]
        inner = [(cx + hw - 2.8, ey + 3), (cx + hw - 6.5, ey + 15), (cx + g.mw + 3.5, my - 2),
                 (cx + g.mw * 0.6, my + g.lip_low + 1.8), (cx, my + g.lip_low + 2.3),
                 (cx - g.mw * 0.6, my + g.lip_low + 1.8), (cx - g.mw - 3.5, my - 2), (cx - hw + 6.5, ey + 15), (cx - hw + 2.8, ey + 3)]
        pts = catmull(outer, steps=6) + catmull(inner, steps=6)
        masks.append(c.poly(pts))
        for i in range(60):
            t = i / 59
            x = cx - hw + 2 * hw * t
            y0 = ey + 6 + abs(t - 0.5) * 4 + (my - ey - 4) * (1 - abs(t - 0.5) * 2) * 0.9
            y1 = ey + ch + drop - abs(t - 0.5) * (ch * 0.6 + drop)
            strands.append([(x, y0), (x + (t - 0.5) * -3, (y0 + y1) / 2), (x + (t - 0.5) * -5, y1)])
    if kind == "goatee":
        pts = catmull([(cx - cw - 2.5, my + 3.2), (cx - cw - 3, ey + ch - 2), (cx - cw * 0.5, ey + ch + 4.5), (cx, ey + ch + 5.5),
                       (cx + cw * 0.5, ey + ch + 4.5), (cx + cw + 3, ey + ch - 2), (cx + cw + 2.5, my + 3.2), (cx, my + g.lip_low + 1.8)],
                      closed=True, steps=6)
        masks.append(c.poly(pts))
        for i in range(20):
            x = cx - cw - 2 + (2 * cw + 4) * i / 19
            strands.append([(x, my + 3), (x, ey + ch + 5)])
    if kind in ("full", "short", "goatee", "moustache"):
        for side in (-1, 1):
            pts = bezier((cx + side * 0.3, my - 3.6), (cx + side * g.mw * 0.7, my - 4.8),
                         (cx + side * (g.mw + 2.4), my - 0.2 + spec.droop), steps=14)
            masks.append(c.stroke(pts, 3.4, 1.0))
            for k in range(6):
                strands.append([(cx + side * (1 + k * 1.3), my - 4.6), (cx + side * (2 + k * 1.5), my - 1.6)])
    m = masks[0]
    for extra in masks[1:]:
        m = c.union(m, extra)
    m = c.blur(m, 0.4)
    c.paint(m, col)
    c.paint(c.edge(m, 1.5, 1.4), shade(col, 0.6), 0.5)
    c.texture(m, shade(col, 0.65), strands, 0.35, 0.55)
    c.texture(m, shade(col, 1.25), strands[::3], 0.3, 0.35)
    # The lower lip shows through a full beard.
    if kind in ("full", "short", "goatee"):
        draw_mouth_lower_only(c, g, spec)


def draw_mouth_lower_only(c, g, spec):
    cx, my, mw = g.cx, g.ey + g.mouth_y, g.mw
    low = catmull([(cx + mw * 0.75, my), (cx + mw * 0.4, my + g.lip_low * 0.8), (cx, my + g.lip_low),
                   (cx - mw * 0.4, my + g.lip_low * 0.8), (cx - mw * 0.75, my)], steps=6)
    m = c.blur(c.poly(low + [(cx, my + 0.4)]), 0.35)
    c.paint(m, spec.lip, 0.55)


# ----------------------------------------------------------------------------
# Hair

def hairline(g, hl=30.0, side_y=4.0, recede=0.0, peak=0.0):
    cx, ey, hw = g.cx, g.ey, g.hw
    return catmull([(cx + hw + 0.8, ey + side_y), (cx + hw - 0.6, ey - 10), (cx + hw * 0.8, ey - hl + 6 + recede),
                    (cx + hw * 0.38, ey - hl - 0.5 + recede * 0.6), (cx, ey - hl + peak),
                    (cx - hw * 0.38, ey - hl - 0.5 + recede * 0.6), (cx - hw * 0.8, ey - hl + 6 + recede),
                    (cx - hw + 0.6, ey - 10), (cx - hw - 0.8, ey + side_y)], steps=8)


def crown(g, vol=3.0, side_y=4.0, widen=3.0, bumps=0.0, seed=0.0):
    """Outer edge of the hair from the left temple over the top to the right."""
    cx, ey, hw = g.cx, g.ey, g.hw
    rx = hw + widen + 1.5
    cy = ey - 16
    ry = 38 + vol
    out = [(cx - rx + 1.2, ey + side_y)]
    n = 36
    for i in range(n + 1):
        a = math.pi + math.pi * i / n
        # Slightly flattened sides, fuller top.
        x = cx + rx * math.cos(a) * (1 - 0.04 * math.sin(a) ** 2)
        y = cy + ry * math.sin(a)
        out.append((x, y))
    out.append((cx + rx - 1.2, ey + side_y))
    if bumps:
        res = []
        for i, (x, y) in enumerate(out):
            dx, dy = x - cx, y - (ey - 20)
            ln = math.hypot(dx, dy) or 1
            k = bumps * (0.5 + 0.5 * math.sin(i * 1.9 + seed))
            res.append((x + dx / ln * k, y + dy / ln * k))
        out = res
    return out


def lock(root, tip, width, bend=0.0, steps=12):
    mid = ((root[0] + tip[0]) / 2 + bend, (root[1] + tip[1]) / 2)
    pts = bezier(root, mid, tip, steps=steps)
    return taper(pts, width, 1.2, profile=lambda t: (1.0 - t ** 2.2) ** 0.6 + 0.1)


class Hair:
    """Masks and strand lines of one hair style, split in back and front parts."""

    def __init__(self):
        self.back = []       # polygons behind the head and body
        self.front = []      # polygons in front of the head
        self.over = []       # polygons in front of the body (locks on the shoulders)
        self.strands_back = []
        self.strands_front = []
        self.strands_over = []
        self.sheen = True
        self.extra = []      # callables painting ornaments (buns, braids) after the hair


def fringe_locks(g, hair, count, length, sweep, width, r, hl=30.0, span=0.8):
    cx, ey, hw = g.cx, g.ey, g.hw
    for i in range(count):
        t = (i + 0.5) / count
        x = cx - hw * span + 2 * hw * span * t
        y = ey - hl - 1 + abs(t - 0.5) * 8
        tip_x = x + sweep + r.uniform(-1.2, 1.2)
        tip_y = ey - length + abs(t - 0.5) * 6 * (1 if length > 10 else 0) + r.uniform(-1.5, 1.5)
        hair.front.append(lock((x - sweep * 0.3, y - 8), (tip_x, tip_y), width * 1.25 + r.uniform(-1, 1.5), bend=sweep * 0.3))
        hair.strands_front.append(bezier((x - sweep * 0.3, y - 6), (x + sweep * 0.5, (y + tip_y) / 2), (tip_x, tip_y - 1), steps=8))


def cap_strands(g, hair, inner, outer, r, part=0.0, n=46):
    """Strands from the parting towards the hairline and the outer edge."""
    cx, ey = g.cx, g.ey
    origin = (cx + part, ey - 56)
    for i in range(n):
        u = i / (n - 1)
        q = inner[int(u * (len(inner) - 1))]
        ctrl = ((origin[0] + q[0]) / 2 + (q[0] - cx) * 0.35, (origin[1] + q[1]) / 2 - 4)
        hair.strands_front.append(bezier(origin, ctrl, q, steps=12))
    for i in range(n // 2):
        u = i / (n // 2 - 1)
        q = outer[int(u * (len(outer) - 1))]
        ctrl = ((origin[0] + q[0]) / 2 + (q[0] - cx) * 0.2, (origin[1] + q[1]) / 2 - 2)
        hair.strands_front.append(bezier(origin, ctrl, (q[0] * 0.97 + cx * 0.03, q[1] + 1), steps=10))


def vertical_strands(pts_top, pts_bottom, n, wave=0.0, phase=0.0):
    out = []
    for i in range(n):
        u = i / max(1, n - 1)
        a = pts_top[int(u * (len(pts_top) - 1))]
        b = pts_bottom[int(u * (len(pts_bottom) - 1))]
        line = []
        for k in range(13):
            t = k / 12
            x = a[0] + (b[0] - a[0]) * t + wave * math.sin(t * 6 + phase + u * 3)
            y = a[1] + (b[1] - a[1]) * t
            line.append((x, y))
        out.append(line)
    return out


def long_back(g, hair, length, flare, wave=0.0, r=None, tips=9):
    """Hair falling behind the shoulders, from the crown to ey + length."""
    cx, ey, hw = g.cx, g.ey, g.hw
    bottom_y = ey + length
    left, right = [], []
    top_y = ey - 30
    for k in range(16):
        t = k / 15
        y = top_y + (bottom_y - top_y) * t
        spread = hw + 6 + flare * t ** 1.6 + wave * math.sin(t * 9) * t
        left.append((cx - spread, y))
        right.append((cx + spread, y))
    bottom = []
    x0, x1 = left[-1][0], right[-1][0]
    for k in range(tips * 2 + 1):
        t = k / (tips * 2)
        x = x0 + (x1 - x0) * t
        y = bottom_y + (4 if k % 2 else -3) + (r.uniform(-2, 2) if r else 0) - 6 * math.sin(math.pi * t) * 0
        bottom.append((x, y))
    top = [(cx - hw * 0.5, ey - 50), (cx, ey - 54), (cx + hw * 0.5, ey - 50)]
    poly = top + right + bottom[::-1] + left[::-1]
    hair.back.append(poly)
    hair.strands_back += vertical_strands([(cx - hw - 4 + (2 * hw + 8) * i / 20, ey - 40) for i in range(21)],
                                          bottom, 44, wave=wave * 0.6)


def front_side_locks(g, hair, length, width, out=6.0, wave=0.0, cut=False):
    """Locks falling from the temples over the shoulders (in front of the body)."""
    cx, ey, hw = g.cx, g.ey, g.hw
    for side in (-1, 1):
        top = (cx + side * (hw - 1.5), ey - 18)
        pts = []
        for k in range(12):
            t = k / 11
            y = top[1] + (length + 18) * t
            x = top[0] + side * (out * math.sin(t * math.pi / 2) + 2) + wave * math.sin(t * 7 + side)
            pts.append((x, y))
        prof = (lambda t: 1.0) if cut else (lambda t: 1.0 - 0.75 * t ** 2.2)
        hair.over.append(taper(pts, width, width * (0.9 if cut else 0.5), profile=prof))
        for j in range(6):
            off = (j - 2.5) * width / 7
            hair.strands_over.append([(x + side * off, y) for x, y in pts])


# Style builders: each fills a Hair for face proportions g with random source r.

def style_short(g, r, vol=3.0, fringe=True):
    h = Hair()
    inner = hairline(g, hl=29 + r.uniform(-1, 2), side_y=-2)
    outer = crown(g, vol=vol, side_y=-2, widen=2.2)
    h.front.append(outer + inner)
    if fringe:
        fringe_locks(g, h, 5, 24 + r.uniform(0, 3), r.choice((-5, 5)) + r.uniform(-1, 1), 8, r, span=0.62)
    cap_strands(g, h, inner, outer, r, part=r.uniform(-6, 6))
    return h


def style_sidepart(g, r):
    h = Hair()
    side = r.choice((-1, 1))
    inner = hairline(g, hl=31, side_y=0)
    outer = crown(g, vol=5.5, side_y=0, widen=3)
    h.front.append(outer + inner)
    # A swept wave from the parting across the forehead.
    cx, ey, hw = g.cx, g.ey, g.hw
    sweep = catmull([(cx + side * hw * 0.45, ey - 54), (cx - side * hw * 0.1, ey - 40), (cx - side * hw * 0.7, ey - 27),
                     (cx - side * (hw + 2.5), ey - 22), (cx - side * (hw + 1), ey - 34), (cx - side * hw * 0.3, ey - 52)],
                    closed=True, steps=8)
    h.front.append(sweep)
    cap_strands(g, h, inner, outer, r, part=side * hw * 0.45)
    for k in range(8):
        t = k / 7
        h.strands_front.append(bezier((cx + side * hw * 0.45, ey - 53 + t * 3), (cx - side * hw * 0.2, ey - 42 + t * 6),
                                      (cx - side * (hw + 0.5), ey - 28 + t * 4), steps=10))
    return h


def style_swept_back(g, r):
    h = Hair()
    inner = hairline(g, hl=33 + r.uniform(0, 2), side_y=-4, peak=r.uniform(0, 3), recede=r.uniform(0, 3))
    outer = crown(g, vol=6, side_y=-4, widen=3.5)
    h.front.append(outer + inner)
    cx, ey = g.cx, g.ey
    for i in range(40):
        q = inner[int(i / 39 * (len(inner) - 1))]
        o = outer[int(i / 39 * (len(outer) - 1))][::-1] if False else outer[len(outer) - 1 - int(i / 39 * (len(outer) - 1))]
        h.strands_front.append(bezier(q, ((q[0] + o[0]) / 2, (q[1] + o[1]) / 2 - 6), (cx + (q[0] - cx) * 0.5, ey - 62), steps=10))
    return h


def style_medium(g, r, length=40.0):
    h = Hair()
    inner = hairline(g, hl=30, side_y=8)
    outer = crown(g, vol=4.5, side_y=8, widen=4.5)
    h.front.append(outer + inner)
    long_back(g, h, length, 4, r=r, tips=6)
    for side in (-1, 1):
        h.front.append(lock((g.cx + side * 2, g.ey - 52), (g.cx + side * (g.hw + 2), g.ey - 10), 13, bend=side * 7))
    front_side_locks(g, h, length - 12, 9, out=4)
    cap_strands(g, h, inner, outer, r)
    return h


def style_topknot(g, r):
    h = style_swept_back(g, r)
    cx, ey = g.cx, g.ey
    # The tied knot lies forward along the top of the head.
    knot = taper(bezier((cx, ey - 57), (cx + 1, ey - 66), (cx, ey - 71), steps=12), 7.5, 5.5,
                 profile=lambda t: 1.0 + 0.25 * math.sin(math.pi * t))
    h.front.append(knot)
    for k in range(5):
        h.strands_front.append([(cx - 2.4 + k * 1.2, ey - 58), (cx - 2 + k, ey - 70)])
    tie = (cx, ey - 59)
    h.extra.append(("tie", tie))
    return h


def style_curly(g, r):
    h = Hair()
    inner = hairline(g, hl=29, side_y=0)
    outer = crown(g, vol=7, side_y=0, widen=5.5, bumps=2.4, seed=r.uniform(0, 6))
    h.front.append(outer + inner)
    cx, ey, hw = g.cx, g.ey, g.hw
    for i in range(50):
        a = r.uniform(-math.pi, 0)
        rad = r.uniform(0.55, 1.0)
        x = cx + math.cos(a) * (hw + 4) * rad
        y = ey - 28 + math.sin(a) * 30 * rad
        h.strands_front.append([(x + 2.2 * math.cos(k / 5 * math.tau), y + 2.2 * math.sin(k / 5 * math.tau)) for k in range(6)])
    fringe_locks(g, h, 5, 23, 0, 7, r, span=0.6)
    return h


def style_receding(g, r):
    h = Hair()
    cx, ey, hw = g.cx, g.ey, g.hw
    for side in (-1, 1):
        pts = catmull([(cx + side * (hw + 0.8), ey + 2), (cx + side * (hw + 2.5), ey - 16), (cx + side * (hw * 0.85), ey - 44),
                       (cx + side * (hw * 0.55), ey - 48), (cx + side * (hw * 0.7), ey - 36), (cx + side * (hw - 0.5), ey - 14),
                       (cx + side * (hw - 1.2), ey + 1)], closed=True, steps=8)
        h.front.append(pts)
        for k in range(10):
            y = ey - 40 + k * 4
            h.strands_front.append([(cx + side * (hw * 0.6 + k * 0.4), y - 4), (cx + side * (hw + 1.5), y + 3)])
    h.sheen = False
    return h


def style_long(g, r, wave=0.0, length=105.0, fringe="locks"):
    h = Hair()
    part = r.uniform(-3, 3)
    inner = hairline(g, hl=30, side_y=12)
    outer = crown(g, vol=4, side_y=12, widen=4.5)
    h.front.append(outer + inner)
    long_back(g, h, length, 16 + wave * 2, wave=wave, r=r, tips=10)
    front_side_locks(g, h, min(length, 78) - 8, 11, out=7, wave=wave * 0.8)
    if fringe == "locks":
        fringe_locks(g, h, 6, 21 + r.uniform(0, 3), r.uniform(-3, 3), 8.5, r, span=0.75)
    elif fringe == "blunt":
        cx, ey, hw = g.cx, g.ey, g.hw
        h.front.append(catmull([(cx - hw - 1, ey - 12), (cx - hw * 0.85, ey - 40), (cx, ey - 46), (cx + hw * 0.85, ey - 40),
                                (cx + hw + 1, ey - 12), (cx + hw * 0.5, ey - 12.5), (cx, ey - 12), (cx - hw * 0.5, ey - 12.5)],
                               closed=True, steps=8))
        for i in range(30):
            x = cx - hw + 2 * hw * i / 29
            h.strands_front.append([(x * 0.8 + cx * 0.2, ey - 40), (x, ey - 12.5)])
    elif fringe == "parted":
        cx, ey, hw = g.cx, g.ey, g.hw
        for side in (-1, 1):
            h.front.append(lock((cx + part + side * 2, ey - 52), (cx + side * (hw + 1), ey - 6), 14, bend=side * 6))
    cap_strands(g, h, inner, outer, r, part=part)
    return h


def style_bob(g, r):
    h = Hair()
    cx, ey, hw = g.cx, g.ey, g.hw
    outer = crown(g, vol=5, side_y=30, widen=7)
    inner = hairline(g, hl=30, side_y=30)
    h.front.append(outer + inner)
    # Blunt fringe.
    h.front.append(catmull([(cx - hw - 2, ey - 10), (cx - hw * 0.85, ey - 42), (cx, ey - 48), (cx + hw * 0.85, ey - 42),
                            (cx + hw + 2, ey - 10), (cx + hw * 0.55, ey - 11), (cx, ey - 10.5), (cx - hw * 0.55, ey - 11)],
                           closed=True, steps=8))
    # Ends curl inwards under the jaw.
    for side in (-1, 1):
        h.front.append(catmull([(cx + side * (hw + 7), ey + 18), (cx + side * (hw + 6), ey + 32), (cx + side * (hw - 2), ey + 35),
                                (cx + side * (hw - 1), ey + 24), (cx + side * (hw + 1), ey + 10)], closed=True, steps=6))
    for i in range(36):
        x = cx - hw - 6 + (2 * hw + 12) * i / 35
        h.strands_front.append([(cx + (x - cx) * 0.3, ey - 56), (x, ey - 20), (x * 0.98 + cx * 0.02, ey + 32)])
    long_back(g, h, 36, 8, r=r, tips=6)
    return h


def style_bun(g, r):
    h = Hair()
    cx, ey, hw = g.cx, g.ey, g.hw
    inner = hairline(g, hl=31, side_y=2)
    outer = crown(g, vol=4, side_y=2, widen=3)
    h.front.append(outer + inner)
    for i in range(40):
        q = inner[int(i / 39 * (len(inner) - 1))]
        h.strands_front.append(bezier(q, ((q[0] + cx) / 2 + (q[0] - cx) * 0.5, (q[1] + ey - 60) / 2), (cx, ey - 62), steps=10))
    bun = ellipse_pts(cx + r.uniform(-2, 2), ey - 64, 13, 9.5, n=36)
    h.back.append(bun)
    for k in range(12):
        a = k / 12 * math.tau
        h.strands_back.append([(cx + 11 * math.cos(a + d / 6), ey - 64 + 8 * math.sin(a + d / 6)) for d in range(5)])
    for side in (-1, 1):
        h.over.append(taper(bezier((cx + side * (hw - 1), ey - 14), (cx + side * (hw + 3), ey + 2), (cx + side * (hw + 0.5), ey + 18), steps=12),
                            3.2, 0.6))
        h.strands_over.append(bezier((cx + side * (hw - 1), ey - 14), (cx + side * (hw + 3), ey + 2), (cx + side * (hw + 0.5), ey + 18)))
    return h


def style_braid(g, r):
    h = style_long(g, r, length=60, fringe="parted")
    h.over = []
    h.strands_over = []
    side = r.choice((-1, 1))
    h.extra.append(("braid", side))
    return h


def style_ponytail(g, r):
    h = Hair()
    cx, ey, hw = g.cx, g.ey, g.hw
    inner = hairline(g, hl=31, side_y=0)
    outer = crown(g, vol=5, side_y=0, widen=3)
    h.front.append(outer + inner)
    fringe_locks(g, h, 5, 22, r.uniform(-3, 3), 8, r, span=0.7)
    side = r.choice((-1, 1))
    tail = catmull([(cx + side * hw * 0.4, ey - 58), (cx + side * (hw + 12), ey - 40), (cx + side * (hw + 15), ey + 10),
                    (cx + side * (hw + 8), ey + 50), (cx + side * (hw + 4), ey + 20), (cx + side * (hw + 3), ey - 25)],
                   closed=True, steps=8)
    h.back.append(tail)
    for k in range(10):
        h.strands_back.append(bezier((cx + side * (hw * 0.4 + k), ey - 56), (cx + side * (hw + 14 - k * 0.5), ey - 20),
                                     (cx + side * (hw + 9 - k * 0.3), ey + 42 - k * 2), steps=10))
    cap_strands(g, h, inner, outer, r, part=0)
    h.extra.append(("tie", (cx + side * hw * 0.62, ey - 54)))
    return h


def style_twintails(g, r):
    h = Hair()
    cx, ey, hw = g.cx, g.ey, g.hw
    inner = hairline(g, hl=30, side_y=4)
    outer = crown(g, vol=4, side_y=4, widen=3.5)
    h.front.append(outer + inner)
    fringe_locks(g, h, 6, 19, 0, 8, r, span=0.75)
    for side in (-1, 1):
        tail = catmull([(cx + side * (hw + 1), ey - 40), (cx + side * (hw + 14), ey - 30), (cx + side * (hw + 16), ey + 5),
                        (cx + side * (hw + 10), ey + 40), (cx + side * (hw + 6), ey + 8), (cx + side * (hw + 2), ey - 24)],
                       closed=True, steps=8)
        h.back.append(tail)
        for k in range(8):
            h.strands_back.append(bezier((cx + side * (hw + 2 + k), ey - 36), (cx + side * (hw + 15), ey - 8),
                                         (cx + side * (hw + 9 - k * 0.3), ey + 36), steps=10))
        h.extra.append(("ribbon", (cx + side * (hw + 3), ey - 38)))
    cap_strands(g, h, inner, outer, r, part=0)
    return h


STYLES = {
    "short": style_short,
    "sidepart": style_sidepart,
    "swept": style_swept_back,
    "medium": style_medium,
    "topknot": style_topknot,
    "curly": style_curly,
    "receding": style_receding,
    "long": lambda g, r: style_long(g, r, fringe="locks"),
    "wavy": lambda g, r: style_long(g, r, wave=2.2, fringe="parted"),
    "hime": lambda g, r: style_long(g, r, fringe="blunt", length=110),
    "bob": style_bob,
    "bun": style_bun,
    "braid": style_braid,
    "ponytail": style_ponytail,
    "twintails": style_twintails,
}


def paint_hair_part(c, polys, strands, colour, dark=1.0, sheen=False, g=None):
    if not polys:
        return None
    m = c.blur(c.polys(polys), 0.3)
    base = shade(colour, dark)
    c.paint(m, base)
    box = m.getbbox()
    if box:
        # Darker towards the ends, as the light falls from above.
        y0 = c.oy + box[1] / c.s
        y1 = c.oy + box[3] / c.s
        c.vgrad(m, shade(base, 1.08), shade(base, 0.72), y0, y1, 0.6)
    c.paint(c.edge(m, 3, 1.2), shade(base, 0.5), 0.5)
    c.texture(m, shade(base, 0.6), strands, 0.4, 0.35)
    c.texture(m, shade(base, 1.35), strands[1::3], 0.3, 0.3)
    if sheen and g is not None:
        ring = c.blank()
        ring = c.ellipse(g.cx - 3, g.ey - 36, g.hw * 0.95, 17, ring)
        ring = c.minus(ring, c.ellipse(g.cx - 3, g.ey - 33, g.hw * 0.85, 14))
        c.paint(c.inter(c.blur(ring, 2.2), m), shade(colour, 1.45), 0.45)
    return m


def paint_braid(c, g, spec, side):
    cx, ey, hw = g.cx, g.ey, g.hw
    col = spec.hair
    x0, y0 = cx + side * (hw + 1), ey + 2
    for k in range(9):
        t = k / 8
        x = x0 + side * (6 * math.sin(t * 1.6)) - side * t * 4
        y = y0 + k * 9
        for s in (-1, 1):
            m = c.poly(ellipse_pts(x + s * 2.3, y, 4.6 - t * 1.2, 5.6, n=24, rot=s * 0.5))
            c.paint(m, shade(col, 0.95 if s < 0 else 1.05))
            c.paint(c.edge(m, 1.4, 1.5), shade(col, 0.55), 0.6)
    tie_y = y0 + 8 * 9 + 5
    tx = x0 - side * 4 + side * 6 * math.sin(1.6)
    c.paint(c.ellipse(tx, tie_y, 3.0, 1.8), spec.accent)
    c.paint(c.poly(taper(bezier((tx, tie_y), (tx + side * 1, tie_y + 5), (tx, tie_y + 10)), 4, 0.5)), col)


def paint_tie(c, spec, pos):
    x, y = pos
    m = c.ellipse(x, y, 3.6, 2.2)
    c.paint(m, spec.accent)
    c.paint(c.edge(m, 1, 1.5), shade(spec.accent, 0.6), 0.6)


def paint_ribbon(c, spec, pos):
    x, y = pos
    col = spec.accent
    for s in (-1, 1):
        m = c.poly([(x, y), (x + s * 7, y - 5), (x + s * 8, y + 3)])
        c.paint(m, col)
        c.paint(c.edge(m, 1.2, 1.5), shade(col, 0.6), 0.6)
    c.paint(c.ellipse(x, y, 2.2, 2.2), shade(col, 0.85))
