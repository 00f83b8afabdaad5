"""Rasterises each folder of images and has it packed into an atlas."""

import hashlib
import os
import re
import subprocess
import tempfile
import tomllib
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

from .files import ContentError, Files, refreshed

NUMBER = r"-?\d*\.?\d+"

# The data-* attributes of an SVG's root that go into the index, and the form of their values.
ATTRIBUTES = {
    "border": rf"{NUMBER}( +{NUMBER}){{3}}",
    "pivot": rf"{NUMBER} +{NUMBER}",
    "tile": "true|false",
    "opaque": "true|false",
}


# A folder's own settings, beside its images, and the forms of their values.
SETTINGS = "atlas.toml"
FOLDER_SETTINGS = {"on_demand": bool}


def is_image(name: str) -> bool:
    """Whether an asset goes into an atlas, as an image or a folder's settings, instead of being shipped as it is."""
    return name.startswith("images/") and (name.endswith((".svg", ".png")) or name.endswith(f"/{SETTINGS}"))


def pack_all(images: Files, packer: Path, work: Path) -> Files:
    """The index and pages of every folder. An image whose name starts with "_" is only there for others to use."""
    folders = defaultdict(list)
    for name, path in sorted(images.items()):
        folders[name.rpartition("/")[0]].append(path)

    cache = raster_cache(work)
    files = {}
    for folder, paths in folders.items():
        shown = [path for path in paths if not path.name.startswith("_") and path.name != SETTINGS]
        settings = next((path for path in paths if path.name == SETTINGS), None)
        output = work / "atlases" / folder.replace("/", ".")
        fill = partial(pack, shown, folder_settings(settings), packer, cache)
        atlas = refreshed(output, [*paths, packer, Path(__file__)], fill)
        files.update({f"{folder}/{name}": path for name, path in atlas.items()})
    return files


def raster_cache(work: Path) -> Path:
    """Where rasterised images are kept by their content: shared by all checkouts if the user has a cache folder."""
    user_cache = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"))
    cache = user_cache / "corvella-build" if os.access(user_cache, os.W_OK) else work / "rasters"
    cache.mkdir(parents=True, exist_ok=True)
    return cache


def folder_settings(path: Path | None) -> dict[str, str]:
    """The settings of a folder, as attributes of its atlas."""
    if path is None:
        return {}
    try:
        settings = tomllib.loads(path.read_text(encoding="utf-8"))
    except (tomllib.TOMLDecodeError, UnicodeDecodeError) as error:
        raise ContentError(f"{path}: {error}") from error
    for name, value in settings.items():
        if name not in FOLDER_SETTINGS:
            raise ContentError(f"{path}: there is no setting {name!r}")
        if not isinstance(value, FOLDER_SETTINGS[name]):
            raise ContentError(f"{path}: {name} must be a {FOLDER_SETTINGS[name].__name__}")
    return {name.replace("_", "-"): str(value).lower() for name, value in settings.items()}


def pack(images: list[Path], settings: dict[str, str], packer: Path, cache: Path, output: Path) -> None:
    """Writes one atlas into the output folder."""
    if not images:
        return
    names = [path.stem for path in images]
    for path in images:
        if names.count(path.stem) > 1:
            raise ContentError(f"{path}: its folder has another image of the same name")
    listing = ElementTree.Element("atlas", settings)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        listing.extend(list(pool.map(partial(image_entry, cache), images)))
    run([packer, output], images[0].parent, ElementTree.tostring(listing))


def image_entry(cache: Path, image: Path) -> ElementTree.Element:
    """What the packer needs to know of one image."""
    if image.suffix == ".png":
        return ElementTree.Element("image", name=image.stem, file=str(image))
    attributes = svg_attributes(image)
    return ElementTree.Element("image", name=image.stem, file=str(rasterised(image, cache)), **attributes)


def svg_attributes(svg: Path) -> dict[str, str]:
    """The settings on the root element, checked."""
    try:
        root = ElementTree.parse(svg).getroot()
    except ElementTree.ParseError as error:
        raise ContentError(f"{svg}: {error}") from error
    attributes = {name: root.get(f"data-{name}") for name in ATTRIBUTES if f"data-{name}" in root.attrib}
    for name, value in attributes.items():
        if not re.fullmatch(ATTRIBUTES[name], value):
            raise ContentError(f'{svg}: data-{name}="{value}" is malformed')
    return attributes


def rasterised(svg: Path, cache: Path) -> Path:
    """A PNG file of the image."""
    png = cache / f"{hashlib.sha256(content_with_links(svg, set())).hexdigest()}.png"
    if not png.exists():
        pixels = run(["rsvg-convert", svg], svg)
        # Another build may be reading the cache, so the file appears whole or not at all.
        with tempfile.NamedTemporaryFile(dir=cache, delete=False) as file:
            file.write(pixels)
        os.replace(file.name, png)
    return png


def content_with_links(image: Path, seen: set[Path]) -> bytes:
    """The bytes of an image and of all the files that it draws from."""
    seen.add(image)
    content = image.read_bytes()
    for link in re.findall(rb"""(?:href=["']|url\()([\w./-]+\.(?:svg|png))""", content):
        linked = (image.parent / link.decode()).resolve()
        if linked.parent != image.parent or not linked.exists():
            raise ContentError(f"{image}: {link.decode()} is not a file of the same folder")
        if linked not in seen:
            content += content_with_links(linked, seen)
    return content


def run(command: list, subject: Path, given: bytes = b"") -> bytes:
    """The output of a tool, whose failure is reported as a fault in the subject."""
    result = subprocess.run(command, input=given, capture_output=True, check=False)
    if result.returncode != 0:
        raise ContentError(f"{subject}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
