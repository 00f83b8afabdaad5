"""Things that appear in several pictures. Each is drawn around the origin, about 100 units across."""

from drawing import GREEN, INK, WOOD, YELLOW, Paint, Picture, circle, ellipse, polygon, star


def leaf(p: Picture, paint: Paint = GREEN, outline: float = 3.5) -> None:
    """A notched jungle leaf that grows upwards from the origin."""
    shape = "M0 0C-22-8-31-26-29-44L-17-42-27-55C-23-74-11-88 3-102 14-88 24-74 27-60L15-48 29-49C30-26 20-8 0 0Z"
    p.fill(shape, p.gradient(paint.light, paint.body), outline=outline)
    with p.inside(shape):
        p.fill("M0 0Q-3-50 3-102H40V0Z", paint.shade, 0.35)
    p.line("M0-2Q-3-50 2-86M-1-18-16-31M-1-22 15-35M-1-50-13-64M0-56 12-69", paint.shade, 2.6)


def leaves(p: Picture, fan: list[tuple[float, float, Paint]], outline: float = 3.5) -> None:
    """Leaves that share a root, each given as (turn, scale, paint), back to front."""
    for turn, scale, paint in fan:
        with p.placed(scale=scale, turn=turn):
            leaf(p, paint, outline / scale)


def flower(p: Picture, paint: Paint) -> None:
    """A hibiscus."""
    petal = "M0 0C-26-14-28-42-10-45Q0-52 10-45C28-42 26-14 0 0Z"
    for outline in (7, 0):
        for turn in range(0, 360, 72):
            with p.placed(turn=turn):
                p.fill(petal, p.gradient(paint.light, paint.body, paint.shade), outline=outline)
    p.fill(star(0, 0, 24, 7, turn=0), paint.shade)
    p.fill(circle(0, 0, 9), YELLOW.body, outline=3)


def nail(p: Picture, x: float, y: float, radius: float = 5) -> None:
    p.fill(circle(x, y, radius), p.gradient("#ffe9a3", "#d08f2b"), outline=radius * 0.42)


def coin(p: Picture, outline: float = 4.5) -> None:
    p.solid(circle(0, 0, 42), YELLOW, outline, rim=5)
    p.fill(circle(0, -2, 30), p.gradient("#e8940f", "#ffc629"))
    # The banana stamped on the coins that the hero runs through.
    emblem = "M22-30C32 0 10 32-32 20C-37 17-36 12-31 11C-6 10 10-4 12-28Z"
    with p.placed(3, 3.5, 0.66):
        p.fill(emblem, "#cf7a0a")
    with p.placed(3, 0, 0.66):
        p.fill(emblem, p.gradient("#fffbd0", "#ffe052"))
    p.shine("M-33-14A36 36 0 0 1-13-35", 4.5, 0.9)


def banana(p: Picture, outline: float = 4) -> None:
    shape = "M19-35 31-37C50-6 36 34-4 40-20 42-36 36-43 25L-41 17C-8 22 22 6 19-35Z"
    p.fill("M19-33 17-44 28-46 31-35Z", "#7c9a2a", outline=outline)
    p.solid(shape, YELLOW, outline, rim=7)
    p.line("M26-28C34 6 8 32-34 25", YELLOW.shade, 2.5, 0.8)
    p.fill("M-43 25-41 17-35 18-37 31Z", INK)
    p.shine("M21-8Q14 12-8 19", 3.5, 0.85)


def gem(p: Picture, paint: Paint, outline: float = 4.5) -> None:
    p.fill(polygon([(-25, -32), (25, -32), (44, -8), (0, 41), (-44, -8)], 3), paint.body, outline=outline)
    p.fill("M-24-32H24L17-8H-17Z", paint.light)
    p.fill("M0-32-17-8H17Z", "#fff", 0.5)
    p.fill("M-43-8H-17L0 40Z", paint.light, 0.55)
    p.fill("M43-8H17L0 40Z", paint.shade)
    p.fill(star(-22, -19, 13, 3, tips=4), "#fff")


def barrel(p: Picture, outline: float = 4) -> None:
    shape = "M-27-38Q0-46 27-38 44 0 27 38 0 47-27 38-44 0-27-38Z"
    p.fill(shape, p.gradient(WOOD.body, WOOD.light, WOOD.body, WOOD.shade, axis='x2="1"'), outline=outline)
    with p.inside(shape):
        p.line("M-14-42Q-24 0-14 44M0-42V44M14-42Q24 0 14 44", WOOD.shade, 2.2)
        p.line("M-40-21Q0-11 40-21M-40 20Q0 30 40 20", "#aebccb", 7, outline=2)
    p.fill(ellipse(0, -37, 25, 6), WOOD.shade, outline=2.2)
