#!/usr/bin/env python3
"""Redraws the SVG files of assets/images/maps. Run it after changing any script in this folder."""

from pathlib import Path

import banana
import ice
import jungle
import overview
import pieces
import savanna
import temple
import terrain
import volcano

IMAGES = Path(__file__).resolve().parents[2] / "assets" / "images" / "maps"
WORLDS = {world.__name__: world for world in (banana, savanna, jungle, temple, volcano, ice)}


def main() -> None:
    folders = {name: terrain.tiles(world.PALETTE) | world.PROPS for name, world in WORLDS.items()}
    folders |= {"pieces": pieces.PICTURES, "overview": overview.pictures(WORLDS)}
    for folder, pictures in folders.items():
        for name, picture in pictures.items():
            picture.save(IMAGES / folder / f"{name}.svg")


if __name__ == "__main__":
    main()
