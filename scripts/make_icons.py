#!/usr/bin/python3
"""Writes the program's icons, packaging/icons/NxN/quorix.png, from the
desktop's virus picture data/virus.pic: its pixels in the desktop's colours,
transparent where its mask lets the desktop show through, on a square canvas,
each picture pixel a block of icon pixels (nearest neighbour keeps the
picture's hard edges). ImageMagick's convert writes the PNG files.

    python3 scripts/make_icons.py        (from the top folder)
"""
import os
import struct
import subprocess

SIZES = (48, 256)
# The desktop's palette: colour index to the EGA colour it shows (as the
# program sets it), and an EGA colour to its RGB levels.
PALETTE = (1, 0, 7, 8, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 4, 15)


def ega_to_rgb(v):
    def level(primary, secondary):
        return ((v >> primary) & 1) * 0xAA + ((v >> secondary) & 1) * 0x55
    return level(2, 5), level(1, 4), level(0, 3)


def read_image(data, at):
    """One image of the picture file at byte `at`: (width, height, rows of colour indices, next offset)."""
    w1, h1 = struct.unpack_from("<HH", data, at)
    width, height = w1 + 1, h1 + 1
    plane_bytes = (width + 7) // 8
    at += 4
    rows = []
    for _ in range(height):
        row = [0] * width
        for plane in range(4):
            line = data[at:at + plane_bytes]
            at += plane_bytes
            for x in range(width):
                if line[x // 8] & (0x80 >> (x % 8)):
                    row[x] |= 1 << plane
        rows.append(row)
    return width, height, rows, at + 2


def main():
    with open("data/virus.pic", "rb") as f:
        data = f.read()
    width, height, picture, after = read_image(data, 0)
    _, _, mask, _ = read_image(data, after)
    covered = [(x, y) for y in range(height) for x in range(width) if mask[y][x] == 0]
    left = min(x for x, _ in covered)
    right = max(x for x, _ in covered)
    top = min(y for _, y in covered)
    bottom = max(y for _, y in covered)
    # At least 48 picture pixels a side, so that the 48 x 48 icon is the picture itself.
    side = max(right - left + 1, bottom - top + 1, 48)
    x0 = left - (side - (right - left + 1)) // 2
    y0 = top - (side - (bottom - top + 1)) // 2
    for size in SIZES:
        pixels = bytearray()
        for iy in range(size):
            for ix in range(size):
                x = x0 + ix * side // size
                y = y0 + iy * side // size
                if 0 <= x < width and 0 <= y < height and mask[y][x] == 0:
                    pixels += bytes(ega_to_rgb(PALETTE[picture[y][x]])) + b"\xff"
                else:
                    pixels += b"\0\0\0\0"
        folder = f"packaging/icons/{size}x{size}"
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["convert", "-size", f"{size}x{size}", "-depth", "8", "rgba:-", "-strip",
                        f"PNG32:{folder}/quorix.png"], input=bytes(pixels), check=True)
        print(f"{folder}/quorix.png: picture pixels {left}..{right} x {top}..{bottom}, {side} square")


if __name__ == "__main__":
    main()
