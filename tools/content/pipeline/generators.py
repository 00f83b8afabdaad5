"""Runs the modules that turn compact sources into bulk assets.

A generator has `SOURCES`, the globs under assets/ that it reads, and `generate(assets)`, which returns the text of
each file that it makes, by its path under assets/. A module without `generate` is a helper.
"""

import importlib
import sys
from functools import partial
from pathlib import Path
from types import ModuleType
from typing import Iterator

from .files import refreshed


def run_all(folder: Path, assets: Path, work: Path) -> Iterator[tuple[str, Path]]:
    """The files of every generator in the folder, made anew where a source or any of the modules has changed."""
    sys.path.insert(0, str(folder))
    scripts = sorted(folder.glob("*.py"))
    for script in scripts:
        module = importlib.import_module(script.stem)
        if hasattr(module, "generate"):
            sources = [path for pattern in module.SOURCES for path in assets.glob(pattern)]
            yield from refreshed(work / script.stem, scripts + sources, partial(write_output, module, assets)).items()


def write_output(generator: ModuleType, assets: Path, output: Path) -> None:
    """Runs one generator."""
    for name, text in generator.generate(assets).items():
        path = output / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
