"""The few SVG building blocks that the runner's art scripts share."""

from pathlib import Path

IMAGES = Path(__file__).resolve().parents[2] / "assets" / "images"
INK = "#3b2314"

Point = tuple[float, float]


def _text(value: object) -> str:
    return f"{round(value, 2):g}" if isinstance(value, float) else str(value)


def tag(name: str, *children: str, **attributes: object) -> str:
    """One element; an underscore in an attribute's name stands for a hyphen."""
    head = name + "".join(f' {key.replace("_", "-")}="{_text(value)}"' for key, value in attributes.items())
    if not children:
        return f"<{head}/>"
    body = "\n".join("  " + line for child in children for line in child.splitlines())
    return f"<{head}>\n{body}\n</{name}>"


def group(*children: str, **attributes: object) -> str:
    """Children that share attributes."""
    return tag("g", *children, **attributes)


def path(d: str, fill: str = "none", **attributes: object) -> str:
    """A path, unfilled unless a fill is given."""
    return tag("path", d=d, fill=fill, **attributes)


def line(d: str, colour: str, width: float, **attributes: object) -> str:
    """A stroke along a path."""
    return path(d, stroke=colour, stroke_width=width, **attributes)


def oval(x: float, y: float, rx: float, ry: float, fill: str, **attributes: object) -> str:
    """An ellipse around (x, y)."""
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def disc(x: float, y: float, r: float, fill: str, **attributes: object) -> str:
    """A circle around (x, y)."""
    return tag("circle", cx=x, cy=y, r=r, fill=fill, **attributes)


def box(x: float, y: float, width: float, height: float, fill: str, radius: float = 0, **attributes: object) -> str:
    """A rectangle, optionally with round corners."""
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def inked(*children: str, width: float = 5, colour: str = INK) -> str:
    """Gives each child the cartoon outline."""
    return group(*children, stroke=colour, stroke_width=width)


def merged(name: str, *children: str, width: float = 5, colour: str = INK) -> str:
    """Outlines the children as one shape. `name` must be unique in the image."""
    return group(define(name, *children), use(name, stroke=colour, stroke_width=2 * width), use(name))


def define(name: str, *children: str) -> str:
    """A drawing for `use` to repeat."""
    return tag("defs", group(*children, id=name))


def use(name: str, x: float = 0, y: float = 0, scale: float = 1, turn: float = 0, flip: bool = False,
        **attributes: object) -> str:
    """Places a defined drawing; `turn` is in degrees, clockwise."""
    steps = [f"translate({x:.0f} {y:.0f})"] if x or y else []
    steps += [f"rotate({turn:.0f})"] if turn else []
    steps += [f"scale({-scale if flip else scale:.2f} {scale:.2f})"] if scale != 1 or flip else []
    if steps:
        attributes["transform"] = " ".join(steps)
    return tag("use", href=f"#{name}", **attributes)


def _stops(colours: tuple[str, ...]) -> list[str]:
    return [tag("stop", offset=index / (len(colours) - 1), stop_color=colour) for index, colour in enumerate(colours)]


def fade(name: str, *colours: str, across: bool = False) -> str:
    """An evenly spaced gradient over its shape, downwards or from left to right."""
    return tag("linearGradient", *_stops(colours), id=name, x2=int(across), y2=int(not across))


def band(name: str, top: float, bottom: float, *colours: str) -> str:
    """A downward gradient between two heights of the image, shared by every shape that uses it."""
    return tag("linearGradient", *_stops(colours), id=name, gradientUnits="userSpaceOnUse", x2=0, y1=top, y2=bottom)


def glow(name: str, *colours: str, x: float = 0.5, y: float = 0.5, r: float = 0.5) -> str:
    """An evenly spaced radial gradient."""
    return tag("radialGradient", *_stops(colours), id=name, cx=x, cy=y, r=r)


def wrapped(name: str, width: float, *children: str, height: float = 0) -> str:
    """Repeats the children one period to each side, so that what leaves one edge enters at the other."""
    rows = (-height, 0, height) if height else (0,)
    return group(define(name, *children), *(use(name, x, y) for y in rows for x in (-width, 0, width)))


def smooth(points: list[Point]) -> str:
    """Path commands for a smooth line through the midpoints of the given corners."""
    commands = [f"L{points[0][0]:.0f} {points[0][1]:.0f}"]
    for (x, y), (next_x, next_y) in zip(points[1:], points[2:]):
        commands.append(f"Q{x:.0f} {y:.0f} {(x + next_x) / 2:.1f} {(y + next_y) / 2:.1f}")
    return " ".join(commands + [f"L{points[-1][0]:.0f} {points[-1][1]:.0f}"])


def save(name: str, width: int, height: int, *children: str, scale: float = 1, **data: str) -> None:
    """Writes an image drawn on a width x height canvas, stored at `scale` pixels to the canvas unit."""
    root = tag("svg", *children, xmlns="http://www.w3.org/2000/svg", width=round(width * scale),
               height=round(height * scale), viewBox=f"0 0 {width} {height}", stroke_linejoin="round",
               stroke_linecap="round", **{f"data_{key}": value for key, value in data.items()})
    file = IMAGES / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(root + "\n")
