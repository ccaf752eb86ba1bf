#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws Varkel's launcher images (res/*.bmp). The icons come from res/icons/varkel.svg (see
make-icons).

Run from anywhere: python3 res/art/make-art.py. Standard library only; the output is
committed, so this runs only when the art changes.
"""

import math
import pathlib
import struct

RES = pathlib.Path(__file__).resolve().parent.parent

PANEL = (216, 216, 216)  # the launcher's panel colour: the images blend into it
INK = (28, 28, 32)
WHITE = (250, 250, 250)
RED = (206, 34, 40)


class Canvas:
    """A grid of RGBA pixels with the few shapes the art needs; boxes are inclusive."""

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width, self.height = width, height
        background = background if len(background) == 4 else (*background, 255)
        self.pixels = [[background] * width for _ in range(height)]

    def dot(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = color if len(color) == 4 else (*color, 255)

    def box(self, x0, y0, x1, y1, fill, outline=None, radius=0):
        """A rectangle; with a radius its corners are rounded."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                inside, edge = self._corner_test(x, y, x0, y0, x1, y1, radius)
                if inside:
                    self.dot(x, y, outline if outline and edge else fill)

    def disc(self, cx, cy, r, fill, outline=None):
        """A disc centred between pixels when cx, cy end in .5, on a pixel otherwise."""
        for y in range(math.floor(cy - r), math.ceil(cy + r) + 1):
            for x in range(math.floor(cx - r), math.ceil(cx + r) + 1):
                d = math.hypot(x - cx, y - cy)
                if d <= r:
                    self.dot(x, y, outline if outline and d > r - 1 else fill)

    def cross(self, cx, cy, arm, fill):
        """A direction pad: two bars of width 3 crossing at cx, cy."""
        self.box(cx - arm, cy - 1, cx + arm, cy + 1, fill)
        self.box(cx - 1, cy - arm, cx + 1, cy + arm, fill)

    def stamp(self, x, y, rows, color):
        """Sets the pixels marked # in a little picture given as rows of text."""
        for r, bits in enumerate(rows):
            self.path([(x + i, y + r) for i, bit in enumerate(bits) if bit == "#"], color)

    def glyphs(self, x, y, text, color):
        """Draws text in a 3 by 5 pixel font, one blank column between letters."""
        for i, ch in enumerate(text):
            self.stamp(x + 4 * i, y, FONT[ch], color)

    def path(self, points, color):
        for x, y in points:
            self.dot(x, y, color)

    @staticmethod
    def _corner_test(x, y, x0, y0, x1, y1, radius):
        """Whether x, y lies in the box, and on its outline; radius is one for all corners
        or four, clockwise from the top left."""
        edge = x in (x0, x1) or y in (y0, y1)
        radii = radius if isinstance(radius, tuple) else (radius,) * 4
        left, top = x < (x0 + x1) / 2, y < (y0 + y1) / 2
        r = (radii[0] if left else radii[1]) if top else (radii[3] if left else radii[2])
        if r == 0:
            return True, edge
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        d = math.hypot(x - cx, y - cy)
        return d <= r + 0.3, edge or d > r - 0.7


FONT = {
    "E": ["###", "#..", "##.", "#..", "###"],
    "X": ["#.#", "#.#", ".#.", "#.#", "#.#"],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
}


def cord(canvas, x, top, bottom, color):
    """A controller cable hanging from a console port down to its pad, with one loop."""
    mid = (top + bottom) // 2
    canvas.path([(x, y) for y in range(top, mid - 1)], color)
    canvas.path([(x - 1, mid - 1), (x - 2, mid), (x - 2, mid + 1), (x - 1, mid + 2)], color)
    canvas.path([(x, y) for y in range(mid + 3, bottom + 1)], color)


def nes():
    c = Canvas(28, 60, PANEL)
    grey, light, dark = (178, 178, 180), (204, 204, 206), (74, 74, 78)
    # The console: a light box with a cartridge lid and a dark front strip.
    c.box(0, 4, 27, 25, light, INK, radius=1)
    c.box(3, 6, 24, 13, grey, INK)
    c.path([(x, 8) for x in range(5, 23)] + [(x, 11) for x in range(5, 23)], (150, 150, 152))
    c.box(1, 16, 26, 24, dark)
    c.path([(x, 15) for x in range(1, 27)], INK)
    c.box(3, 18, 5, 20, light, INK)
    c.box(8, 18, 10, 20, light, INK)
    c.dot(4, 22, RED)
    c.box(15, 19, 18, 23, INK)
    c.box(21, 19, 24, 23, INK)
    cord(c, 17, 26, 37, INK)
    # The pad: a grey plate with a black face, a direction pad and two red buttons.
    c.box(0, 38, 27, 51, light, INK)
    c.box(2, 40, 25, 49, (36, 36, 40))
    c.cross(6, 45, 3, (96, 96, 100))
    c.box(11, 43, 16, 47, grey)
    c.box(12, 45, 13, 46, INK)
    c.box(14, 45, 15, 46, INK)
    c.disc(18.5, 46.5, 2, RED, INK)
    c.disc(23.5, 46.5, 2, RED, INK)
    return c


