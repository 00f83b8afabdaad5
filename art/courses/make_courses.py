"""Remakes the rolling hero's courses, `assets/models/courses/roller/ISLAND.glb`:
blender -b --python-exit-code 1 -P art/courses/make_courses.py [-- banana savanna ...]"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent / "models")]

import course

MODELS = Path(__file__).resolve().parents[2] / "assets" / "models" / "courses" / "roller"


def main() -> None:
    names = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    for name in names or course.COURSES:
        course.write(name, MODELS / f"{name}.glb")


main()
