"""What the hero collects: the ring, the super ring and the red medal. Each stands upright facing +z, centred on its
origin, and spins about y."""
from palette import WHITE
from stage.kit import (GLOW, MEDAL_DARK, MEDAL_RED, RING_GOLD, RING_SHADOW, RING_SHINE, PropRig, turning)
from toolkit.mesh import Mesh
from toolkit.motion import Clip
from toolkit.rig import Model, Part
from toolkit.shapes import ball, lathe, oval, slab, star

RING_RADIUS, RING_THICKNESS = 0.5, 0.1
SUPER_RADIUS, MEDAL_RADIUS = 0.85, 0.55


def gold_hoop(radius: float, thickness: float, sides: int = 24, section: int = 8, glint: int = 6) -> Mesh:
    """A chunky upright hoop, flattened to a band, whose outer rim glints in patches as it turns: the first third of
    every `glint` sides. Its `section` is 8 or 6 sides round."""
    rim, shadow = ((0, 1, 7), (3, 4, 5)) if section == 8 else ((0, 5), (2, 3))

    def paint(band: int, side: int) -> str:
        if band in rim:
            return RING_SHINE if side % glint < glint // 3 else RING_GOLD
        return RING_SHADOW if band in shadow else RING_GOLD

    return lathe(oval((radius, 0), (thickness * 1.25, thickness * 0.8), section), paint, sides,
                 closed=True).placed(turn=(90, 0, 0))


def spinning(name: str, parts: list[Part], seconds: float) -> Model:
    rig = PropRig({"Spin": (None, (0, 0, 0)), "Marker": (None, (0, 0, 0))})
    rest = {"Spin_turn": (0, 0, 0)}
    return Model(name, rig, parts, [Clip("spin", seconds, turning(rest, "Spin", 1))])


def ring_model() -> Model:
    """A course holds a hundred of them, so the ring is kept light: 16 sides round and a band of 6."""
    marker = lathe(oval((RING_RADIUS * 1.45, 0), (0.04, 0.04), 4), "#7ff3ff", 16, closed=True).placed(turn=(90, 0, 0))
    parts = [Part("model", gold_hoop(RING_RADIUS, RING_THICKNESS, 16, 6, glint=4), "Spin"),
             Part("ringLineDash", marker, "Marker", hidden=True, extras=dict(GLOW))]
    return spinning("stage/ring", parts, 1.2)


def super_ring_model() -> Model:
    hoop = gold_hoop(SUPER_RADIUS, 0.16, 28)
    inner = gold_hoop(SUPER_RADIUS * 0.62, 0.07, 20)
    spark = slab(star((0, 0), 0.32, 4, 0.35), 0.06, WHITE, 0.1).placed((0, SUPER_RADIUS * 0.92, 0.08))
    return spinning("stage/super_ring", [Part("model", hoop + inner + spark, "Spin")], 1.6)


def red_medal_model() -> Model:
    disc = ball((0, 0, 0), (MEDAL_RADIUS, MEDAL_RADIUS, 0.13), MEDAL_RED, 20).placed(turn=(0, 0, 0))
    rim = gold_hoop(MEDAL_RADIUS, 0.07, 24)
    face = slab(star((0, 0), MEDAL_RADIUS * 0.72), 0.06, "#ffe36b", 0.12)
    faces = face.placed((0, 0, 0.1)) + face.placed((0, 0, -0.1), (0, 180, 0))
    back = ball((0, 0, 0), (MEDAL_RADIUS * 0.78, MEDAL_RADIUS * 0.78, 0.12), MEDAL_DARK, 16)
    return spinning("stage/red_medal", [Part("model", disc + back + rim + faces, "Spin")], 1.8)


# The 2D diamonds' shades, light, middle and dark, so that a gem reads the same in both kinds of level.
DIAMOND_SHADES = {"red": ("#ffb0ac", "#f5424f", "#b01835"),
                  "blue": ("#bdf0ff", "#2aaef5", "#1561c4"),
                  "green": ("#c9ffb0", "#3fd65a", "#14893f")}
DIAMOND_RADIUS = 0.42


def diamond_model(colour: str):
    """A cut gem the size of a ring, point down: a pavilion of alternating shades, a lighter crown and a pale table.
    It is unlit, so that its facets keep their painted shades and it shines at any hour of an island's day."""
    light, middle, dark = DIAMOND_SHADES[colour]
    r = DIAMOND_RADIUS
    profile = [(0, -r * 1.1), (r, 0), (r * 0.62, r * 0.42), (0, r * 0.42)]

    def paint(band: int, side: int) -> str:
        if band == 0:
            return middle if side % 2 else dark
        return light if band == 2 or side % 2 == 0 else middle

    gem = lathe(profile, paint, 8).placed((0, 0, 0), (0, 22.5, 0))

    def build() -> Model:
        return Model(f"stage/diamond_{colour}", None, [Part("gem", gem, extras={"lit": False})], [])

    return build
