"""Bakes sheets into PNG files, and lists the sprites for the engine's catalogue."""

import io
import json
import math

from PIL import Image

from jobs import BakeError, in_parallel, run, sources
from sheet import SVG, Sheet

LEVELS = 4  # Each level of detail is half the size of the one before.
GRID = 2 ** (LEVELS - 1)
SURVEY_REACH, SURVEY_STEP = 1800, 6  # Ink is looked for this far from the origin, this coarsely.


def render(markup, box, size):
    view = " ".join(f"{value:g}" for value in box)
    document = f'<svg xmlns="{SVG}" viewBox="{view}" width="{size[0]}" height="{size[1]}" preserveAspectRatio="none">'
    return Image.open(io.BytesIO(run("rsvg-convert", stdin=f"{document}{markup}</svg>".encode()))).convert("RGBA")


def ink_box(markup, density):
    """A rectangle round the drawing, with a clear margin, that is a whole number of baked pixels wide and high."""
    side = 2 * SURVEY_REACH
    ink = render(markup, [-SURVEY_REACH, -SURVEY_REACH, side, side], [side // SURVEY_STEP] * 2).getchannel("A").getbbox()
    if not ink:
        raise BakeError("it is empty")
    left, top, right, bottom = ((edge * SURVEY_STEP - SURVEY_REACH) * density for edge in ink)
    margin = GRID // 2
    left, top = math.floor(left) - margin, math.floor(top) - margin
    width, height = (GRID * math.ceil((extent + margin) / GRID) for extent in (right - left, bottom - top))
    return [value / density for value in (left, top, width, height)]


def bake_sprite(folder, markup, density, box):
    box = box or ink_box(markup, density)
    size = [GRID * max(1, round(extent * density / GRID)) for extent in box[2:]]
    image = render(markup, box, size)
    opaque = image.getchannel("A").getextrema()[0] == 255
    for level in range(LEVELS):
        reduced = image.convert("RGBa").reduce(2**level).convert("RGBA") if level else image
        reduced.convert("RGB" if opaque else "RGBA").save(folder / f"{level}.png")
    (folder / "sprite.json").write_text(json.dumps({"box": box, "pixels": size, "opaque": opaque}))


def bake_art(oven, art_dir):
    """Returns the catalogue entry of every sprite, by name."""

    def bake(sprite):
        try:
            folder = oven.bake(bake_sprite, sprite.markup, sprite.density, sprite.box)
        except BakeError as error:
            raise BakeError(f'sprite "{sprite.name}": {error}') from None
        for level in range(LEVELS):
            oven.copy(f"art/{sprite.name}.{level}.png", folder / f"{level}.png")
        entry = json.loads((folder / "sprite.json").read_text())
        entry.update({key: value for key, value in [("slice", sprite.slice), ("anchors", sprite.anchors)] if value})
        return sprite.name, entry

    sprites = [sprite for path in sources(art_dir, "*.svg") for sprite in Sheet(path, art_dir).sprites()]
    return dict(in_parallel(bake, sprites))
