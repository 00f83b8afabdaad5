"""The fonts that the game ships, taken from the system's packages."""

from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

from .files import ContentError, Files

SYSTEM_FONTS = Path("/usr/share/fonts/truetype")

# Each font's Debian package, which packages.txt lists too.
PACKAGES = {
    "quicksand/Quicksand-Bold.ttf": "fonts-quicksand",
    "comfortaa/Comfortaa-Bold.ttf": "fonts-comfortaa",
    "tlwg/Loma-Bold.ttf": "fonts-tlwg-loma-ttf",
    "wqy/wqy-microhei.ttc": "fonts-wqy-microhei",
}

# Of the Chinese and Korean face, which is most of the installed game's size whole, only the characters that the
# game's texts use are shipped, as a font file of its own.
SUBSET = {"wqy/wqy-microhei.ttc": "wqy-microhei.ttf"}
TEXT_SUFFIXES = {".xml", ".txt", ".toml"}


def font_files(texts: Files, work: Path) -> Files:
    """Each font under fonts/, with its licence beside it where the system has kept that. `texts` are the assets
    whose characters a cut-down font must hold."""
    files = {}
    for font, package in PACKAGES.items():
        path = SYSTEM_FONTS / font
        if not path.exists():
            raise ContentError(f"{path} is missing: install {package}")
        if font in SUBSET:
            path = cut_down(path, characters_of(texts), work / "fonts" / SUBSET[font])
        files[f"fonts/{path.name}"] = path
        licence = Path("/usr/share/doc", package, "copyright")
        if licence.exists():
            files[f"fonts/{path.stem}.licence.txt"] = licence
    return files


def characters_of(texts: Files) -> str:
    """Every character of the text files, once each, in order."""
    found = set()
    for name, path in texts.items():
        if Path(name).suffix in TEXT_SUFFIXES:
            found.update(path.read_text(encoding="utf-8"))
    return "".join(sorted(found))


def cut_down(font: Path, characters: str, target: Path) -> Path:
    """The face with only these characters (and what its layout rules reach from them); made again only when the
    characters or the font have changed."""
    stamp = target.with_suffix(".characters")
    state = f"{font} {font.stat().st_mtime_ns}\n{characters}"
    if target.exists() and stamp.exists() and stamp.read_text(encoding="utf-8") == state:
        return target
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]
    face = TTFont(font, fontNumber=0)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=[ord(character) for character in characters])
    cutter.subset(face)
    target.parent.mkdir(parents=True, exist_ok=True)
    face.save(target)
    stamp.write_text(state, encoding="utf-8")
    return target
