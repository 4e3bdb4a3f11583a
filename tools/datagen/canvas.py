"""A 4x supersampled drawing surface in design units (144 x 200 by default).

Shapes are given in design units and become masks; masks are painted with
colours or gradients. Downsampling at the end gives the anti-aliasing.
"""

import math

from PIL import Image, ImageChops, ImageDraw

from .common import scale_mask, soft


def catmull(points, closed=False, steps=10):
    """Points of a Catmull-Rom spline through the control points."""
    pts = list(points)
    n = len(pts)
    if n < 3:
        return pts
    out = []
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed else pts[max(i - 1, 0)]
        p1 = pts[i]
        p2 = pts[(i + 1) % n] if closed else pts[i + 1]
        p3 = pts[(i + 2) % n] if closed else pts[min(i + 2, n - 1)]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    if not closed:
        out.append(pts[-1])
    return out


def bezier(p0, p1, p2, p3=None, steps=16):
    out = []
    for s in range(steps + 1):
        t = s / steps
        u = 1 - t
        if p3 is None:
            x = u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0]
            y = u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]
        else:
            x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
            y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
        out.append((x, y))
    return out


def ellipse_pts(cx, cy, rx, ry, n=40, rot=0.0):
    c, s = math.cos(rot), math.sin(rot)
    out = []
    for i in range(n):
        a = i / n * math.tau
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def taper(points, w0, w1, profile=None):
    """Outline of a stroke along points whose width goes from w0 to w1.

    profile(t) -> factor lets a stroke swell in the middle (leaf, lock of hair).
    """
    n = len(points)
    left, right = [], []
    for i, (x, y) in enumerate(points):
        a = points[max(i - 1, 0)]
        b = points[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        t = i / max(1, n - 1)
        w = (w0 + (w1 - w0) * t) * (profile(t) if profile else 1.0) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]


def leaf(t):
    return math.sin(math.pi * min(1.0, max(0.0, t))) ** 0.7 + 0.05


