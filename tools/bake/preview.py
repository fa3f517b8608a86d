#!/usr/bin/python3
"""Bakes the assets and draws some sprites into one picture."""

import argparse
import fnmatch
import sys

from PIL import Image, ImageDraw

from bake import BAKED, bake

BACKDROP, INK, ORIGIN, ANCHOR = "#9FB8C4", "#3D2640", "#FF0000", "#0040FF"
PAGE_WIDTH, GAP, LABEL = 1500, 12, 12


def load(name, entry, zoom):
    """The sprite's picture at the given zoom, and where its origin lies in it."""
    x, y, width, height = (value * zoom for value in entry["box"])
    image = Image.open(BAKED / f"art/{name}.0.png").convert("RGBA")
    return image.resize((max(1, round(width)), max(1, round(height))), Image.LANCZOS), (round(-x), round(-y))


def stack(sprites, zoom):
    layers = [load(name, entry, zoom) for name, entry in sprites]
    left, top = (max(origin[axis] for _, origin in layers) for axis in (0, 1))
    right, bottom = (max(image.size[axis] - origin[axis] for image, origin in layers) for axis in (0, 1))
    page = Image.new("RGBA", (left + right, top + bottom), BACKDROP)
    for image, origin in layers:
        page.alpha_composite(image, (left - origin[0], top - origin[1]))
    return page


def side_by_side(sprites, zoom):
    placed, x, y, bottom = [], GAP, GAP, 0
    for name, entry in sprites:
        image, origin = load(name, entry, zoom)
        label = "/".join(name.split("/")[-2:])
        width = max(image.width, 6 * len(label))
        if x > GAP and x + width > PAGE_WIDTH:
            x, y = GAP, bottom + GAP
        placed.append((label, entry, image, origin, x, y + LABEL))
        x, bottom = x + width + GAP, max(bottom, y + LABEL + image.height)
    page = Image.new("RGBA", (max([PAGE_WIDTH] + [item[2].width + 2 * GAP for item in placed]), bottom + GAP), BACKDROP)
    pen = ImageDraw.Draw(page)
    for label, entry, image, origin, x, y in placed:
        page.alpha_composite(image, (x, y))
        pen.text((x, y - LABEL), label, fill=INK)
        for (px, py), colour in [((0, 0), ORIGIN)] + [(point, ANCHOR) for point in entry.get("anchors", {}).values()]:
            cx, cy = x + origin[0] + px * zoom, y + origin[1] + py * zoom
            pen.ellipse((cx - 2, cy - 2, cx + 2, cy + 2), fill=colour)
    return page


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", help="the PNG file to write")
    parser.add_argument("patterns", nargs="+", help="sprite names; * matches anything")
    parser.add_argument("--stack", action="store_true", help="draw them on top of each other, origin on origin")
    parser.add_argument("--zoom", type=float, default=1)
    arguments = parser.parse_intermixed_args()
    known = bake(BAKED)["sprites"]
    chosen = [(name, known[name]) for pattern in arguments.patterns for name in fnmatch.filter(known, pattern)]
    if not chosen:
        sys.exit("preview: no sprite matches")
    (stack if arguments.stack else side_by_side)(chosen, arguments.zoom).save(arguments.out)
