"""Plants, clouds and landforms shared by the runner's sceneries.

Backdrops are drawn in the pixels of a 720-pixel-high screen and repeat every PERIOD pixels.
"""

import math
from random import Random

from drawing import INK, band, box, define, disc, fade, glow, group, inked, line, merged, oval, path, save, smooth, use, wrapped

PERIOD = 1600
FROND = "M0 0 C30 -52 104 -52 142 14 L118 -2 L116 10 L96 -12 L90 2 L72 -18 L64 -3 L48 -19 L38 -3 L26 -13Z"
BLADE = "M0 0 C-38 -30 -40 -80 -31 -104 L-14 -92 L-28 -114 C-20 -140 -6 -156 10 -168 C26 -144 33 -124 34 -104 " \
        "L16 -84 L35 -92 C36 -56 24 -22 0 0Z"


def strip(name: str, top: int, bottom: int, *children: str, scale: float = 1) -> None:
    """Saves the screen rows from `top` to `bottom` as a backdrop that repeats sideways."""
    save(name, PERIOD, bottom - top, group(wrapped("strip", PERIOD, *children), transform=f"translate(0 {-top})"),
         scale=scale)


def sky(name: str, colours: tuple[str, ...], *children: str) -> None:
    """Saves a sky, which fills the upper 600 rows of the screen."""
    save(name, PERIOD, 600, fade("sky", *colours), box(0, 0, PERIOD, 600, "url(#sky)"), *children, scale=0.6, opaque="true")


def sun(x: float, y: float, radius: float, colour: str, rays: float) -> str:
    """A haloed sun; `rays` is the opacity of its beams."""
    beams = [path("M0 0 L900 -70 V70Z", "url(#beam)", transform=f"translate({x} {y}) rotate({turn})")
             for turn in range(8, 360, 30)]
    return group(fade("beam", colour, colour + "00", across=True), glow("halo", colour, colour + "60", colour + "00"),
                 group(*beams, opacity=rays), disc(x, y, radius * 3.4, "url(#halo)"),
                 disc(x, y, radius * 1.25, colour, opacity=0.5), disc(x, y, radius, "#fffbe0"))


def cloud(name: str, light: str, shade: str) -> str:
    """Defines a cloud about 280 wide that rests on its origin."""
    lobes = ((-112, -28, 26), (-66, -42, 42), (-8, -60, 60), (54, -44, 43), (104, -29, 27))
    return define(name, *(disc(x, y, r, shade) for x, y, r in lobes),
                  *(disc(x - 3, y - 5, r - 4, light) for x, y, r in lobes))


def billows(rng: Random, level: float, swell: float, size: float, light: str, shade: str, bottom: float = 730) -> str:
    """A bank of round crowns (cloud or foliage) along a rolling line, filled down to `bottom`."""
    phase, count = rng.uniform(0, math.tau), round(PERIOD / size / 1.15)
    spots = [(x, level + swell * math.sin(phase + 2 * math.tau * x / PERIOD) + rng.uniform(-0.25, 0.25) * size,
              size * rng.uniform(0.8, 1.2)) for x in (PERIOD * index / count for index in range(count))]
    body = "M0 {0} {1} L{2} {3:.0f} V{0}Z".format(bottom, " ".join(f"L{x:.0f} {y:.0f}" for x, y, _ in spots),
                                                  PERIOD + 2, spots[0][1])
    return group(group(*(disc(round(x), round(y), round(r), light) for x, y, r in spots)),
                 group(*(disc(round(x + r * 0.08), round(y + r * 0.2), round(r * 0.98), shade) for x, y, r in spots)),
                 path(body, shade))


def crown(name: str, light: str, shade: str) -> str:
    """Defines a clump of foliage about 120 wide."""
    lobes = ((-38, 2, 24), (-14, -16, 28), (20, -12, 26), (40, 4, 21), (0, 8, 26))
    return define(name, *(disc(x, y, r, shade) for x, y, r in lobes),
                  *(disc(x - 3, y - 6, r - 7, light) for x, y, r in lobes[:3]))


def hill(x: float, foot: float, width: float, height: float, fill: str) -> str:
    """A steep, round-topped hill."""
    shape = ((-0.6, 0), (-0.42, 0.08), (-0.3, 0.6), (-0.14, 1.04), (0.12, 1), (0.22, 0.62), (0.36, 0.55), (0.46, 0.08), (0.62, 0))
    return path(f"M{x - 0.6 * width:.0f} {foot} " + smooth([(x + u * width, foot - v * height) for u, v in shape]), fill)