def snes():
    c = Canvas(28, 60, PANEL)
    grey, light, purple = (182, 180, 190), (210, 208, 216), (110, 92, 150)
    # The console: a rounded light box with a cartridge slot and two purple switches.
    c.box(0, 6, 27, 25, light, INK, radius=3)
    c.box(6, 8, 21, 12, grey, INK)
    c.box(8, 10, 19, 10, INK)
    c.box(3, 16, 8, 19, purple, INK)
    c.box(19, 16, 24, 19, purple, INK)
    c.box(3, 22, 24, 22, grey)
    c.dot(12, 17, RED)
    cord(c, 14, 26, 37, INK)
    # The pad: a dog bone with a direction pad and the four coloured buttons.
    c.box(0, 38, 27, 52, light, INK, radius=7)
    c.cross(6, 45, 3, INK)
    c.box(11, 46, 12, 47, grey)
    c.box(15, 46, 16, 47, grey)
    for (x, y), color in (((21, 41), (60, 80, 200)), ((18, 45), (40, 160, 70)),
                          ((24, 45), RED), ((21, 49), (232, 196, 40))):
        c.disc(x, y, 1.6, color)
    return c


def gen():
    c = Canvas(28, 60, PANEL)
    black, shade, metal = (30, 30, 34), (78, 78, 86), (150, 150, 156)
    # The console: a black box with its round centre and red ring.
    c.box(0, 8, 27, 25, black, INK, radius=2)
    c.disc(13.5, 15.5, 6.5, shade)
    c.disc(13.5, 15.5, 5.2, RED)
    c.disc(13.5, 15.5, 3.8, black)
    c.box(10, 9, 17, 11, metal)
    c.box(22, 20, 25, 21, metal)
    c.dot(3, 21, RED)
    cord(c, 13, 26, 36, INK)
    # The pad: a black crescent, a round direction pad, three buttons and start.
    c.box(0, 37, 27, 53, black, INK, radius=6)
    c.box(10, 50, 17, 53, PANEL)
    c.box(10, 49, 17, 49, INK)
    c.path([(9, 50), (9, 51), (9, 52), (18, 50), (18, 51), (18, 52)], INK)
    c.disc(6, 44, 4.3, (56, 56, 62))
    c.cross(6, 44, 3, (112, 112, 120))
    c.box(12, 41, 15, 42, metal)
    for x, y in ((16.5, 47.5), (20, 45.5), (23.5, 43.5)):
        c.disc(x, y, 1.6, metal)
    return c


def gboy():
    c = Canvas(24, 34, PANEL)
    body, bezel, screen = (196, 192, 184), (84, 86, 110), (140, 172, 40)
    # The handheld: an upright body with its rounded lower right corner.
    c.box(0, 0, 23, 33, body, INK, radius=(1, 1, 6, 1))
    c.box(3, 3, 20, 16, bezel)
    c.box(6, 5, 17, 14, screen)
    c.stamp(7, 9, ["....#", "...#.#", ".#....#", "#.#....###"], (48, 72, 20))
    c.dot(4, 7, RED)
    c.cross(5, 22, 3, INK)
    for x, y in ((15.5, 23.5), (19.5, 21.5)):
        c.disc(x, y, 2, (160, 40, 90), INK)
    c.box(8, 28, 9, 28, (120, 118, 120))
    c.box(12, 28, 13, 28, (120, 118, 120))
    return c


def ggear():
    c = Canvas(28, 34, PANEL)
    black, bezel, screen, blue = (30, 30, 34), (70, 70, 78), (90, 150, 210), (50, 70, 180)
    # The handheld lies on its side: a wide rounded body, the screen in the middle.
    top = 8
    c.box(0, top, 27, top + 16, black, INK, radius=5)
    c.box(8, top + 2, 19, top + 13, bezel)
    c.box(10, top + 4, 17, top + 11, screen)
    c.stamp(11, top + 7, ["...#", ".#..#", "#.#..#"], (30, 90, 40))
    c.cross(4, top + 8, 3, (110, 110, 118))
    for x, y in ((21.5, top + 10.5), (24.5, top + 7.5)):
        c.disc(x, y, 1.6, blue)
    c.dot(23, top + 2, RED)
    return c


def quit_door():
    c = Canvas(28, 60, PANEL)
    green, frame, wood, floor = (30, 150, 70), (90, 90, 96), (150, 96, 50), (40, 40, 44)
    # An exit sign above an open door, with an arrow on its way out.
    c.box(4, 6, 23, 14, green, INK)
    c.glyphs(7, 8, "EXIT", WHITE)
    c.box(4, 18, 21, 53, frame, INK)
    c.box(6, 20, 19, 53, floor)
    for y in range(20, 54):  # the door leaf, swung open towards the viewer
        c.box(6, y, 11 + (y - 20) // 12, y, wood)
    c.box(6, 20, 6, 53, INK)
    c.dot(10, 37, (230, 200, 60))
    c.box(12, 35, 22, 37, RED)
    for i in range(4):
        c.box(22 + i, 32 + i, 22 + i, 40 - i, RED)
    c.box(0, 54, 27, 55, INK)
    return c


def write_bmp(path, canvas):
    """24-bit uncompressed BMP, bottom-up rows padded to four bytes."""
    stride = (canvas.width * 3 + 3) & ~3
    body = bytearray()
    for row in reversed(canvas.pixels):
        line = b"".join(bytes((b, g, r)) for r, g, b, _ in row)
        body += line + bytes(stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(body),
                       2835, 2835, 0, 0)
    path.write_bytes(header + info + body)


def main():
    for name, draw in (("nes", nes), ("snes", snes), ("gen", gen), ("gboy", gboy),
                       ("ggear", ggear), ("quit", quit_door)):
        write_bmp(RES / f"{name}.bmp", draw())


if __name__ == "__main__":
    main()
