"""Writes a model as binary glTF. The game finds nodes by path, so the tree is written exactly as described."""
import json
import struct
from pathlib import Path

import numpy as np
from mathutils import Matrix, Vector

from .mesh import Mesh, rgb
from .motion import Clip
from .rig import Model, Part, Transform

FRAMES_PER_SECOND = 30
KEY_TOLERANCE = 0.004  # A key is dropped when the line between its neighbours passes this near.
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ACCESSOR_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def linear(colour: str, tint: tuple[float, float, float] | None = None) -> list[float]:
    """A colour, times a tint, as glTF stores it: linear and opaque."""
    srgb = [min(1.0, max(0.0, c * t)) for c, t in zip(rgb(colour), tint or (1, 1, 1))]
    return [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in srgb] + [1]


def needed_keys(values: np.ndarray, first: int, last: int) -> list[int]:
    """The frames after `first`, up to `last`, that linear interpolation cannot do without."""
    errors = np.abs(values[first:last + 1] - np.linspace(values[first], values[last], last - first + 1)).max(axis=1)
    if errors.max() <= KEY_TOLERANCE:
        return [last]
    worst = first + int(errors.argmax())
    return needed_keys(values, first, worst) + needed_keys(values, worst, last)


def shortest(values: np.ndarray) -> list[float]:
    """Single-precision numbers in the fewest digits that read back as the same numbers."""
    return [float(np.format_float_positional(value, unique=True)) for value in values.astype("float32")]


