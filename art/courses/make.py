"""Remakes the course kit, the showcase course, each island's sky and scenery, and the pieces of each island's course:
blender -b --python-exit-code 1 -P art/courses/make.py [-- kit showcase banana banana_pieces ...] [--preview DIR]"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent / "models")]

import argparse

import island_kit
import kit
import showcase
import skyfile
from islands import FIRST, ISLANDS
from toolkit.gltf import Writer

MODELS = Path(__file__).resolve().parents[2] / "assets" / "models"
BUILDS = {"kit": (lambda: kit.build(FIRST), "courses/kit"), "showcase": (showcase.build, "courses/showcase"),
          **{name: (lambda island=island: skyfile.build(island), f"skies/{name}") for name, island in ISLANDS.items()},
          **{f"{name}_pieces": (lambda island=island: island_kit.build(island), f"courses/{name}")
             for name, island in ISLANDS.items()}}


def main() -> None:
    parser = argparse.ArgumentParser(prog="make.py", description=__doc__)
    parser.add_argument("names", nargs="*", help=f"any of {', '.join(BUILDS)}; all by default")
    parser.add_argument("--preview", type=Path, metavar="DIR", help="also draw pictures into this folder")
    options = parser.parse_args(sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else [])
    for name in options.names or BUILDS:
        build, file = BUILDS[name]
        model = build()
        path = MODELS / f"{file}.glb"
        path.parent.mkdir(parents=True, exist_ok=True)
        Writer(model).write(path)
        print(f"{file}.glb: {path.stat().st_size // 1024} KiB, triangles:",
              ", ".join(f"{leaf.name} {len(leaf.mesh.faces)}"
                        for part in model.parts for leaf in (part, part.child) if leaf and leaf.mesh))
        if name == "showcase":
            print("pieces start at", ", ".join(f"{piece} {at}" for piece, at in showcase.landmarks().items()))
        if options.preview:
            import previews  # Only pictures need the imaging library.
            previews.draw(name, model, options.preview)


main()