def palm(name: str, trunk: str, dark: str, light: str, outline: float = 0) -> str:
    """Defines a coconut palm about 330 high, rooted at its origin."""
    def fronds(colour: str, *turns: int) -> list[str]:
        return [path(FROND, colour, transform=f"translate(34 -250) scale({side} 1) rotate({turn + 5 * side}) scale(.85)")
                for turn in turns for side in (1, -1)]

    return define(name, inked(
        path("M-18 12 C-16 -90 0 -180 26 -250 H44 C22 -170 14 -90 18 12Z", trunk),
        line("M-14 -30 q14 8 28 2 M-11 -70 q13 9 27 3 M-5 -110 q12 9 24 5 M2 -150 q10 9 21 6 M11 -190 q9 8 19 6", INK,
             3, opacity=0.2), *fronds(dark, 38, -48), disc(22, -234, 12, trunk), disc(46, -232, 12, trunk),
        *fronds(light, -8), width=outline, colour="#2b4a20"))


def leaf_fan(name: str, dark: str, light: str, outline: float = 0) -> str:
    """Defines a fan of banana leaves about 170 high, rooted at its origin."""
    leaves = [group(path(BLADE, colour), line("M0 0 Q-4 -80 8 -150", rib, 3),
                    transform=f"rotate({turn}) scale({math.copysign(size, turn):g} {size})")
              for turn, size, colour, rib in ((-72, 0.75, dark, light), (70, 0.8, dark, light), (4, 1, dark, light),
                                              (-36, 0.92, light, dark), (38, 0.88, light, dark))]
    return define(name, inked(*leaves, width=outline, colour="#2b4a20"))


def blossom(name: str, petals: str, heart: str = "#ffd43b") -> str:
    """Defines a five-petalled flower about 44 across."""
    ring = [disc(11 * math.sin(math.tau * index / 5), -11 * math.cos(math.tau * index / 5), 9.0, petals) for index in range(5)]
    return define(name, merged(f"{name}-petals", *ring, width=2.5), disc(0, 0, 5.5, heart))


def decoration(name: str, width: int, height: int, *children: str) -> None:
    """Saves a thing that stands on the ground, drawn around its foot at 32 pixels to the world unit."""
    save(name, width, height, group(*children, transform=f"translate({width // 2} {height - 12})"),
         pivot=f"0.5 {12 / height:.3f}")


def bush(name: str, light: str, shade: str, petals: str, outline: str = "#2b4a20") -> None:
    """Saves a flowering bush."""
    lobes = ((-52, -12, 24), (-26, -34, 30), (14, -40, 32), (50, -16, 26), (0, -10, 30))
    decoration(name, 168, 92, blossom("flower", petals),
               merged("bush", *(disc(x, y, r, shade) for x, y, r in lobes), width=3.5, colour=outline),
               *(disc(x - 3, y - 6, r - 9, light) for x, y, r in lobes[:4]),
               *(use("flower", x, y, 0.55, x) for x, y in ((-40, -24), (6, -48), (42, -20))))


def flowers(name: str, stalks: str, *colours: str) -> None:
    """Saves three flowers on stalks."""
    heads = ((-28, -38), (2, -62), (30, -32))
    decoration(name, 104, 100, *(blossom(f"flower{index}", colour) for index, colour in enumerate(colours)),
               *(line(f"M{x // 4} 8 Q{x // 3} {y // 2} {x} {y}", colour, width) for x, y in heads
                 for colour, width in (("#2b4a20", 9), (stalks, 4))),
               inked(path("M0 10 Q-34 4 -38 -14 Q-10 -16 0 10 Q12 -14 38 -10 Q32 6 0 10Z", stalks), width=3, colour="#2b4a20"),
               *(use(f"flower{index}", x, y, 0.8, x) for index, (x, y) in enumerate(heads)))


