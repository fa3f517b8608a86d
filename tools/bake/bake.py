#!/usr/bin/python3
"""Bakes the text sources in assets/ into the files that the game loads."""

import argparse
import json
import os
import sys
from pathlib import Path

from art import bake_art
from audio import bake_audio
from jobs import BakeError, Oven
from rigs import bake_rigs

PROJECT = Path(__file__).resolve().parents[2]
ASSETS = PROJECT / "assets"
BAKED = PROJECT / "build" / "assets"
FONT = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")


def bake(out_dir):
    oven = Oven(out_dir, Path(os.environ.get("MOLARKIT_BAKE_CACHE", PROJECT / "build" / "bake-cache")))
    try:
        sprites = bake_art(oven, ASSETS / "art")
        rigs = bake_rigs(oven, ASSETS / "rigs", sprites)
        catalogue = {"sprites": sprites, "rigs": rigs, "audio": bake_audio(oven, ASSETS)}
    except BakeError as error:
        sys.exit(f"bake: {error}")
    oven.copy("font.ttf", FONT)
    oven.write("catalogue.json", json.dumps(catalogue, separators=(",", ":")).encode())
    oven.remove_leftovers()
    return catalogue


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=BAKED, help="the folder to fill; other files in it are removed")
    bake(parser.parse_args().out)
