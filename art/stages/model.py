"""Collects polygons into layers, one draw call each, and writes them as a model."""

import numpy as np

from glb import Glb
from paint import rgba
from shapes import unit

# Cameras stay inside this cylinder, so a face that turns its back on all of it is left out.
CAMERA_REACH, CAMERA_CEILING = 18, 12

# Positions on a binary grid weld reliably and compress well.
POSITION_STEPS = 1024

MOST_TRIANGLES, MOST_LAYERS = 10_000, 5


def normal_of(points):
    points = np.asarray(points, dtype=float)
    return unit(np.cross(points, np.roll(points, -1, axis=0)).sum(axis=0))


def _can_be_seen(points):
    normal = normal_of(points)
    reach = CAMERA_REACH * np.hypot(normal[0], normal[2]) + CAMERA_CEILING * max(normal[1], 0)
    return reach > (points @ normal).min()


class Layer:
    """Polygons of one material, unlit unless said otherwise. `extras` are the renderer's material options."""

    def __init__(self, name, texture=None, blended=False, lit=False, two_sided=False, **extras):
        self.name, self.texture, self.extras = name, texture, extras
        self.blended, self.lit, self.two_sided = blended or extras.get("additive"), lit, two_sided
        self.corners = []

    def face(self, points, colours="ffffff", uvs=(0, 0)):
        """A convex polygon, anticlockwise from its front, with one colour or one for each corner."""
        points = np.asarray(points, dtype=float)
        if not self.two_sided and not _can_be_seen(points):
            return
        rows = np.zeros((len(points), 12))
        rows[:, :3] = np.round(points * POSITION_STEPS) / POSITION_STEPS
        rows[:, 3:7] = np.round(np.clip(rgba(colours), 0, 1) * 255) / 255
        rows[:, 7:9] = np.round(np.asarray(uvs) * 4096) / 4096
        rows[:, 9:] = normal_of(points) if self.lit else 0
        for second in range(1, len(points) - 1):
            triangle = rows[[0, second, second + 1]]
            if np.cross(triangle[1, :3] - triangle[0, :3], triangle[2, :3] - triangle[0, :3]).any():
                self.corners.extend(map(tuple, triangle))

    def sheet(self, points, colours="ffffff", uvs=(0, 0)):
        """A grid of quads, from arrays of rows x columns: rows go up and columns go right, seen from the front."""
        points = np.asarray(points)
        rows, columns = points.shape[:2]
        colours = np.broadcast_to(rgba(colours), (rows, columns, 4))
        uvs = np.broadcast_to(uvs, (rows, columns, 2))
        for row, column in np.ndindex(rows - 1, columns - 1):
            quad = ([row, row, row + 1, row + 1], [column, column + 1, column + 1, column])
            self.face(points[quad], colours[quad], uvs[quad])

    def band(self, rings, colours):
        """A smooth surface through rings, which go upwards or inwards, with a colour for each."""
        self.sheet([[*ring, ring[0]] for ring in rings], [[rgba(colour)] for colour in colours])

    def _material(self, glb):
        surface = {"metallicFactor": 0}
        material = {"name": self.name, "pbrMetallicRoughness": surface}
        if self.texture:
            image = glb.add("images", {"bufferView": glb.view(self.texture), "mimeType": "image/png"})
            surface["baseColorTexture"] = {"index": glb.add("textures", {"source": image})}
        if not self.lit:
            glb.use_extension("KHR_materials_unlit")
            material["extensions"] = {"KHR_materials_unlit": {}}
        options = {"alphaMode": self.blended and "BLEND", "doubleSided": self.two_sided, "extras": self.extras}
        return glb.add("materials", material | {key: value for key, value in options.items() if value})

    def primitive(self, glb):
        welded = {}
        indices = [welded.setdefault(corner, len(welded)) for corner in self.corners]
        positions, colours, uvs, normals = np.split(np.array(list(welded)), [3, 7, 9], axis=1)
        return glb.primitive(self._material(glb), indices, positions, normals if self.lit else None, colours,
                             uvs if self.texture else None)


def save(name, layers):
    triangles = sum(len(layer.corners) for layer in layers) // 3
    summary = f"{name}: {triangles} triangles in {len(layers)} layers"
    if triangles > MOST_TRIANGLES or len(layers) > MOST_LAYERS:
        raise SystemExit(f"{summary} is over a stage's share of the frame")
    glb = Glb()
    glb.node(name, mesh=glb.add("meshes", {"primitives": [layer.primitive(glb) for layer in layers]}))
    glb.save(f"stages/{name}.glb")
    print(summary)
