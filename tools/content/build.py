#!/usr/bin/env python3
"""Brings BUILD/assets up to date with assets/, doing only the work that has gone stale. See docs/content.md."""

import argparse
import shutil
import sys
from pathlib import Path

from pipeline import atlases, generators
from pipeline.files import ContentError, Files, files_under
from pipeline.fonts import font_files


def mirror(files: Files, output: Path) -> None:
    """Makes the output folder hold exactly these files."""
    for name, path in files_under(output).items():
        if name not in files:
            path.unlink()
    for name, source in files.items():
        target = output / name
        if not is_copy(source, target):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target)


def is_copy(source: Path, target: Path) -> bool:
    """Judges by size and time, which copying keeps."""
    if not target.exists():
        return False
    ours, theirs = source.stat(), target.stat()
    return (ours.st_size, ours.st_mtime_ns) == (theirs.st_size, theirs.st_mtime_ns)


def build(assets: Path, build_dir: Path, packer: Path, generator_dir: Path) -> None:
    """Gathers what is written by hand, generated and borrowed from the system, then swaps images for atlases."""
    work = build_dir / "content"
    files = files_under(assets)
    for name, path in generators.run_all(generator_dir, assets, work / "generated"):
        if files.setdefault(name, path) != path:
            raise ContentError(f"{name} comes from both {files[name]} and {path}")
    for name, path in font_files(files, work).items():
        if files.setdefault(name, path) != path:
            raise ContentError(f"{name} comes from both {files[name]} and {path}")
    images = {name: files.pop(name) for name in list(files) if atlases.is_image(name)}
    mirror(files | atlases.pack_all(images, packer, work), build_dir / "assets")


def main() -> None:
    """Reports a fault in the content as one message, without a traceback."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, required=True, help="the folder of sources")
    parser.add_argument("--build", type=Path, required=True, help="the build folder")
    parser.add_argument("--packer", type=Path, required=True, help="the atlas-packer executable")
    parser.add_argument("--generators", type=Path, default=Path(__file__).parent, help="the folder of generators")
    options = parser.parse_args()
    try:
        build(options.assets.resolve(), options.build.resolve(), options.packer.resolve(), options.generators.resolve())
    except ContentError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
