"""A sky dome for each island: a painted gradient from the top down to a hazy horizon and a sun with its glow, and
over it the layers that turn on their own: a pale day moon, high thin streaks, and the low clouds in front of them."""
from dataclasses import replace
from math import acos, atan2, cos, degrees, pi, radians, sin
from random import Random

from mathutils import Vector

from islands import Island
from toolkit.mesh import Face, Mesh, join, rgb
from toolkit.shapes import ball

RADIUS = 1000.0
BELOW = -12.0  # Degrees under the horizon where the dome ends, in the haze.
HEIGHTS = (90.0, 40.0, 12.0, 0.0)  # Degrees above the horizon of the island's sky colours, top first.
SUN_AT = (25.0, 28.0)  # Degrees above the horizon, and to the left of straight ahead (+x).
SUN_SIZE = 4.0  # Degrees across the disc's radius.
GLOW = 30.0  # Degrees from the sun's centre where its glow has faded.
CLOUDS = 16
MOON_AT = (12.0, -30.0)  # Degrees above the horizon, and to the left (so right of the run), away from the sun.
MOON_SIZE = 2.6  # Degrees across the disc's radius.
STREAKS = 11  # High thin clouds, each a few flat puffs in a row.


def mix(a: tuple[float, ...], b: tuple[float, ...], share: float) -> tuple[float, ...]:
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def direction(height: float, left: float) -> Vector:
    """The way to a point of the sky, `height` degrees up and `left` degrees round from +x."""
    h, a = radians(height), radians(left)
    return Vector((cos(h) * cos(a), sin(h), cos(h) * sin(a)))


def sky_colour(island: Island, way: Vector) -> tuple[float, ...]:
    """The gradient, with the sun's glow, in sRGB."""
    height = degrees(acos(max(-1.0, min(1.0, way.y / way.length)))) * -1 + 90
    stops = [rgb(colour) for colour in island.sky]
    colour = stops[-1] if height <= 0 else stops[0]
    for (top, upper), (bottom, lower) in zip(zip(HEIGHTS, stops), zip(HEIGHTS[1:], stops[1:])):
        if bottom <= height <= top:
            t = (height - bottom) / (top - bottom)
            colour = mix(lower, upper, t * t * (3 - 2 * t))
    if height < 0:
        colour = mix(colour, rgb(island.haze), min(1.0, -height / -BELOW))
    away = degrees(way.normalized().angle(direction(*SUN_AT)))
    glow = max(0.0, 1 - away / GLOW) ** 2
    return mix(colour, rgb(island.sun), glow * 0.75)


def painted(mesh: Mesh, island: Island) -> Mesh:
    """White faces that take their colour from the sky at each vertex."""
    return Mesh([replace(v, tint=sky_colour(island, v.position)) for v in mesh.vertices],
                [Face(face.corners, "#ffffff") for face in mesh.faces])


def dome() -> Mesh:
    sides, rings = 48, 20
    heights = [BELOW + (90 - BELOW) * (i / rings) ** 1.6 for i in range(rings + 1)]
    points = [direction(h, 360 * s / sides) * RADIUS for h in heights[:-1] for s in range(sides)]
    points.append(Vector((0, RADIUS, 0)))
    faces = []
    for r in range(rings - 1):
        for s in range(sides):
            a, b = r * sides + s, r * sides + (s + 1) % sides
            faces += [Face((a, b + sides, b), "#ffffff"), Face((a, a + sides, b + sides), "#ffffff")]
    top = len(points) - 1
    last = (rings - 1) * sides
    faces += [Face((last + s, top, last + (s + 1) % sides), "#ffffff") for s in range(sides)]
    return inwards(points, faces)


def inwards(points: list[Vector], faces: list[Face]) -> Mesh:
    """Winds every face anticlockwise as seen from the centre, where the camera is."""
    def turned(face: Face) -> Face:
        a, b, c = (points[i] for i in face.corners)
        return face if (b - a).cross(c - a).dot(a) < 0 else Face(face.corners[::-1], face.colour)

    return Mesh.smooth(points, [turned(face) for face in faces])


def sun(island: Island) -> Mesh:
    """A disc with a soft rim, a little in front of the dome."""
    centre = direction(*SUN_AT) * RADIUS * 0.97
    across = centre.cross(Vector((0, 1, 0))).normalized()
    up = across.cross(centre).normalized()
    radius = RADIUS * radians(SUN_SIZE)
    points, faces = [centre], []
    for ring, scale in enumerate((1.0, 1.35)):
        points += [centre + (across * cos(2 * pi * i / 24) + up * sin(2 * pi * i / 24)) * radius * scale
                   for i in range(24)]
    for i in range(24):
        j = (i + 1) % 24
        faces.append(Face((0, 1 + j, 1 + i), "#ffffff"))
        faces += [Face((1 + i, 1 + j, 25 + j), "#ffffff"), Face((1 + i, 25 + j, 25 + i), "#ffffff")]
    mesh = inwards(points, faces)
    core = rgb("#ffffff")
    tints = [core] + [mix(core, rgb(island.sun), 0.4)] * 24 + [sky_colour(island, p) for p in points[25:]]
    return Mesh([replace(v, tint=t) for v, t in zip(mesh.vertices, tints)], mesh.faces)


