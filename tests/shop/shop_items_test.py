"""The shop's item list, as the content build makes it."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
sys.path.insert(0, str(ROOT / "tools/content"))

import shop_items
from pipeline.files import ContentError


class ShopItems(unittest.TestCase):
    def test_a_discount_must_have_two_digits_and_leave_a_whole_price(self) -> None:
        cases = [(100, "25", "25"), (600, "50", "50"), (1000, "20", "20"), (200, "60", None), (100, "5", None),
                 (100, "250", None), (135, "30", None)]
        for coins, discount, kept in cases:
            with self.subTest(f"{discount} off {coins}"):
                item = {"coins": coins, "discount": discount}
                if kept is None:
                    self.assertRaises(ContentError, shop_items.checked_discount, item)
                else:
                    self.assertEqual(shop_items.checked_discount(item), kept)
        self.assertEqual(shop_items.checked_discount({"coins": 150}), "0")

    def test_a_bad_line_in_the_source_stops_the_build(self) -> None:
        cases = [("coins = 200, names", 'coins = 200, discount = "60", names', "60% off 200"),
                 ("Headband|Headband|", "Headband|", "Headband needs 15 names")]
        for old, new, complaint in cases:
            with self.subTest(complaint), tempfile.TemporaryDirectory() as assets:
                texts = shutil.copytree(ROOT / "assets/texts", Path(assets, "texts"))
                source = texts / "shop_items.toml"
                source.write_text(source.read_text(encoding="utf-8").replace(old, new, 1), encoding="utf-8")
                self.assertRaisesRegex(ContentError, complaint, shop_items.generate, Path(assets))


if __name__ == "__main__":
    unittest.main()
