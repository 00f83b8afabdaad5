"""A small vocabulary for drawing in the game's look: outlined, cel-shaded shapes written out as SVG."""

import math
from collections.abc import Iterator, Sequence
from contextlib import contextmanager
from pathlib import Path
from typing import NamedTuple

IMAGES = Path(__file__).resolve().parents[2] / "assets" / "images"
INK = "#3b2314"

Point = tuple[float, float]


class Paint(NamedTuple):
    """A material: its lit top, its body colour and the shade along its lower rim."""

    light: str
    body: str
    shade: str


GREEN = Paint("#a6ec4f", "#5fbd26", "#3a8c1c")
JUNGLE = Paint("#56bf45", "#2c9640", "#1b6e35")
YELLOW = Paint("#fff08a", "#ffd43b", "#f0a018")
ORANGE = Paint("#ffc352", "#ff9426", "#d4640f")
BLUE = Paint("#7fe3ff", "#27b7e6", "#157fba")
RED = Paint("#ff8d7c", "#ef4b4b", "#b72a3a")
PURPLE = Paint("#cf9bff", "#9a5be6", "#6a35b3")
GREY = Paint("#d8d2ca", "#aaa298", "#7a7168")
STEEL = Paint("#ffffff", "#cfdbe6", "#8fa3b8")
WOOD = Paint("#dc9c58", "#b9743a", "#874c23")
DARK_WOOD = Paint("#96592b", "#77421f", "#562d14")
PARCHMENT = Paint("#fff8e0", "#fdeec8", "#ebcb90")
SKIN = Paint("#ffe6bd", "#fbcd94", "#e3a265")
WHITE = Paint("#ffffff", "#ffffff", "#d9e2ec")


def number(value: float) -> str:
    """A coordinate to a tenth of a pixel."""
    return f"{round(value, 1) + 0:g}"


def pair(point: Point) -> str:
    return f"{number(point[0])} {number(point[1])}"


