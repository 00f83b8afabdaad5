"""Limbs and face details that the monkey and the apes have in common. Each builds the left side only."""
from mathutils import Vector

from palette import INK
from toolkit.decals import Canvas
from toolkit.mesh import Mesh, Point, blend, join
from toolkit.rig import Rig
from toolkit.shapes import ball, spline, stroke, tube

ARM = ("ArmL", "ForearmL", "HandL")
LEG = ("ThighL", "ShinL", "FootL")


def limb(rig: Rig, bones: tuple[str, ...], radii: tuple[float, ...], colour: str, sides: int, steps: int) -> Mesh:
    """An arm or a leg, with five radii from its root to its end."""
    root, joint, end = (rig.position[bone] for bone in bones)
    centres = (root, root.lerp(joint, 0.55), joint, joint.lerp(end, 0.5), end)
    skin = blend((bones[0], centres[1]), (bones[1], centres[3]), (bones[2], end))
    dome = (*(root + (root - joint).normalized() * radii[0] * 0.6), radii[0] * 0.75)
    path = spline([(*centre, radius) for centre, radius in zip(centres, radii)], steps)
    return tube([dome, *path], colour, sides, 1).bound(skin)


def hand(rig: Rig, size: float, colour: str, sides: int) -> Mesh:
    """A loosely curled hand with three fingers and a thumb, palm inwards."""
    palm = ball((0, -0.55, 0), (0.62, 0.85, 0.85), colour, sides)
    fingers = join(tube([(0.12, -0.85, z, 0.38), (-0.15, -1.45, z * 1.2, 0.33)], colour, sides - 2, 1)
                   for z in (-0.48, 0, 0.48))
    thumb = tube([(-0.1, -0.4, 0.5, 0.38), (-0.4, -0.8, 1.1, 0.3)], colour, sides - 2, 1)
    return (palm + fingers + thumb).placed(rig.position["HandL"], (0, 0, 25), size).bound("HandL")


def tail(rig: Rig, path: list[Point], colours: object, sides: int, steps: int) -> Mesh:
    """A tail modelled straight out behind, over the rig's tail bones."""
    bones = [bone for bone in rig.position if bone.startswith("Tail")]
    half = (rig.position[bones[1]] - rig.position[bones[0]]) / 2
    skin = blend(*((bone, rig.position[bone] + half) for bone in bones))
    return tube(path, colours, sides, steps).bound(skin)


def cross_eye(face: Canvas, centre: Point, size: float, layer: float, colour: str = INK) -> Mesh:
    """The X of a knocked-out eye."""
    middle = Vector(centre)
    arms = (Vector((size, size)), Vector((size, -size)))
    return join(face.draw(stroke([middle - arm, middle + arm], size * 0.6), colour, layer) for arm in arms)
