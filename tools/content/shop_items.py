"""The shop's item list in every language, and the tiles of its outfit lists. See docs/shop.md."""

import re
import struct
import tomllib
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

import languages
from pipeline.files import ContentError

SOURCE = "texts/shop_items.toml"
SOURCES = [SOURCE, *languages.SOURCES]

# By category: how its tiles' names and its icons' names begin.
OUTFITS = {"Hats": ("Hats", "hat"), "Shirts": ("Shirts", "shirt"), "BackPack": ("BackPacks", "back")}
CATEGORIES = [*OUTFITS, "PowerUps", "Banana"]
COINS_PER_BANANA = 800


def single(value: float) -> float:
    return struct.unpack("f", struct.pack("f", value))[0]


def checked_discount(item: dict) -> str:
    """The game works in single precision and pays a price's integer part: 60% off 200 would cost 79."""
    if "discount" not in item:
        return "0"
    coins, discount = item["coins"], item["discount"]
    if not re.fullmatch(r"\d\d", discount):
        raise ContentError(f"{SOURCE}: the discount {discount} needs two digits")
    fraction = single(int(discount) / 100)
    price = f"{single(coins - single(coins * fraction)):.7g}"
    if not price.isdigit() or f"{single(int(price) / single(1 - fraction)):.7g}" != str(coins):
        raise ContentError(f"{SOURCE}: {discount}% off {coins} gives no whole price")
    return discount


def names(item: dict, texts: dict[str, languages.Language]) -> dict[str, str]:
    if "text" in item:
        return {code: language["interface"][item["text"]] for code, language in texts.items()}
    given = item["names"].split("|")
    if len(given) != len(texts) or not all(given):
        raise ContentError(f"{SOURCE}: {given[0]} needs {len(texts)} names")
    return dict(zip(texts, given))


def element(category: str, item: dict, name: str) -> str:
    bananas = f' banana="{-(-item["coins"] // COINS_PER_BANANA)}"' if category in OUTFITS else ""
    return (f'  <item kategorija="{category}" coins="{item["coins"]}"{bananas} popust="{checked_discount(item)}">'
            f"{escape(name)}</item>\n")


def tiles(category: str, english: list[str]) -> str:
    """The holder of a list, with its tiles as they lie before the first swipe."""
    prefix, icon = OUTFITS[category]
    rows = "".join(f'    <object name={quoteattr(f"{prefix} {index + 1} - {name}")} prefab="shop/outfit_tile" '
                   f'item={quoteattr(name)} icon="{icon}_{index}" position="0 {{-{index} * step}}"/>\n'
                   for index, name in enumerate(english))
    span = f"step * {len(english) - 1}"
    holder = (f'<ObjCustomization{prefix} obj="./*" xPosReal="{{x}}" minXPos="{{mark + unit * {span}}}" '
              f'maxXPos="{{mark + 2 * unit * {span}}}"/>')
    return f'<prefab step="1" unit="1" x="0" mark="0">\n  <object>\n    {holder}\n{rows}  </object>\n</prefab>\n'


def generate(assets: Path) -> dict[str, str]:
    source = tomllib.loads((assets / SOURCE).read_text(encoding="utf-8"))
    texts = languages.read_all(assets)
    items = [(category, item, names(item, texts)) for category in CATEGORIES for item in source[category]]

    files = {}
    for code in texts:
        elements = "".join(element(category, item, named[code]) for category, item, named in items)
        files[f"texts/xmls/Shop/Shop_{code}.xml"] = f"<items>\n{elements}</items>\n"
    for category, (_, icon) in OUTFITS.items():
        english = [named["en"] for kind, _, named in items if kind == category]
        files[f"prefabs/shop/{icon}_list.xml"] = tiles(category, english)
    return files
