"""The interface texts and the loading tips of every language, as the XML files that the game reads by position."""

from pathlib import Path
from xml.sax.saxutils import escape

import languages
from pipeline.files import ContentError

SOURCES = languages.SOURCES

UNUSED_POSITIONS = (81, 82)  # Of the interface texts.

# Each tip's picture, counted from 1 in the list that scenes/loading.xml holds.
TIP_PICTURES = {
    "missions": 1, "bananas": 2, "stomp": 3, "high_jump": 4, "glide": 4, "slam": 13, "walls": 17, "coins": 5,
    "magnet": 6, "shield": 7, "double_coins": 8, "stars": 9, "quick": 10, "diamonds": 11, "barrels": 12, "fliers": 14,
    "weapons": 15, "daily": 18, "outfits": 19, "islands": 20, "cards": 21, "hazards": 22,
}  # fmt: skip


def document(root: str, elements: list[str]) -> str:
    """One element a line."""
    return "\n".join([f"<{root}>", *elements, f"</{root}>", ""])


def interface(texts: dict[str, str]) -> str:
    """The elements' names are only for the reader."""
    elements = [f"<{key}>{escape(text)}</{key}>" for key, text in texts.items()]
    for position in UNUSED_POSITIONS:
        elements.insert(position, "<unused/>")
    return document("texts", elements)


def tips(texts: dict[str, str]) -> str:
    """The attribute "redniBroj" (ordinal number) chooses the picture."""
    if bare := texts.keys() - TIP_PICTURES.keys():
        raise ContentError(f"{__file__}: no picture for the tip {', '.join(sorted(bare))}")
    elements = [f'<tip redniBroj="{TIP_PICTURES[key]}">{escape(text)}</tip>' for key, text in texts.items()]
    return document("tips", elements)


def generate(assets: Path) -> dict[str, str]:
    """Two files a language."""
    files = {}
    for code, language in languages.read_all(assets).items():
        files[f"texts/xmls/inGameText/Language_{code}.xml"] = interface(language["interface"])
        files[f"texts/LoadingBackground/Loading_{code}.xml"] = tips(language["tips"])
    return files
