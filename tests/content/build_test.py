"""Usage: build_test.py ATLAS_PACKER. Runs the asset pipeline on a tiny project of its own."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

BUILD_SCRIPT = Path(__file__).parents[2] / "tools/content/build.py"
PACKER = sys.argv.pop(1)

GENERATOR = """
SOURCES = ["*.txt"]
def generate(assets):
    return {f"loud/{path.name}": path.read_text().upper() for path in assets.glob("*.txt")}
"""


def svg(body: str, attributes: str = "", side: int = 8) -> str:
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" {attributes}>{body}</svg>'


class ContentBuild(unittest.TestCase):
    def setUp(self) -> None:
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.root / "build/assets"

    def write(self, name: str, text: str) -> None:
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text)

    def build(self) -> str:
        """What the build complained of."""
        options = ["--assets", "assets", "--build", "build", "--generators", "generators", "--packer", PACKER]
        result = subprocess.run([sys.executable, "-B", BUILD_SCRIPT, *options], cwd=self.root, text=True,
                                env=os.environ | {"XDG_CACHE_HOME": str(self.root)}, capture_output=True, check=False)
        self.assertEqual(result.returncode != 0, bool(result.stderr), result.stderr)
        return result.stderr

    def test_output_follows_edits_and_removals_and_otherwise_rests(self) -> None:
        self.write("generators/shout.py", GENERATOR)
        self.write("assets/kept.txt", "one")
        self.write("assets/dropped.txt", "two")
        self.write("assets/images/ui/_parts.svg", svg('<circle id="dot" r="4"/>'))
        self.write("assets/images/ui/dot.svg", svg('<use href="_parts.svg#dot"/>'))
        self.assertEqual(self.build(), "")
        page = self.output / "images/ui/atlas_0.page"
        first_page = page.read_bytes()

        self.write("assets/kept.txt", "three")
        self.write("assets/images/ui/_parts.svg", svg('<circle id="dot" r="4" fill="red"/>'))
        (self.root / "assets/dropped.txt").unlink()
        self.assertEqual(self.build(), "")
        self.assertEqual((self.output / "loud/kept.txt").read_text(), "THREE")
        self.assertEqual(list(self.output.rglob("dropped.txt")), [])
        self.assertNotEqual(page.read_bytes(), first_page)

        times = {path: path.stat().st_ctime_ns for path in self.output.rglob("*")}
        self.build()
        self.assertEqual({path: path.stat().st_ctime_ns for path in self.output.rglob("*")}, times)

    def test_images_spill_onto_more_pages_without_overlapping(self) -> None:
        for number in range(6):
            self.write(f"assets/images/big/{number}.svg", svg("", side=900 + number))
        self.assertEqual(self.build(), "")
        index = ElementTree.parse(self.output / "images/big/atlas.xml")
        self.assertEqual(len(index.findall("page")), 2)
        boxes = [[int(image.get(key)) for key in ("page", "x", "y", "width")] for image in index.findall("image")]
        self.assertEqual(len(boxes), 6)
        for number, (page, x, y, side) in enumerate(boxes):
            for other_page, other_x, other_y, other_side in boxes[:number]:
                gap = max(x - other_x - other_side, other_x - x - side, y - other_y - other_side, other_y - y - side)
                self.assertTrue(page != other_page or gap >= 4)

    def test_an_on_demand_folder_gives_each_image_a_page_and_checks_its_settings(self) -> None:
        for number in range(3):
            self.write(f"assets/images/seldom/{number}.svg", svg("", side=20))
        self.write("assets/images/seldom/atlas.toml", "on_demand = true\n")
        self.assertEqual(self.build(), "")
        index = ElementTree.parse(self.output / "images/seldom/atlas.xml").getroot()
        self.assertEqual(index.get("on-demand"), "true")
        self.assertEqual(sorted(image.get("page") for image in index.findall("image")), ["0", "1", "2"])
        self.assertEqual(list(self.output.rglob("atlas.toml")), [])

        for text, fault in (("on_demand = 1", "must be a bool"), ("lazy = true", "no setting 'lazy'"), ("=", "")):
            self.write("assets/images/seldom/atlas.toml", text)
            self.assertRegex(self.build(), f"^error: .*atlas.toml: .*{fault}")

    def test_a_faulty_image_is_named(self) -> None:
        for text in ("<svg", svg("", 'data-border="1 2"'), svg('<use href="_gone.svg#x"/>'), svg("", side=5000)):
            self.write("assets/images/ui/faulty.svg", text)
            self.assertRegex(self.build(), "^error: .*faulty")


if __name__ == "__main__":
    unittest.main()
