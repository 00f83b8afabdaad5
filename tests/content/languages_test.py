"""Reading the translations, and wording numbers."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
sys.path.insert(0, str(ROOT / "tools/content"))

import languages
from pipeline.files import ContentError


class Languages(unittest.TestCase):
    def test_a_faulty_translation_is_refused_by_file_and_key(self) -> None:
        cases = [
            ('Yes = "Ja"', "", r"de\.toml: no text for interface\.Yes"),
            ('Yes = "Ja"', 'Yes = ""', r"de\.toml: no text for interface\.Yes"),
            ("[tips]", '[tips]\nextra = "Hallo"', r"de\.toml: en\.toml has no tips\.extra"),
            ("[tips]", "[tips", r"de\.toml: .*line"),
        ]
        for old, new, complaint in cases:
            with self.subTest(new), tempfile.TemporaryDirectory() as assets:
                german = shutil.copytree(ROOT / "assets/texts", Path(assets, "texts")) / "languages/de.toml"
                german.write_text(german.read_text(encoding="utf-8").replace(old, new), encoding="utf-8")
                self.assertRaisesRegex(ContentError, complaint, languages.read_all, Path(assets))

    def test_numbers_choose_their_plural(self) -> None:
        cases = {
            "{n} {coin|coins}": "1 coin, 2 coins, 21 coins",
            "{n} {metar|metra|metara}": "1 metar, 4 metra, 5 metara, 11 metara, 21 metar, 22 metra, 112 metara",
        }
        for wording, expected in cases.items():
            for text in expected.split(", "):
                self.assertEqual(languages.with_number(wording, int(text.split()[0])), text)


if __name__ == "__main__":
    unittest.main()
