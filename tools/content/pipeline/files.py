"""Listing files, and rebuilding a folder only when its inputs have changed."""

import os
import shutil
from pathlib import Path
from typing import Callable, Iterable

Files = dict[str, Path]
"""Where each asset's bytes are, by its path under the assets folder."""


class ContentError(Exception):
    """A fault in an asset, told in a message that names the file."""


def files_under(folder: Path) -> Files:
    """Every file at any depth, hidden ones aside."""
    files = {}
    for parent, _, names in os.walk(folder):
        prefix = Path(parent).relative_to(folder)
        files.update({(prefix / name).as_posix(): Path(parent, name) for name in names if not name.startswith(".")})
    return files


def refreshed(folder: Path, inputs: Iterable[Path], fill: Callable[[Path], None]) -> Files:
    """The files of a folder that `fill` makes anew whenever an input has changed, appeared or gone."""
    stamp = folder / ".inputs"
    stats = ((path, path.stat()) for path in sorted(inputs))
    state = "".join(f"{path} {stat.st_size} {stat.st_mtime_ns}\n" for path, stat in stats)
    if not stamp.exists() or stamp.read_text(encoding="utf-8") != state:
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        fill(folder)
        stamp.write_text(state, encoding="utf-8")
    return files_under(folder)