def clouds(island: Island) -> Mesh:
    """Flat puffs low over the horizon, lit on top and tinted by the sky below."""
    random = Random(island.name)
    made = []
    underside = mix(rgb(island.sky[1]), rgb(island.haze), 0.5)
    for i in range(CLOUDS):
        left = 360 * (i + random.random() * 0.6) / CLOUDS
        height = random.uniform(4, 22)
        centre = direction(height, left) * RADIUS * 0.92
        across = centre.cross(Vector((0, 1, 0))).normalized()
        size = random.uniform(50, 90) * (1.2 - height / 40)
        puffs = []
        for p in (-1.5, -0.5, 0.5, 1.5):
            offset = across * size * p * 0.6 + Vector((0, size * (0.3 - abs(p) * 0.12), 0))
            radii = size * (0.58 - abs(p) * 0.1)
            puffs.append(ball(centre + offset, (radii, radii * 0.7, radii), "#ffffff", 7))
        cloud = join(puffs)
        bottom = centre.y - size * 0.2
        tinted = [replace(v, tint=mix(underside, (1, 1, 1), min(1.0, max(0.0, (v.position.y - bottom) / size))))
                  for v in cloud.vertices]
        made.append(Mesh(tinted, cloud.faces))
    return join(made)


def disc(centre: Vector, radius: float, tints: tuple[tuple[float, ...], tuple[float, ...]]) -> Mesh:
    """A flat round face towards the centre, from the first tint in its middle to the second at its rim."""
    across = centre.cross(Vector((0, 1, 0))).normalized()
    up = across.cross(centre).normalized()
    points = [centre] + [centre + (across * cos(2 * pi * i / 20) + up * sin(2 * pi * i / 20)) * radius
                         for i in range(20)]
    mesh = inwards(points, [Face((0, 1 + (i + 1) % 20, 1 + i), "#ffffff") for i in range(20)])
    return Mesh([replace(v, tint=tints[0] if i == 0 else tints[1]) for i, v in enumerate(mesh.vertices)], mesh.faces)


def moon(island: Island) -> Mesh:
    """A pale day moon, washed into the sky behind it, with two faint marks on its face."""
    centre = direction(*MOON_AT) * RADIUS * 0.96
    behind = sky_colour(island, centre)
    face = mix(behind, (1, 1, 1), 0.7)
    made = disc(centre, RADIUS * radians(MOON_SIZE), (face, mix(face, behind, 0.25)))
    for height, left, size in ((0.6, 0.5, 0.35), (-0.4, -0.7, 0.25)):
        mark = direction(MOON_AT[0] + height, MOON_AT[1] + left) * RADIUS * 0.955
        shade = mix(face, behind, 0.45)
        made += disc(mark, RADIUS * radians(MOON_SIZE * size), (shade, shade))
    return made


def streaks(island: Island) -> Mesh:
    """Thin flat clouds high over the road, drawn out along their way and tinted towards the sky they lie in."""
    random = Random(island.name + " streaks")
    made = []
    for i in range(STREAKS):
        left = 360 * (i + random.random() * 0.5) / STREAKS
        height = random.uniform(9, 24)
        centre = direction(height, left) * RADIUS * 0.9
        across = centre.cross(Vector((0, 1, 0))).normalized()
        length = random.uniform(90, 150)
        colour = mix(sky_colour(island, centre), (1, 1, 1), 0.55)
        puffs = [ball(centre + across * length * p, (length * 0.32, 7.0, 20.0), "#ffffff", 6,
                      (0, degrees(atan2(-across.z, across.x)), 0))
                 for p in (-0.45, 0, 0.45)]
        streak = join(puffs)
        made.append(Mesh([replace(v, tint=colour) for v in streak.vertices], streak.faces))
    return join(made)


def build(island: Island) -> Mesh:
    """The day sky, centred on the camera, in the game's axes."""
    return painted(dome(), island) + sun(island)


def layers(island: Island) -> dict[str, Mesh]:
    """What turns over the day sky, each on its own, in the order it is drawn."""
    return {"Night": moon(island), "High Clouds": streaks(island), "Clouds": clouds(island)}
