"""Remakes the models, the outfit icons and the portraits: blender -b --python-exit-code 1 -P art/models/make.py"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import argparse

import apes
import bandi
import icons
import menu_buttons
import monkey
import nuri
import portraits
import rufi
import preview
import rails
from stage import STAGE
from stage import kit as stage_kit
from toolkit.gltf import Writer

ASSETS = Path(__file__).resolve().parents[2] / "assets"
MODELS = {"monkey": monkey.build, "baboon": apes.baboon, "gorilla": apes.gorilla, "boss": apes.boss,
          "menu_buttons": menu_buttons.build, "bandi": bandi.build,
          "rufi": rufi.build, "nuri": nuri.build, "grind_rail": rails.build}
PICTURES = {"icons": icons.write_all, "portraits": portraits.write_all}


def make_stage_object(name: str, folder: Path | None) -> None:
    """A stage object goes to `assets/models/stage/`, and its preview is framed to its size."""
    build, centre, span = STAGE[name]
    model = build()
    Writer(model).write(ASSETS / "models" / f"{model.name}.glb")
    print(f"{name}, triangles:", ", ".join(f"{part.name} {len(part.mesh.faces)}" for part in model.parts if part.mesh))
    if folder:
        stage_kit.draw(model, folder, centre, span)


def main() -> None:
    parser = argparse.ArgumentParser(prog="make.py", description=__doc__)
    parser.add_argument("names", nargs="*", help=f"any of {', '.join([*MODELS, *STAGE, *PICTURES])}; all by default")
    parser.add_argument("--preview", type=Path, metavar="DIR", help="also draw contact sheets into this folder")
    options = parser.parse_args(sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else [])
    for name in options.names or [*MODELS, *STAGE, *PICTURES]:
        if name in PICTURES:
            PICTURES[name]()
            continue
        if name in STAGE:
            make_stage_object(name, options.preview)
            continue
        model = MODELS[name]()
        Writer(model).write(ASSETS / "models" / f"{name}.glb")
        leaves = (part.child or part for part in model.parts)
        print(f"{name}, triangles:", ", ".join(f"{leaf.name} {len(leaf.mesh.faces)}" for leaf in leaves if leaf.mesh))
        if options.preview and model.clips:
            preview.draw(model, options.preview)


main()
