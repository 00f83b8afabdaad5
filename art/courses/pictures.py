"""Pictures of the courses for judging them without the game: the colours as baked, with outlines, drawn by Blender's
path tracer, which needs no display."""
from pathlib import Path

import bpy
from mathutils import Matrix, Vector

from islands import INK
from toolkit.gltf import linear
from toolkit.mesh import Mesh

THREADS = 3
SAMPLES = 6


def reset() -> None:
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.samples = SAMPLES
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 0
    scene.cycles.transparent_max_bounces = 16
    scene.render.threads_mode = "FIXED"
    scene.render.threads = THREADS
    scene.view_settings.view_transform = "Standard"
    scene.world = bpy.data.worlds.new("World")
    scene.world.color = (0.6, 0.8, 0.9)


def blender_point(point: Vector) -> tuple[float, float, float]:
    """The game's left-handed axes (y up) as Blender's right-handed ones (z up): a mirror, which turns faces round."""
    return point.x, point.z, point.y


def material(name: str, outline: bool) -> bpy.types.Material:
    found = bpy.data.materials.get(name)
    if found:
        return found
    made = bpy.data.materials.new(name)
    made.use_nodes = True
    nodes, links = made.node_tree.nodes, made.node_tree.links
    nodes.clear()
    output = nodes.new("ShaderNodeOutputMaterial")
    emission = nodes.new("ShaderNodeEmission")
    links.new(emission.outputs[0], output.inputs[0])
    if not outline:
        colour = nodes.new("ShaderNodeAttribute")
        colour.attribute_name = "colour"
        links.new(colour.outputs["Color"], emission.inputs["Color"])
        return made
    # An outline is a swollen copy of which only the far side shows.
    emission.inputs["Color"].default_value = linear(INK)
    see_through = nodes.new("ShaderNodeBsdfTransparent")
    facing = nodes.new("ShaderNodeNewGeometry")
    mix = nodes.new("ShaderNodeMixShader")
    links.new(facing.outputs["Backfacing"], mix.inputs[0])
    links.new(see_through.outputs[0], mix.inputs[1])
    links.new(emission.outputs[0], mix.inputs[2])
    links.new(mix.outputs[0], output.inputs[0])
    return made


def add(name: str, mesh: Mesh, outline: float = 0.0, at: Vector = Vector()) -> bpy.types.Object:
    """Puts a mesh in the game's axes into the picture, with an outline `outline` wide."""
    faces = [face.corners[::-1] for face in mesh.faces]
    points = [blender_point(v.position) for v in mesh.vertices]
    data = bpy.data.meshes.new(name)
    data.from_pydata(points, [], faces)
    colours = data.color_attributes.new("colour", "FLOAT_COLOR", "CORNER")
    values = []
    for face in mesh.faces:
        for i in face.corners[::-1]:
            values += linear(face.colour, mesh.vertices[i].tint)
    colours.data.foreach_set("color", values)
    data.materials.append(material("paint", False))
    made = bpy.data.objects.new(name, data)
    made.location = blender_point(at)
    bpy.context.scene.collection.objects.link(made)
    if outline > 0:
        shell = bpy.data.meshes.new(name + "_outline")
        shell.from_pydata([blender_point(v.position + v.normal * outline) for v in mesh.vertices], [], faces)
        shell.materials.append(material("ink", True))
        ink = bpy.data.objects.new(name + "_outline", shell)
        ink.location = made.location
        bpy.context.scene.collection.objects.link(ink)
    return made


def shoot(path: Path, eye: Vector, target: Vector, size: tuple[int, int], degrees: float = 70,
          far: float = 3000, up: Vector = Vector((0, 1, 0))) -> None:
    """Renders the view from `eye` towards `target`, in the game's axes, with that horizontal field of view."""
    scene = bpy.context.scene
    camera = bpy.data.objects.get("Camera") or bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
    if camera.name not in scene.collection.objects:
        scene.collection.objects.link(camera)
    camera.location = blender_point(eye)
    forward = (Vector(blender_point(target)) - camera.location).normalized()
    side = forward.cross(Vector(blender_point(up))).normalized()
    camera.rotation_euler = Matrix((side, side.cross(forward), -forward)).transposed().to_euler()
    camera.data.sensor_fit = "HORIZONTAL"
    camera.data.angle = degrees * 3.14159265 / 180
    camera.data.clip_end = far
    scene.camera = camera
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.filepath = str(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    bpy.ops.render.render(write_still=True)
