"""SVG shapes for the map art. A prop stands on (0, 0) and grows towards negative y; 64 pixels make a map unit."""

import math
import re
from dataclasses import dataclass
from pathlib import Path

INK = "#3b2314"
LEAF, BANANA, MANGO, LAGOON, BERRY = "#6cc72e", "#ffd43b", "#ff9426", "#27b7e6", "#ef4b4b"
WOOD, PARCHMENT, WHITE = "#b9743a", "#fdeec8", "#ffffff"
OUTLINE = 3.5

Circle = tuple[float, float, float]


def mix(colour: str, other: str, amount: float) -> str:
    """The colour `amount` of the way from one colour to the other."""
    pairs = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def light(colour: str, amount: float = 0.3) -> str:
    return mix(colour, "#fffbe0", amount)


def dark(colour: str, amount: float = 0.25) -> str:
    return mix(colour, "#1d1538", amount)


def lit(colour: str) -> str:
    """A fill that is lit from the upper left; `Picture.save` defines the gradient."""
    return f"url(#lit{colour[1:]})"


def _paint(fill: str, outline: float) -> str:
    return f'fill="{fill}"' + (f' stroke="{INK}" stroke-width="{outline:g}"' if outline else "")


def shape(data: str, fill: str, outline: float = OUTLINE) -> str:
    return f'<path d="{data}" {_paint(fill, outline)}/>\n'


def oval(x: float, y: float, rx: float, ry: float, fill: str, outline: float = OUTLINE) -> str:
    return f'<ellipse cx="{x:.4g}" cy="{y:.4g}" rx="{rx:.4g}" ry="{ry:.4g}" {_paint(fill, outline)}/>\n'


def disc(x: float, y: float, radius: float, fill: str, outline: float = 0) -> str:
    return f'<circle cx="{x:.4g}" cy="{y:.4g}" r="{radius:.4g}" {_paint(fill, outline)}/>\n'


def box(x: float, y: float, width: float, height: float, fill: str, radius: float = 4, outline: float = OUTLINE) -> str:
    size = f'width="{width:.4g}" height="{height:.4g}" rx="{radius:g}"'
    return f'<rect x="{x:.4g}" y="{y:.4g}" {size} {_paint(fill, outline)}/>\n'


def line(data: str, colour: str = INK, width: float = 2.5) -> str:
    return f'<path d="{data}" fill="none" stroke="{colour}" stroke-width="{width:g}"/>\n'


def limb(data: str, colour: str, width: float) -> str:
    """An outlined stroke: a branch, a rope, a leg."""
    return line(data, INK, width + 2 * OUTLINE - 1) + line(data, colour, width)


def at(x: float, y: float, body: str, scale: float = 1, turn: float = 0, flip: bool = False) -> str:
    """Places a drawing; `turn` is in degrees, clockwise."""
    steps = [f"translate({x:.4g} {y:.4g})"]
    if scale != 1 or flip:
        steps.append(f"scale({-scale if flip else scale:.3g} {scale:.3g})")
    if turn:
        steps.append(f"rotate({turn:.4g})")
    return f'<g transform="{" ".join(steps)}">\n{body}</g>\n'


def mirrored(body: str) -> str:
    """A drawing together with its left-right mirror image."""
    return body + at(0, 0, body, flip=True)


def faded(opacity: float, body: str) -> str:
    return f'<g opacity="{opacity:g}">\n{body}</g>\n'


def shadow(radius: float, x: float = 0, y: float = 0) -> str:
    return faded(0.2, oval(x + radius * 0.1, y, radius, min(radius * 0.3, 15), "#10142c", 0))


def puffs(circles: list[Circle], colour: str, outline: float = OUTLINE, ink: str = INK) -> str:
    """Overlapping balls inside one outline: foliage, smoke, cloud."""
    body = "".join(disc(x, y, r + outline, ink) for x, y, r in circles if outline)
    body += "".join(disc(x, y, r, dark(colour, 0.2)) for x, y, r in circles)
    body += "".join(disc(x - r * 0.06, y - r * 0.15, r * 0.83, colour) for x, y, r in circles)
    return body + "".join(oval(x - r * 0.25, y - r * 0.5, r * 0.36, r * 0.2, light(colour), 0) for x, y, r in circles)


def star(radius: float, fill: str, outline: float = OUTLINE, points: int = 5, waist: float = 0.52) -> str:
    corners = []
    for i in range(2 * points):
        reach, angle = radius * (waist if i % 2 else 1), math.pi * i / points
        corners.append(f"{reach * math.sin(angle):.1f} {-reach * math.cos(angle):.1f}")
    return shape("M" + "L".join(corners) + "Z", fill, outline)


def eye(x: float, y: float, radius: float = 4) -> str:
    return disc(x, y, radius, INK) + disc(x - radius * 0.3, y - radius * 0.35, radius * 0.38, WHITE)


@dataclass
class Picture:
    """One image file. `origin` is where the drawing's (0, 0) lies, in pixels from the top left."""

    width: int
    height: int
    body: str
    origin: tuple[float, float] = (0, 0)
    attributes: str = ""

    def save(self, path: Path) -> None:
        gradients = "".join(
            f'<linearGradient id="lit{code}" x1=".2" y1="0" x2=".7" y2="1">'
            f'<stop stop-color="{light("#" + code)}"/><stop offset=".5" stop-color="#{code}"/>'
            f'<stop offset="1" stop-color="{dark("#" + code, 0.2)}"/></linearGradient>\n'
            for code in sorted(set(re.findall(r"url\(#lit(\w+)\)", self.body))))
        view = f"{0 - self.origin[0]:g} {0 - self.origin[1]:g} {self.width} {self.height}"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" viewBox="{view}"'
            f'{self.attributes} stroke-linejoin="round" stroke-linecap="round">\n'
            + (f"<defs>\n{gradients}</defs>\n" if gradients else "") + f"{self.body}</svg>\n")


def standing(width: int, height: int, body: str, foot: int = 18) -> Picture:
    """A prop whose pivot is where it meets the ground, `foot` pixels above the image's lower edge."""
    return Picture(width, height, body, (width / 2, height - foot), f' data-pivot="0.5 {foot / height:.3f}"')


def resized(picture: Picture, factor: float) -> Picture:
    """The same picture in more or fewer pixels."""
    return Picture(round(picture.width * factor), round(picture.height * factor), at(0, 0, picture.body, factor),
                   (picture.origin[0] * factor, picture.origin[1] * factor), picture.attributes)


def centred(width: int, height: int, body: str) -> Picture:
    return Picture(width, height, body, (width / 2, height / 2))
