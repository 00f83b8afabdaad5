"""Reads the translations in assets/texts/languages. See docs/texts.md."""

import re
import tomllib
from pathlib import Path

from pipeline.files import ContentError

SOURCES = ["texts/languages/*.toml"]

# In the order of the main menu and of a mission record's descriptions. The first is the reference.
CODES = ["en", "us", "es", "ru", "pt", "br", "fr", "th", "ch", "tch", "de", "it", "srb", "tr", "ko"]

Language = dict[str, dict[str, str]]
"""Texts by section and key."""


def read_all(assets: Path) -> dict[str, Language]:
    """Every language by its code, each with exactly the reference's texts, in the reference's order."""
    folder = assets / "texts" / "languages"
    reference = read(folder, CODES[0])
    return {code: matched(read(folder, code), reference, folder / f"{code}.toml") for code in CODES}


def read(folder: Path, code: str) -> Language:
    """One file, laid over the language that it is based on."""
    path = folder / f"{code}.toml"
    try:
        own = tomllib.loads(path.read_text(encoding="utf-8"))
    except (OSError, tomllib.TOMLDecodeError) as error:
        raise ContentError(f"{path}: {error}") from error
    base = read(folder, own.pop("based_on")) if "based_on" in own else {}
    return {section: base.get(section, {}) | own.get(section, {}) for section in base | own}


def matched(language: Language, reference: Language, path: Path) -> Language:
    """Refuses a text that is missing, empty or unknown to the reference."""

    def names(texts: Language) -> set[str]:
        return {f"{section}.{key}" for section in texts for key, text in texts[section].items() if text}

    if missing := names(reference) - names(language):
        raise ContentError(f"{path}: no text for {', '.join(sorted(missing))}")
    if unknown := names(language) - names(reference):
        raise ContentError(f"{path}: {CODES[0]}.toml has no {', '.join(sorted(unknown))}")
    return {section: {key: language[section][key] for key in keys} for section, keys in reference.items()}


def with_number(text: str, number: int) -> str:
    """Puts the number for "{n}" and chooses among the forms in "{one|other}" or "{one|few|many}"."""
    return re.sub(r"\{(.*?)\}", lambda forms: plural(forms[1].split("|"), number), text.replace("{n}", str(number)))


def plural(forms: list[str], number: int) -> str:
    """Three forms follow the rule of Russian and Serbian: 1, 21, 31; then 2 to 4, 22 to 24; then the rest."""
    if len(forms) < 3:
        return forms[0] if number == 1 else forms[-1]
    units = 0 if 11 <= number % 100 <= 14 else number % 10
    return forms[0 if units == 1 else 1 if 2 <= units <= 4 else 2]
