#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Generate Talvin's logo and icons from one drawing routine.

The motif: a ruled grating at the bottom, a black incident ray and the blue,
green and red first-order rays leaving it. Everything is drawn on a 32-unit
design square and mapped to the pixel grid, so every size comes from the
same picture. Run it from anywhere; the files land next to this script.
"""

import os
import struct
import zlib

OUT_DIR = os.path.dirname(os.path.abspath(__file__))

# The 16 colours of the icons. The drawing only uses indices 0-7; index 15
# is the white the logo is keyed on, the rest keeps the palette full.
PALETTE = [
    (0, 0, 0),        # 0 incident ray
    (44, 48, 58),     # 1 grating body
    (104, 110, 122),  # 2 grating face, ruling grooves
    (178, 184, 196),  # 3 grating face, ruling lands
    (28, 84, 226),    # 4 blue ray
    (18, 158, 58),    # 5 green ray
    (222, 34, 34),    # 6 red ray
    (30, 42, 96),     # 7 letter
    (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128),
    (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (255, 255, 255),  # 15 background of the logo
]
BLACK, BODY, GROOVE, LAND, BLUE, GREEN, RED, LETTER = range(8)
WHITE = 15

DESIGN = 32.0
HIT = (16.0, 24.0)                      # where the incident ray meets the face
INCIDENT_FROM = (2.5, 1.5)
# Far ends of the diffracted rays. Red is bent furthest from the mirror
# direction, its wavelength being the longest.
RAYS = [(BLUE, (29.0, 1.5)), (GREEN, (31.5, 8.5)), (RED, (31.5, 15.5))]
FACE_TOP, BODY_TOP, BODY_BOTTOM = 24.0, 26.0, 30.5
GRATING_LEFT, GRATING_RIGHT = 2.0, 30.0


def _segment_distance(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    cx, cy = ax + t * dx, ay + t * dy
    return ((px - cx) ** 2 + (py - cy) ** 2) ** 0.5


def _snap(value):
    """Round half up, so symmetric edges land symmetrically."""
    return int(value + 0.5)


def paint(width, height, letter=False, sample=1, ratio=1):
    """Paint the motif onto a grid of palette indices, rows top-down.

    The picture is laid out for a width x height image and rasterised at
    ratio device pixels per pixel, so a ratio of 2 draws the same picture
    natively at twice the size; with sample > 1 the grid holds sample x
    sample points per device pixel, for antialiasing. None marks
    background. The grating's edges and rulings snap to whole pixels of the
    layout so they stay crisp after averaging and line up at every ratio,
    and rays are at least a pixel wide so they survive at 16 x 16.
    """
    scale = min(width, height) / DESIGN
    off_x = (width - DESIGN * scale) / 2.0
    off_y = (height - DESIGN * scale) / 2.0
    ray_half = max(0.5, 0.8 * scale) / scale      # half width, design units
    # Rulings alternate every pixel when small, in wider bands when large.
    ruling = max(1, round(scale)) * ratio
    left = _snap(off_x + GRATING_LEFT * scale) * ratio
    right = _snap(off_x + GRATING_RIGHT * scale) * ratio
    face_top = _snap(off_y + FACE_TOP * scale) * ratio
    body_top = _snap(off_y + BODY_TOP * scale) * ratio
    body_bottom = _snap(off_y + BODY_BOTTOM * scale) * ratio

    points = sample * ratio                       # grid points per pixel
    grid = [[None] * (width * points) for _ in range(height * points)]
    for row in range(height * points):
        pixel_row = row // sample
        for col in range(width * points):
            pixel_col = col // sample
            x = ((col + 0.5) / points - off_x) / scale
            y = ((row + 0.5) / points - off_y) / scale
            colour = None
            if left <= pixel_col < right:
                if face_top <= pixel_row < body_top:
                    land = ((pixel_col - left) // ruling) % 2 == 0
                    colour = LAND if land else GROOVE
                elif body_top <= pixel_row < body_bottom:
                    colour = BODY
            if pixel_row < face_top:
                # Red first and the incident ray last, so the fan opens
                # from a black apex instead of a clump of colours.
                for ray_colour, end in reversed(RAYS):
                    if _segment_distance(x, y, HIT, end) <= ray_half:
                        colour = ray_colour
                if _segment_distance(x, y, INCIDENT_FROM, HIT) <= ray_half:
                    colour = BLACK
            if letter and _in_letter(x, y, scale):
                colour = LETTER
            grid[row][col] = colour
    return grid


def _in_letter(x, y, scale):
    """A block capital T in the gap between the incident and blue rays."""
    stem = max(1.0, 2.6 * scale) / scale
    bar = max(1.0, 2.4 * scale) / scale
    left, right, top, bottom = 10.5, 21.5, 3.0, 14.5
    centre = (left + right) / 2.0
    in_bar = left <= x < right and top <= y < top + bar
    in_stem = abs(x - centre) < stem / 2.0 and top <= y < bottom
    return in_bar or in_stem


def supersample(width, height, factor, letter=False):
    """RGBA rows at width x height, each pixel averaged over factor^2 samples."""
    big = paint(width, height, letter, factor)
    rows = []
    for row in range(height):
        out = bytearray()
        for col in range(width):
            r = g = b = a = 0
            for sy in range(factor):
                line = big[row * factor + sy]
                for sx in range(factor):
                    index = line[col * factor + sx]
                    if index is not None:
                        cr, cg, cb = PALETTE[index]
                        r += cr
                        g += cg
                        b += cb
                        a += 1
            if a:
                out += bytes((r // a, g // a, b // a, 255 * a // (factor * factor)))
            else:
                out += bytes(4)
        rows.append(bytes(out))
    return rows


def write_bmp(path, grid):
    height, width = len(grid), len(grid[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for line in reversed(grid):
        for index in line:
            r, g, b = PALETTE[WHITE if index is None else index]
            pixels += bytes((b, g, r))
        pixels += bytes(stride - width * 3)
    header_size = 14 + 40
    file_header = struct.pack('<2sIHHI', b'BM', header_size + len(pixels), 0, 0, header_size)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels),
                       2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(file_header + info + pixels)


def write_ico(path, grid):
    """One 16-colour image; background pixels are black in XOR, set in AND."""
    height, width = len(grid), len(grid[0])
    xor_stride = ((width * 4 + 31) // 32) * 4
    and_stride = ((width + 31) // 32) * 4
    xor, mask = bytearray(), bytearray()
    for line in reversed(grid):
        packed = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for col, index in enumerate(line):
            value = 0 if index is None else index
            packed[col // 2] |= value << (4 if col % 2 == 0 else 0)
            if index is None:
                bits[col // 8] |= 0x80 >> (col % 8)
        xor += packed
        mask += bits
    palette = b''.join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    info = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, 4, 0,
                       len(xor) + len(mask), 0, 0, 0, 0)
    image = info + palette + bytes(xor) + bytes(mask)
    directory = struct.pack('<HHH', 0, 1, 1) + struct.pack(
        '<BBBBHHII', width % 256, height % 256, 16, 0, 1, 4, len(image), 22)
    with open(path, 'wb') as f:
        f.write(directory + image)


def write_png(path, rows):
    height, width = len(rows), len(rows[0]) // 4

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    raw = b''.join(b'\x00' + line for line in rows)
    ihdr = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr)
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def main():
    write_bmp(os.path.join(OUT_DIR, 'mirlak.bmp'), paint(46, 45, letter=True))
    write_bmp(os.path.join(OUT_DIR, 'mirlak@2x.bmp'), paint(46, 45, letter=True, ratio=2))
    write_ico(os.path.join(OUT_DIR, 'talvin.ico'), paint(32, 32))
    write_ico(os.path.join(OUT_DIR, 'talvin16.ico'), paint(16, 16))
    # At 16 x 16 antialiasing only blurs the rays together; keep it crisp.
    for size in (16, 32, 48, 64):
        factor = 1 if size <= 16 else 4
        write_png(os.path.join(OUT_DIR, 'talvin-%d.png' % size),
                  supersample(size, size, factor))


if __name__ == '__main__':
    main()