class Canvas:
    def __init__(self, w=144, h=200, scale=4, background=(0, 0, 0), origin=(0, 0)):
        self.w, self.h, self.s = w, h, scale
        self.ox, self.oy = origin  # design position of this surface's corner
        self.size = (int(round(w * scale)), int(round(h * scale)))
        self.img = Image.new("RGB", self.size, background)

    def region(self, x0, y0, x1, y1):
        """A surface for a part of this one; draw on it, then put() it back.

        Small features are drawn on a region so that every mask operation
        works on a few thousand pixels instead of the whole portrait.
        """
        x0, y0 = max(self.ox, x0), max(self.oy, y0)
        x1, y1 = min(self.ox + self.w, x1), min(self.oy + self.h, y1)
        sub = Canvas(x1 - x0, y1 - y0, self.s, origin=(x0, y0))
        sub.img = self.img.crop(self._box(x0, y0, x1, y1))
        sub.size = sub.img.size
        return sub

    def _box(self, x0, y0, x1, y1):
        s = self.s
        return (int(round((x0 - self.ox) * s)), int(round((y0 - self.oy) * s)),
                int(round((x0 - self.ox) * s)) + int(round((x1 - x0) * s)),
                int(round((y0 - self.oy) * s)) + int(round((y1 - y0) * s)))

    def put(self, sub):
        self.img.paste(sub.img, self._box(sub.ox, sub.oy, sub.ox + sub.w, sub.oy + sub.h)[:2])

    def take(self, parent_mask, parent):
        """The part of a mask of the parent surface that lies under this region."""
        return parent_mask.crop(parent._box(self.ox, self.oy, self.ox + self.w, self.oy + self.h))

    # -- masks ---------------------------------------------------------------
    def blank(self):
        return Image.new("L", self.size, 0)

    def _p(self, pts):
        s, ox, oy = self.s, self.ox, self.oy
        return [((x - ox) * s, (y - oy) * s) for x, y in pts]

    def poly(self, pts, mask=None, value=255):
        m = mask if mask is not None else self.blank()
        if len(pts) >= 3:
            ImageDraw.Draw(m).polygon(self._p(pts), fill=value)
        return m

    def polys(self, list_of_pts, mask=None, value=255):
        m = mask if mask is not None else self.blank()
        d = ImageDraw.Draw(m)
        for pts in list_of_pts:
            if len(pts) >= 3:
                d.polygon(self._p(pts), fill=value)
        return m

    def ellipse(self, cx, cy, rx, ry, mask=None, value=255):
        m = mask if mask is not None else self.blank()
        s = self.s
        cx, cy = cx - self.ox, cy - self.oy
        ImageDraw.Draw(m).ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s], fill=value)
        return m

    def line(self, pts, width, mask=None, value=255):
        m = mask if mask is not None else self.blank()
        ImageDraw.Draw(m).line(self._p(pts), fill=value, width=max(1, int(round(width * self.s))), joint="curve")
        return m

    def stroke(self, pts, w0, w1=None, profile=None, mask=None, value=255):
        return self.poly(taper(pts, w0, w0 if w1 is None else w1, profile), mask, value)

    def rect(self, x0, y0, x1, y1, mask=None, value=255):
        m = mask if mask is not None else self.blank()
        s = self.s
        x0, x1, y0, y1 = x0 - self.ox, x1 - self.ox, y0 - self.oy, y1 - self.oy
        ImageDraw.Draw(m).rectangle([x0 * s, y0 * s, x1 * s, y1 * s], fill=value)
        return m

    @staticmethod
    def inter(a, b):
        return ImageChops.multiply(a, b)

    @staticmethod
    def union(a, b):
        return ImageChops.lighter(a, b)

    @staticmethod
    def minus(a, b):
        return ImageChops.subtract(a, b)

    def shift(self, m, dx, dy):
        return ImageChops.offset(m, int(round(dx * self.s)), int(round(dy * self.s)))

    def blur(self, m, r):
        """Blurs only the region that holds something, plus a margin."""
        box = m.getbbox()
        if box is None or r <= 0:
            return m
        pad = int(r * self.s * 3) + 2
        W, H = self.size
        box = (max(0, box[0] - pad), max(0, box[1] - pad), min(W, box[2] + pad), min(H, box[3] + pad))
        out = self.blank()
        out.paste(soft(m.crop(box), r * self.s), box[:2])
        return out

    def edge(self, m, r, strength=2.0):
        """Inside band along a mask's border, fading inwards over r units."""
        b = self.blur(m, r)
        e = ImageChops.subtract(m, b)
        return e.point(lambda v: min(255, int(v * strength)))

    # -- painting ------------------------------------------------------------
    def paint(self, mask, colour, alpha=1.0):
        if alpha <= 0:
            return
        box = mask.getbbox()
        if box is None:
            return
        m = mask.crop(box)
        self.img.paste(tuple(colour), box, scale_mask(m, alpha) if alpha < 1 else m)

    def vgrad(self, mask, c_top, c_bottom, y0, y1, alpha=1.0):
        """Vertical gradient from c_top at y0 to c_bottom at y1 (design units)."""
        s = self.s
        g = Image.linear_gradient("L").resize((1, 256))
        h0, h1 = int((y0 - self.oy) * s), int((y1 - self.oy) * s)
        col = Image.new("L", (1, self.size[1]), 0)
        span = max(1, h1 - h0)
        g = g.resize((1, span), Image.BILINEAR)
        col.paste(g, (0, h0))
        if h1 < self.size[1]:
            col.paste(255, (0, max(0, h1), 1, self.size[1]))
        box = mask.getbbox()
        if box is None:
            return
        bw, bh = box[2] - box[0], box[3] - box[1]
        col = col.crop((0, box[1], 1, box[3])).resize((bw, bh), Image.NEAREST)
        layer = Image.composite(Image.new("RGB", (bw, bh), tuple(c_bottom)),
                                Image.new("RGB", (bw, bh), tuple(c_top)), col)
        m = mask.crop(box)
        self.img.paste(layer, box, scale_mask(m, alpha) if alpha < 1 else m)

    def radial_mask(self, cx, cy, rx, ry, power=1.0):
        m = Image.radial_gradient("L")  # 0 centre .. 255 edge, 256 x 256
        m = ImageChops.invert(m)
        if power != 1.0:
            m = m.point(lambda v: int(255 * (v / 255) ** power))
        s = self.s
        cx, cy = cx - self.ox, cy - self.oy
        box = (int((cx - rx) * s), int((cy - ry) * s))
        size = (max(1, int(2 * rx * s)), max(1, int(2 * ry * s)))
        out = self.blank()
        out.paste(m.resize(size, Image.BILINEAR), box)
        return out

    def texture(self, mask, colour, strokes, width, alpha):
        """Paints thin strokes clipped to mask (hair strands, fabric folds)."""
        t = self.blank()
        d = ImageDraw.Draw(t)
        w = max(1, int(round(width * self.s)))
        for pts in strokes:
            d.line(self._p(pts), fill=255, width=w, joint="curve")
        self.paint(self.inter(t, mask), colour, alpha)

    def finish(self, size=None, sharpen=True):
        from PIL import ImageFilter
        out = self.img.resize(size or (self.w, self.h), Image.LANCZOS)
        if sharpen:
            out = out.filter(ImageFilter.UnsharpMask(radius=0.8, percent=40, threshold=1))
        return out