class Writer:
    def __init__(self, model: Model):
        self._model = model
        self._data = bytearray()
        self._known_accessors = {}
        self._gltf = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}], "nodes": [], "meshes": [],
                      "accessors": [], "bufferViews": []}
        self._bones = model.rig.position if model.rig else {}
        used = {bone for part in model.parts if part.mesh for v in part.mesh.vertices for bone in v.weights}
        self._joints = [bone for bone in self._bones if bone in used]
        self._bone_nodes = {}
        self._packing = None  # The buffer view that a packed clip's accessors share.

    def write(self, path: Path) -> None:
        if self._model.rig:
            self._add_skeleton()
        for part in self._model.parts:
            origin = Vector(part.at) - self._bones.get(part.bone, Vector())
            self._add_part(part, self._bone_nodes.get(part.bone), origin)
        if self._model.clips:
            self._add_clips()
        self._gltf["buffers"] = [{"byteLength": len(self._data)}]
        text = json.dumps(self._gltf, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self._data), b"BIN")
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks) + len(self._data)) + chunks + self._data)

    def _append(self, kind: str, item: dict) -> int:
        self._gltf[kind].append(item)
        return len(self._gltf[kind]) - 1

    def _accessor(self, values: object, dtype: str = "float32", bounds: bool = False, **extra: object) -> int:
        array = np.array(values, dtype=dtype).reshape(len(values), -1)
        key = (array.tobytes(), array.shape, dtype, bounds)
        if key not in self._known_accessors:
            if self._packing is None:
                view = self._append("bufferViews", {"buffer": 0, "byteOffset": len(self._data),
                                                    "byteLength": array.nbytes})
            else:
                view = self._packing
                extra["byteOffset"] = len(self._data) - self._gltf["bufferViews"][view]["byteOffset"]
            self._data += array.tobytes() + bytes(-array.nbytes % 4)
            if bounds and self._packing is not None:
                extra.update(min=shortest(array.min(axis=0)), max=shortest(array.max(axis=0)))
            elif bounds:
                extra.update(min=array.min(axis=0).tolist(), max=array.max(axis=0).tolist())
            self._known_accessors[key] = self._append("accessors", {
                "bufferView": view, "componentType": COMPONENT_TYPES[dtype], "count": len(array),
                "type": ACCESSOR_TYPES[array.shape[1]], **extra})
        return self._known_accessors[key]

    def _add_node(self, node: dict, parent: int | None) -> int:
        index = self._append("nodes", node)
        if parent is None:
            self._gltf["scenes"][0]["nodes"].append(index)
        else:
            self._gltf["nodes"][parent].setdefault("children", []).append(index)
        return index

    def _properties(self, transform: Transform) -> dict[str, list[float]]:
        w, x, y, z = transform.rotation
        values = {"translation": transform.translation * self._model.scale, "rotation": (x, y, z, w),
                  "scale": transform.scale}
        return {name: [round(number, 5) + 0.0 for number in value] for name, value in values.items()}

    def _add_skeleton(self) -> None:
        rig = self._model.rig
        rest = rig.solve(self._model.clips[0].at(0) if self._model.clips else {})
        for bone, parent in rig.parent.items():
            node = {"name": bone, **self._properties(rest[bone])}
            self._bone_nodes[bone] = self._add_node(node, self._bone_nodes.get(parent))
        if not self._joints:
            return  # Only rigid parts hang from the bones.
        binds = [Matrix.Translation(-rig.position[bone] * self._model.scale).transposed() for bone in self._joints]
        self._gltf["skins"] = [{"joints": [self._bone_nodes[bone] for bone in self._joints],
                                "inverseBindMatrices": self._accessor(binds)}]

    def _add_part(self, part: Part, parent: int | None, origin: Vector) -> None:
        node = {"name": part.name}
        if origin.length:
            node["translation"] = self._properties(Transform(origin))["translation"]
        if part.hidden or part.extras:
            node["extras"] = {"hidden": True} if part.hidden else {}
            node["extras"].update(part.extras)
        if part.mesh:
            node["mesh"] = self._append("meshes", {"name": part.name, "primitives": [self._primitive(part.mesh)]})
            if part.mesh.vertices[0].weights:
                node["skin"] = 0
        index = self._add_node(node, parent)
        if part.child:
            self._add_part(part.child, index, Vector())

    def _primitive(self, mesh: Mesh) -> dict:
        corners = {}  # A vertex is stored once for each colour that meets at it.
        indices = [corners.setdefault((i, face.colour), len(corners)) for face in mesh.faces for i in face.corners]
        vertices = [mesh.vertices[i] for i, _ in corners]
        colours = np.rint(np.array([linear(colour, mesh.vertices[i].tint) for i, colour in corners]) * 65535)
        attributes = {"POSITION": self._accessor([v.position * self._model.scale for v in vertices], bounds=True),
                      "NORMAL": self._accessor([v.normal for v in vertices]),
                      "COLOR_0": self._accessor(colours, "uint16", normalized=True)}
        if vertices[0].uv:
            attributes["TEXCOORD_0"] = self._accessor([v.uv for v in vertices])
        if vertices[0].weights:
            joints, weights = np.zeros((2, len(vertices), 4))
            for row, vertex in enumerate(vertices):
                shares = [(self._joints.index(bone), share) for bone, share in vertex.weights.items() if share > 0]
                joints[row, :len(shares)], weights[row, :len(shares)] = zip(*shares)
            attributes.update(JOINTS_0=self._accessor(joints, "uint8"), WEIGHTS_0=self._accessor(weights))
        index_type = "uint16" if len(corners) <= 65536 else "uint32"
        return {"attributes": attributes, "indices": self._accessor(indices, index_type)}

    def _sample(self, clip: Clip) -> dict[tuple[str, str], np.ndarray]:
        count = max(2, round(clip.seconds * FRAMES_PER_SECOND))
        tracks = {}
        for frame in range(count + 1):
            for bone, transform in self._model.rig.solve(clip.at(frame / count)).items():
                for name, value in self._properties(transform).items():
                    track = tracks.setdefault((bone, name), [])
                    flipped = name == "rotation" and track and np.dot(track[-1], value) < 0
                    track.append(np.negative(value) if flipped else value)
        return {channel: np.array(track) for channel, track in tracks.items()}

    def _add_clips(self) -> None:
        """Every clip keys each channel that any clip moves, so that no clip inherits another's leftovers."""
        sampled = [self._sample(clip) for clip in self._model.clips]
        moving = [channel for channel, first in sampled[0].items()
                  if any(np.abs(tracks[channel] - first[0]).max() > KEY_TOLERANCE for tracks in sampled)]
        self._gltf["animations"] = []
        owned = {bone for clip in self._model.clips for bone in clip.bones}
        for clip, tracks in zip(self._model.clips, sampled):
            if self._model.packed:
                self._packing = self._append("bufferViews", {"buffer": 0, "byteOffset": len(self._data)})
            samplers, channels = [], []
            for bone, name in moving:
                if (bone not in clip.bones) if clip.bones else (bone in owned):
                    continue
                values = tracks[bone, name]
                keys = [0] + needed_keys(values, 0, len(values) - 1)
                times = np.array(keys) * clip.seconds / keys[-1]
                channels.append({"sampler": len(samplers), "target": {"node": self._bone_nodes[bone], "path": name}})
                samplers.append({"input": self._accessor(times, bounds=True), "output": self._accessor(values[keys])})
            if self._model.packed:
                view = self._gltf["bufferViews"][self._packing]
                view["byteLength"] = len(self._data) - view["byteOffset"]
                self._packing = None
            extras = {"loop": clip.loop}
            if clip.events:
                extras["events"] = [{"time": round(at * clip.seconds, 4), "name": name} for at, name in clip.events]
            self._append("animations", {"name": clip.name, "samplers": samplers, "channels": channels,
                                        "extras": extras})
