"""The fonts that the game ships, taken from the system's packages."""

from pathlib import Path

from .files import ContentError, Files

SYSTEM_FONTS = Path("/usr/share/fonts/truetype")

# Each font's Debian package, which packages.txt lists too.
PACKAGES = {
    "quicksand/Quicksand-Bold.ttf": "fonts-quicksand",
    "comfortaa/Comfortaa-Bold.ttf": "fonts-comfortaa",
    "tlwg/Loma-Bold.ttf": "fonts-tlwg-loma-ttf",
    "wqy/wqy-microhei.ttc": "fonts-wqy-microhei",
}


def font_files() -> Files:
    """Each font under fonts/, with its licence beside it where the system has kept that."""
    files = {}
    for font, package in PACKAGES.items():
        path = SYSTEM_FONTS / font
        if not path.exists():
            raise ContentError(f"{path} is missing: install {package}")
        files[f"fonts/{path.name}"] = path
        licence = Path("/usr/share/doc", package, "copyright")
        if licence.exists():
            files[f"fonts/{path.stem}.licence.txt"] = licence
    return files