def giant_tree(folder: str, bark: tuple[str, str], light: str, shade: str, outline: str) -> None:
    """Saves the trunk and the crown of the tree that vines and walls hang from, at 24 pixels to the world unit."""
    save(folder + "trunk", 110, 640, fade("bark", bark[1], bark[0], bark[1], across=True),
         inked(path("M4 640 Q34 560 28 420 Q20 220 34 0 H86 Q70 220 82 420 Q80 560 106 640Z", "url(#bark)"), width=3, colour=outline),
         line("M48 60 q-6 70 -2 120 M62 230 q-2 60 4 120 M46 380 q4 60 -2 130 M68 500 q0 50 10 100", outline, 3, opacity=0.3),
         line("M30 150 Q90 170 76 220 M27 300 Q96 330 82 380", shade, 7), pivot="0.5 1")
    clumps = ((90, 84, 1.3), (330, 92, 1.2), (210, 70, 1.5), (150, 112, 0.95), (270, 118, 0.9))
    save(folder + "crown", 420, 220, crown("clump", light, shade),
         inked(path("M96 196 Q96 160 70 110 H110 L130 150 Q220 120 330 110 L326 134 Q200 150 142 196Z", bark[0]), width=3, colour=outline),
         group(use("clump", 120, 194, 0.62, stroke=outline, stroke_width=8), use("clump", 120, 194, 0.62)),  # Hides the joint.
         *(group(use("clump", x, y, size, stroke=outline, stroke_width=5 / size), use("clump", x, y, size)) for x, y, size in clumps),
         pivot="0.64 0.36")


def cliff_edge(folder: str, light: str, dark: str, outline: str = INK) -> None:
    """Saves the shaded face of a cliff that looks left, and the lump of turf that hangs over its corner."""
    save(folder + "cliff", 32, 8, fade("shade", outline + "60", outline + "00", across=True), box(0, 0, 32, 8, "url(#shade)"),
         box(0, 0, 5, 8, outline))
    rim = "M44 14 H22 Q5 14 4 32 Q2 52 12 58 Q20 58 22 50 Q32 62 44 48"
    save(folder + "corner", 48, 80, band("turf", 14, 58, light, dark), path(rim + "H48 V14Z", "url(#turf)"), line(rim, outline, 4.5), pivot="0.3 0.8")


def turf(name: str, light: str, middle: str, dark: str, dots: str) -> None:
    """Saves the ground's grassy top edge; the walking line lies a fifth of the way down."""
    hem = "q4 22 22 20 q12 -2 16 -12 q10 16 24 4 q8 20 26 12 q8 -4 10 -14 q16 12 30 -10 "
    top = "M-128 14 " + "h20 l4 -9 l5 9 l6 -6 l3 6 h52 l5 -7 l4 7 h29 " * 4
    lower = "M-128 36 " + hem * 4
    save(name, 256, 80, fade("turf", light, middle, dark), path(lower + "V20 H-128Z", INK, opacity=0.25, transform="translate(0 13)"),
         path(lower + "V14 H-128Z", "url(#turf)"), line(lower, INK, 4.5), path(top + "V20 H-128Z", light), line(top, INK, 4.5),
         line("M44 22 h30 M86 22 h6 M150 22 h12 M178 22 h44", "#fff", 3.5, opacity=0.45),
         *(disc(x, y, 3, dots) for x, y in ((20, 36), (78, 42), (112, 30), (168, 33), (206, 44))), tile="true")


def birds(name: str, colour: str) -> None:
    """Saves a distant flock."""
    save(name, 200, 90, define("bird", path("M-22 -4 Q-10 -14 0 0 Q10 -14 22 -4 Q10 -6 0 6 Q-10 -6 -22 -4Z", colour)),
         *(use("bird", x, y, size, turn) for x, y, size, turn in
           ((28, 46, 1, -8), (84, 20, 0.8, 6), (98, 70, 0.75, -4), (150, 42, 0.6, 10), (182, 16, 0.5, 0))))


def lone_cloud(name: str, light: str, shade: str) -> None:
    """Saves a cloud that drifts by itself."""
    save(name, 310, 130, cloud("cloud", light, shade), use("cloud", 155, 126))


def glints(rng: Random, top: int, bottom: int, count: int, colour: str) -> str:
    """Streaks of light on water, longer towards the viewer."""
    rows = [rng.randint(top, bottom) for _ in range(count)]
    return line(" ".join(f"M{rng.randrange(PERIOD)} {y} h{12 + (y - top) * rng.uniform(0.2, 0.6):.0f}" for y in rows),
                colour, 3, opacity=0.55)


def pebble(name: str, light: str, shade: str) -> str:
    """Defines a stone about 44 wide."""
    return define(name, path("M-22 4 Q-20 -14 2 -15 Q22 -12 22 4 Q18 15 -2 15 Q-20 14 -22 4Z", shade),
                  oval(-2, -3, 17, 10, light))
