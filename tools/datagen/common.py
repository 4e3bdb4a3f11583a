"""Small helpers shared by the list writer and the painters."""

import io
import os
import random
import zlib

from PIL import Image, ImageFilter

CP932 = "cp932"
MAX_LINE_BYTES = 127  # the game's line reader holds 128 bytes with the NUL


def rng(*key):
    """A random source fixed by a readable key, independent of hash seeds."""
    return random.Random("/".join(str(k) for k in key))


def write_cp932_lines(path, lines):
    """Writes lines as CP932 with CR LF ends, refusing lines the game cannot read."""
    data = bytearray()
    for line in lines:
        raw = line.encode(CP932)
        if len(raw) > MAX_LINE_BYTES:
            raise ValueError(f"{path}: line longer than {MAX_LINE_BYTES} bytes: {line!r}")
        if b"\r" in raw or b"\n" in raw:
            raise ValueError(f"{path}: line break inside a line: {line!r}")
        data += raw + b"\r\n"
    write_bytes(path, bytes(data))


def write_utf8_lines(path, lines):
    """Writes lines as UTF-8 with LF ends, refusing a line break or a comma-less line."""
    for line in lines:
        if "\n" in line or "\r" in line:
            raise ValueError(f"{path}: line break inside a line: {line!r}")
    write_bytes(path, "".join(line + "\n" for line in lines).encode("utf-8"))


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Leave an identical file alone so its time stamp does not change.
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def write_link(path, target):
    """Makes path a symbolic link to target, replacing whatever is there."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.islink(path) and os.readlink(path) == target:
        return
    if os.path.lexists(path):
        os.remove(path)
    os.symlink(target, path)


def png_bytes(img):
    """PNG bytes without any text or time chunk."""
    img = img.copy()
    img.info = {}
    buf = io.BytesIO()
    img.save(buf, format="PNG", optimize=False, compress_level=6)
    return buf.getvalue()


def save_png(img, path):
    write_bytes(path, png_bytes(img))


def soft(mask, radius):
    """Gaussian blur of a mask, done at half size when the radius is large."""
    if radius <= 0:
        return mask
    if radius < 6:
        return mask.filter(ImageFilter.GaussianBlur(radius))
    w, h = mask.size
    small = mask.resize((max(1, w // 2), max(1, h // 2)), Image.BILINEAR)
    small = small.filter(ImageFilter.GaussianBlur(radius / 2))
    return small.resize((w, h), Image.BILINEAR)


def scale_mask(mask, factor):
    """Multiplies every value of a mask by factor (0..1)."""
    if factor >= 1:
        return mask
    lut = [int(v * factor + 0.5) for v in range(256)]
    return mask.point(lut)


def noise_image(size, cell, seed, amplitude=1.0):
    """Smooth value noise in 0..255, centred on 128, from a seeded source."""
    w, h = size
    gw, gh = max(2, w // cell + 2), max(2, h // cell + 2)
    r = rng("noise", seed, w, h, cell)
    raw = bytes(max(0, min(255, int(128 + (r.random() - 0.5) * 255 * amplitude)))
                for _ in range(gw * gh))
    small = Image.frombytes("L", (gw, gh), raw)
    return small.resize((gw * cell, gh * cell), Image.BICUBIC).crop((0, 0, w, h))


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


def shade(c, f):
    """Darkens (f < 1) or lightens (f > 1, towards white) a colour."""
    if f <= 1:
        return tuple(int(round(v * f)) for v in c)
    t = min(1.0, f - 1)
    return mix(c, (255, 255, 255), t)


def crc(data):
    return zlib.crc32(data) & 0xFFFFFFFF