def polar(x: float, y: float, radius: float, degrees: float) -> Point:
    """The point `radius` away from (x, y), clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def ellipse(x: float, y: float, rx: float, ry: float) -> str:
    arc = f"a{pair((rx, ry))} 0 1 1"
    return f"M{pair((x - rx, y))}{arc} {number(2 * rx)} 0{arc} {number(-2 * rx)} 0Z"


def circle(x: float, y: float, radius: float) -> str:
    return ellipse(x, y, radius, radius)


def box(x: float, y: float, width: float, height: float, radius: float = 0) -> str:
    if not radius:
        return f"M{pair((x, y))}h{number(width)}v{number(height)}h{number(-width)}Z"
    r, across, down = radius, width - 2 * radius, height - 2 * radius
    arc = f"a{pair((r, r))} 0 0 1 "
    return (f"M{pair((x + r, y))}h{number(across)}{arc}{pair((r, r))}v{number(down)}{arc}{pair((-r, r))}"
            f"h{number(-across)}{arc}{pair((-r, -r))}v{number(-down)}{arc}{pair((r, -r))}Z")


def polygon(points: Sequence[Point], rounding: float = 0) -> str:
    """A closed outline whose corners are rounded from `rounding` pixels before each one."""
    if not rounding:
        return "M" + "L".join(map(pair, points)) + "Z"

    def towards(corner: Point, other: Point) -> str:
        share = min(0.5, rounding / math.dist(corner, other))
        return pair((corner[0] + (other[0] - corner[0]) * share, corner[1] + (other[1] - corner[1]) * share))

    corners = (f"{towards(corner, points[i - 1])}Q{pair(corner)} {towards(corner, points[(i + 1) % len(points)])}"
               for i, corner in enumerate(points))
    return "M" + "L".join(corners) + "Z"


def star(x: float, y: float, outer: float, inner: float, tips: int = 5, rounding: float = 0, turn: float = 0) -> str:
    corners = [polar(x, y, inner if i % 2 else outer, turn + i * 180 / tips) for i in range(2 * tips)]
    return polygon(corners, rounding)


class Picture:
    """One image under assets/images. Use it in a `with` block, which writes the file when it ends."""

    def __init__(self, name: str, width: int, height: int, scale: float = 1, **data: str) -> None:
        """`width` and `height` are drawing units, `scale` is pixels per unit and `data` become data- attributes."""
        self.path = IMAGES / f"{name}.svg"
        extras = "".join(f' data-{key}="{value}"' for key, value in data.items())
        self.root = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * scale)}" '
                     f'height="{round(height * scale)}" viewBox="0 0 {width} {height}"{extras} '
                     'stroke-linejoin="round" stroke-linecap="round">')
        self.definitions: dict[tuple[str, str], str] = {}
        self.lines: list[str] = []
        self.depth = 1

    def __enter__(self) -> "Picture":
        return self

    def __exit__(self, failure: type | None, *_: object) -> None:
        if failure:
            return
        definitions = [f'    <{tag} id="{name}"{rest}' for (tag, rest), name in self.definitions.items()]
        head = ["  <defs>", *definitions, "  </defs>"] if definitions else []
        self.path.parent.mkdir(parents=True, exist_ok=True)
        self.path.write_text("\n".join([self.root, *head, *self.lines, "</svg>", ""]))

    def add(self, markup: str) -> None:
        self.lines.append("  " * self.depth + markup)

    def define(self, tag: str, rest: str) -> str:
        """The id of a definition, which is written only once."""
        return self.definitions.setdefault((tag, rest), f"{tag[0]}{len(self.definitions)}")

    def gradient(self, *colours: str, tag: str = "linearGradient", axis: str = 'x2="0" y2="1"') -> str:
        """Evenly spaced colours (#rrggbb or #rrggbbaa), from top to bottom unless `axis` says otherwise."""
        stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2g}" stop-color="{colour}"/>'
                        for i, colour in enumerate(colours))
        return f"url(#{self.define(tag, f' {axis}>{stops}</{tag}>')})"

    def radial(self, *colours: str) -> str:
        return self.gradient(*colours, tag="radialGradient", axis='r="0.5"')

    @contextmanager
    def group(self, attributes: str) -> Iterator[None]:
        self.add(f"<g {attributes}>")
        self.depth += 1
        yield
        self.depth -= 1
        self.add("</g>")

    def placed(self, x: float = 0, y: float = 0, scale: float = 1, turn: float = 0, mirror: bool = False):
        """A group whose origin is moved to (x, y), turned clockwise and scaled."""
        steps = [f"translate({pair((x, y))})", f"rotate({number(turn)})" if turn else "",
                 f"scale({-scale if mirror else scale:.3g} {scale:.3g})" if mirror or scale != 1 else ""]
        return self.group(f'transform="{" ".join(filter(None, steps))}"')

    def inside(self, shape: str):
        """A group clipped to `shape`."""
        clip = self.define("clipPath", f'><path d="{shape}"/></clipPath>')
        return self.group(f'clip-path="url(#{clip})"')

    def fill(self, shape: str, colour: str, opacity: float = 1, outline: float = 0) -> None:
        """A flat shape, with `outline` pixels of ink around it."""
        ink = f' stroke="{INK}" stroke-width="{number(2 * outline)}" paint-order="stroke"' if outline else ""
        self.add(f'<path d="{shape}" fill="{colour}"{ink}{_opacity(opacity)}/>')

    def line(self, shape: str, colour: str = INK, width: float = 3, opacity: float = 1, outline: float = 0) -> None:
        if outline:
            self.line(shape, INK, width + 2 * outline)
        self.add(f'<path d="{shape}" fill="none" stroke="{colour}" stroke-width="{number(width)}"{_opacity(opacity)}/>')

    def solid(self, shape: str, paint: Paint, outline: float = 4, rim: float = 5) -> None:
        """An outlined shape lit from above, with a band of shade `rim` pixels deep along its underside."""
        self.fill(shape, paint.shade, outline=outline)
        with self.inside(shape):
            lit = self.gradient(paint.light, paint.body, paint.body)
            self.add(f'<path d="{shape}" fill="{lit}" transform="translate(0 {number(-rim)})"/>')

    def shine(self, shape: str, width: float = 4, opacity: float = 0.75) -> None:
        self.line(shape, "#fff", width, opacity)


def _opacity(value: float) -> str:
    return f' opacity="{value:.2g}"' if value != 1 else ""
