"""The fifteen hats, in the shop's order. The origin is the middle of the skull, whose radius is about 1."""
from math import cos, radians, sin

from palette import BANANA, BERRY, DARK_WOOD, GOLD, LAGOON, LEAF, MANGO, PARCHMENT, STEEL, WHITE, WOOD
from props import leaf
from toolkit.decals import Canvas
from toolkit.mesh import Mesh, join
from toolkit.shapes import Colours, ball, bands, box, hoop, lathe, oval, slab, spline, star, stroke, tube

CHARCOAL = "#3d3a4d"
DOME = [(0.8, -0.04), (0.93, 0), (0.89, 0.27), (0.7, 0.53), (0.38, 0.69), (0, 0.73)]


def worn(hat: Mesh, height: float = 0.56, back: float = 14, rakish: float = 0) -> Mesh:
    """Puts a hat modelled on y = 0 on to the head, pushed back to clear the brows."""
    return hat.placed((0, height, 0)).placed(turn=(-back, 0, rakish))


def brimmed(brim: float, droop: float, crown: list, colour: str, ribbon: str, sides: int = 18) -> Mesh:
    """A brim, a ribbon and a crown, whose profile starts where the ribbon ends."""
    profile = [(0.7, -0.04), (brim - 0.04, -droop - 0.05), (brim, -droop + 0.03), (crown[0][0] + 0.03, 0.08), *crown]
    return lathe(profile, bands(colour, colour, colour, ribbon, colour), sides)


def peak(colour: str) -> Mesh:
    return ball((0, 0.02, 0.92), (0.72, 0.07, 0.62), colour, 10, (-4, 0, 0))


