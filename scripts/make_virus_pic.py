#!/usr/bin/python3
"""Writes data/virus.pic: the desktop's picture of a virus and its mask.

The file holds two images of the same size in the screen's image layout:
a header of width - 1 and height - 1 (16-bit little endian), then per row
the four colour planes one after another, each (width + 7) // 8 bytes with
the leftmost pixel in bit 7 (plane 0 = bit 0 of the colour index), then two
spare bytes. The first image is the picture, the second the mask: all four
bits set where the desktop shows through, none where the picture covers it.

Colours are palette indices of the desktop: 1 black, 2 light grey, 3 dark
blue, 14 red, 15 white; 0 is transparent. 4 to 13 belong to the floppies.

    python3 scripts/make_virus_pic.py [OUTPUT]
"""
import math
import struct
import sys

WIDTH, HEIGHT = 64, 48
CX, CY = 31.5, 23.5
BODY_RADIUS = 13.0
SPIKES = 10


def colour_at(x, y):
    dx, dy = x - CX, y - CY
    r = math.hypot(dx, dy)
    # The body: a red sphere with a black rim, a light spot and dark blue pits.
    if r <= BODY_RADIUS:
        if r > BODY_RADIUS - 1.5:
            return 1
        if math.hypot(x - (CX - 5), y - (CY - 5)) < 3.0:
            return 15
        for px, py in ((CX + 4, CY + 2), (CX - 3, CY + 6), (CX + 6, CY - 6)):
            if math.hypot(x - px, y - py) < 1.8:
                return 3
        return 14
    # The spikes: black stalks ending in grey knobs with a black rim.
    for k in range(SPIKES):
        a = 2 * math.pi * k / SPIKES + 0.3
        ux, uy = math.cos(a), math.sin(a) * 0.95
        tip = (CX + ux * 21.0, CY + uy * 20.0)
        knob = math.hypot(x - tip[0], y - tip[1])
        if knob <= 3.2:
            return 1 if knob > 2.2 else 2
        along = dx * ux + dy * uy
        across = abs(-dx * uy + dy * ux)
        if BODY_RADIUS - 1 <= along <= 19.5 and across <= 1.0:
            return 1
    return 0


def image(pixels):
    plane_bytes = (WIDTH + 7) // 8
    out = bytearray(struct.pack("<HH", WIDTH - 1, HEIGHT - 1))
    for row in pixels:
        for plane in range(4):
            line = bytearray(plane_bytes)
            for x, colour in enumerate(row):
                if (colour >> plane) & 1:
                    line[x // 8] |= 0x80 >> (x % 8)
            out += line
    out += b"\0\0"
    return bytes(out)


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else "data/virus.pic"
    picture = [[colour_at(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    mask = [[15 if colour == 0 else 0 for colour in row] for row in picture]
    with open(output, "wb") as f:
        f.write(image(picture) + image(mask))


if __name__ == "__main__":
    main()
