#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Draws the demo scene's images (examples/images/*.png): a sponsor banner for
# day and for night and a ball marker. Plain Python, no imaging library:
# run it again after changing a picture here, and commit the PNGs it writes.
import math
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples", "images")


def write_png(path, width, height, pixel):
    """pixel(x, y) gives (r, g, b, a), each 0 to 255."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def banner(background, stripe, border):
    width, height = 256, 64

    def pixel(x, y):
        if x < 3 or y < 3 or x >= width - 3 or y >= height - 3:
            return (*border, 255)
        # Three slanted stripes across the middle, a sponsor's colours.
        band = (x + y) // 16 % 4
        if 12 <= y < height - 12 and band == 0:
            return (*stripe, 255)
        return (*background, 255)

    return width, height, pixel


def marker():
    size = 64
    centre = (size - 1) / 2

    def pixel(x, y):
        d = math.hypot(x - centre, y - centre)
        if 22 <= d < 30:  # a ring, see-through inside and out
            return (255, 200, 0, 255)
        if d < 4:
            return (255, 255, 255, 255)
        return (0, 0, 0, 0)

    return size, size, pixel


def main():
    os.makedirs(HERE, exist_ok=True)
    pictures = {
        "sponsor-day.png": banner((240, 240, 230), (20, 90, 200), (20, 40, 80)),
        "sponsor-night.png": banner((20, 24, 40), (250, 200, 40), (200, 200, 220)),
        "marker.png": marker(),
    }
    for name, (width, height, pixel) in pictures.items():
        path = os.path.join(HERE, name)
        write_png(path, width, height, pixel)
        print(os.path.normpath(path))


if __name__ == "__main__":
    main()