def segments(*colours: str, width: int) -> Colours:
    return lambda _, side: colours[side // width % len(colours)]


def explorer_hat() -> Mesh:
    khaki = "#e6cf94"
    hat = brimmed(1.28, 0.1, [(0.9, 0.26), (0.82, 0.55), (0.52, 0.8), (0, 0.88)], khaki, DARK_WOOD)
    badge = ball((0, 0.24, 0.9), (0.16, 0.16, 0.06), GOLD, 8)
    return worn((hat + ball((0, 0.88, 0), (0.16, 0.1, 0.16), khaki, 8) + badge).placed(scale=(1, 1, 1.06)), back=17)


def sports_cap() -> Mesh:
    blue = "#2f7fe0"
    dome = lathe(DOME, lambda _, side: WHITE if side in (0, 1, 14, 15) else blue, 16)
    badge = Canvas(dome).draw(star((0, 0.3), 0.23), MANGO, 2.5)
    return worn((dome + badge + peak(MANGO) + ball((0, 0.74, 0), 0.1, MANGO, 6)).placed(turn=(0, 12, 0)), 0.5, 17)


def party_hat() -> Mesh:
    cone = lathe([(0.62 * (1 - i / 6), 0.24 * i) for i in range(7)],
                 lambda band, _: ("#ff5fa8", BANANA, LAGOON)[band % 3], 12)
    frill = ball((0, 0.02, 0.6), 0.15, WHITE, 5).around(12)
    return worn(cone + frill + ball((0, 1.45, 0), 0.21, LEAF, 8), 0.78, 6, -12)


def headband() -> Mesh:
    band = lathe([(0.8, -0.14), (0.97, -0.14), (0.955, -0.04), (0.93, 0.04), (0.87, 0.14), (0.72, 0.14)],
                 bands(BERRY, BERRY, WHITE, BERRY), 18, closed=True)
    ends = join(tube([(0, 0, -0.95, 0.07), (x * 0.6, y * 0.3, -1.35, 0.15), (x, y, -1.8, 0)], BERRY)
                for x, y in ((0.6, 0.4), (-0.5, -0.3)))
    return worn(band + ball((0, 0, -0.98), 0.18, BERRY, 7) + ends, 0.5, 18)


def straw_hat() -> Mesh:
    straw, weave = "#f7d774", "#e3b650"
    profile = [(0.7, -0.04), (1.62, -0.14), (1.66, -0.07), (1.42, 0), (1.3, 0.03), (0.88, 0.09), (0.85, 0.3),
               (0.76, 0.55), (0.45, 0.68), (0, 0.7)]
    hat = lathe(profile, bands(weave, straw, straw, weave, straw, LAGOON, straw), 18)
    flower = ball((0, 0, 0.2), (0.14, 0.05, 0.17), "#ff6fa5", 5).around(5) + ball((0, 0.04, 0), 0.1, WHITE, 5)
    return worn(hat + flower.placed((0.55, 0.33, 0.74), (75, 35, 0)), back=19)


def chef_hat() -> Mesh:
    band = lathe([(0.7, -0.03), (0.86, 0), (0.85, 0.14), (0.82, 0.7)], bands(BERRY, BERRY, "#eef2f8"), 16)
    puffs = ball((0, 0.92, 0.56), (0.52, 0.44, 0.52), WHITE, 8).around(6)
    return worn(band + puffs + ball((0, 1.15, 0), (0.6, 0.4, 0.6), WHITE, 8), 0.58, 12, 5)


def pirate_hat() -> Mesh:
    edge = [(-1.5, 0.1), (-1.05, 0.42), (-0.62, 0.95), (0, 1.15), (0.62, 0.95), (1.05, 0.42), (1.5, 0.1)]
    front = slab(spline(edge, 2) + [(0.9, -0.06), (0.3, -0.02), (-0.3, -0.02), (-0.9, -0.06)], 0.08, CHARCOAL, 0.35)
    flag = Canvas(box((0, 0.5, 0), (1.2, 0.9, 0.1), CHARCOAL), 1)
    emblem = (flag.draw(stroke([(-0.42, 0.14), (0.42, 0.56)], 0.2, 1), WHITE).paired()
              + flag.draw(oval((0, 0.62), (0.26, 0.23)), WHITE, 2)
              + flag.draw(oval((0, 0.42), (0.15, 0.15), 8), WHITE, 2)
              + flag.draw(oval((0.1, 0.6), (0.07, 0.08), 6), CHARCOAL, 3).paired())
    flap = (front + emblem + tube([(x, y, 0, 0.065) for x, y in edge], GOLD, 4)).warped(
        lambda p: (p.x, p.y, p.z + 0.92 - 0.38 * p.x ** 2 - 0.12 * p.y))
    plume = leaf(1.2, BERRY).placed((0.5, 0.45, -0.1), (-25, 60, -20))
    return worn(lathe(DOME, CHARCOAL, 14) + flap + plume, 0.54, 14, 5)


def cowboy_hat() -> Mesh:
    crown = [(0.84, 0.26), (0.76, 0.65), (0.62, 0.95), (0.35, 0.98), (0, 0.8)]
    hat = brimmed(1.55, 0.02, crown, "#a8622e", "#4d2c18", 20).warped(
        lambda p: (p.x, p.y + 0.95 * max(0.0, abs(p.x) - 0.85) ** 2, p.z))
    return worn(hat + slab(star((0, 0), 0.26), 0.06, GOLD).placed((0, 0.42, 0.87), (-10, 0, 0)), 0.58, 15)


def top_hat() -> Mesh:
    hat = brimmed(1.15, -0.05, [(0.69, 0.38), (0.72, 0.8), (0.84, 1.35), (0.78, 1.42), (0, 1.42)], CHARCOAL, BERRY)
    return worn(hat + box((0, 0.24, 0.71), (0.17, 0.16, 0.05), GOLD, 8), 0.7, 9, -9)


def propeller_cap() -> Mesh:
    blades = join(ball((x, 1.12, 0), (0.5, 0.05, 0.2), colour, 8, (x * 60, 0, 0))
                  for x, colour in ((0.52, BERRY), (-0.52, LAGOON)))
    mast = tube([(0, 0.7, 0, 0.05), (0, 1.1, 0, 0.05)], STEEL, 5, 1) + ball((0, 1.14, 0), 0.12, BANANA, 6)
    dome = lathe(DOME, segments(BERRY, BANANA, LAGOON, LEAF, width=2), 16)
    return worn(dome + peak(LEAF).placed(scale=(0.9, 1, 0.85)) + mast + blades.placed(turn=(0, -35, 0)), 0.5, 15)


def ear_guard(colour: str, stud: str) -> Mesh:
    return (ball((1.07, -0.1, 0), (0.2, 0.58, 0.42), colour, 8) + ball((1.25, -0.1, 0), (0.08, 0.17, 0.17), stud, 6))


def aviator_cap() -> Mesh:
    leather = "#7a4526"
    cap = lathe([(cos(radians(a)), sin(radians(a))) for a in (0, 22, 45, 68, 90)], leather, 14)
    shell = (cap + hoop(1, 0.09, PARCHMENT)).placed(turn=(-44, 0, 0), scale=(1.17, 1.1, 1.08))
    lens = lathe([(0.34, -0.12), (0.35, 0.1), (0.25, 0.13), (0, 0.18)], bands(GOLD, GOLD, "#9fe6ff"), 10)
    return shell + (ear_guard(leather, PARCHMENT) + lens.placed((0.37, 0.92, 0.62), (52, 14, 0))).paired()


def wizard_hat() -> Mesh:
    purple = "#6a48d0"
    crown = [(0.8, 0.26), (0.62, 0.65), (0.44, 1.05), (0.3, 1.4), (0.17, 1.7), (0, 2.0)]
    hat = brimmed(1.5, 0.06, crown, purple, GOLD, 16).warped(
        lambda p: (p.x + 0.6 * max(0.0, p.y - 1) ** 2, p.y - 0.3 * max(0.0, p.y - 1) ** 2, p.z))
    cone = Canvas(hat, 0.12)
    stars = cone.draw(star((-0.12, 0.6), 0.22), BANANA, 2) + cone.draw(star((0.12, 1.05), 0.13), BANANA, 2)
    return worn(hat + join(stars.placed(turn=(0, yaw, 0)) for yaw in (0, 110, 250))
                + ball((0.6, 1.7, 0), 0.13, BANANA, 6), back=16)


def viking_helmet() -> Mesh:
    dome = lathe([(0.85, -0.12), (1.04, -0.1), (1.02, 0.14), (0.94, 0.17), (0.8, 0.5), (0.45, 0.76), (0.1, 0.86),
                  (0, 1.05)], bands(GOLD, GOLD, GOLD, STEEL, STEEL, STEEL, GOLD), 14)
    horn = tube([(0.75, 0.35, 0, 0.26), (1.3, 0.5, 0.05, 0.23), (1.55, 0.95, 0.15, 0.15), (1.42, 1.45, 0.25, 0)],
                bands(WOOD, WOOD, PARCHMENT), 7)
    return worn(dome + horn.paired(), 0.48, 18) + ear_guard(STEEL, GOLD).paired()


def crown() -> Mesh:
    ring = lathe([(0.68, 0), (0.72, 0.25), (0.9, 0.85), (0.64, 0.25)], GOLD, 12, closed=True).warped(
        lambda p: p if p.y < 0.8 or round(6 * p.xz.angle_signed((0, 1)) / radians(180)) % 2 == 0
        else (p.x * 0.86, 0.42, p.z * 0.86))
    jewels = (ball((0, 0.3, 0.73), (0.12, 0.15, 0.07), BERRY, 5) + ball((0, 0.88, 0.9), 0.1, WHITE, 5)).around(6)
    velvet = ball((0, 0.25, 0), (0.62, 0.42, 0.62), "#c22a4a", 8)
    return worn(ring + jewels + velvet + hoop(0.72, 0.12, WHITE, 12), 0.74, 8, 9)


def space_helmet() -> Mesh:
    """Worn with the visor open."""
    profile = [(sin(radians(a)), -cos(radians(a))) for a in (0, 25, 50, 75, 100, 124)]
    shell = lathe(profile + [(0.84, 0.66), (0.74, 0.68), (0.7, 0.5)], bands(*["#f4f7fb"] * 5, MANGO), 18)
    pod = lathe([(0.42, 0), (0.4, 0.18), (0.22, 0.24), (0, 0.25)], bands(LAGOON, LAGOON, WHITE), 10)
    aerial = tube([(1.45, 0.2, 0, 0.04), (1.55, 1.25, 0, 0.035)], STEEL, 4, 1) + ball((1.55, 1.32, 0), 0.14, BERRY, 6)
    return (shell.placed((0, -0.02, -0.06), (92, 0, 0), (1.42, 1.25, 1.27))
            + pod.placed((1.3, 0, -0.05), (0, 0, -90)).paired() + aerial)


HATS = {
    "ExplorerHat": explorer_hat, "SportsCap": sports_cap, "PartyHat": party_hat, "Headband": headband,
    "StrawHat": straw_hat, "ChefHat": chef_hat, "PirateHat": pirate_hat, "CowboyHat": cowboy_hat, "TopHat": top_hat,
    "PropellerCap": propeller_cap, "AviatorCap": aviator_cap, "WizardHat": wizard_hat, "VikingHelmet": viking_helmet,
    "Crown": crown, "SpaceHelmet": space_helmet,
}
