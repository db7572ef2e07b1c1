"""A small writer of binary glTF, which keeps vertex data compact enough for a phone download."""

import json
import struct
from pathlib import Path

import numpy as np

ASSETS = Path(__file__).resolve().parents[2] / "assets"

_COMPONENT_TYPES = {"int8": 5120, "uint8": 5121, "int16": 5122, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def y_up(points):
    """Blender's axes (Z up, facing -Y) to the game's (Y up, facing +Z)."""
    points = np.asarray(points, dtype=np.float32)
    return np.stack([points[..., 0], points[..., 2], -points[..., 1]], axis=-1)


def _bytes_of(values, dtype):
    return np.round(np.asarray(values) * np.iinfo(dtype).max).astype(dtype)


def _layout(rows):
    return {
        "componentType": _COMPONENT_TYPES[rows.dtype.name],
        "type": _ELEMENT_TYPES[rows.shape[1]],
        "count": len(rows),
    }


class Glb:
    def __init__(self):
        self.document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self._data = bytearray()

    def add(self, kind, entry):
        """Appends to one of the document's lists and returns the index."""
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def use_extension(self, name):
        used = self.document.setdefault("extensionsUsed", [])
        if name not in used:
            used.append(name)

    def view(self, data, **fields):
        self._data += b"\0" * (-len(self._data) % 4)
        view = {"buffer": 0, "byteOffset": len(self._data), "byteLength": len(data), **fields}
        self._data += data
        return self.add("bufferViews", view)

    def accessor(self, values, normalized=False, bounds=False, vertex=False):
        """Stores a numpy array, one element a row. Rows of vertex data are padded to four bytes."""
        rows = values.reshape(len(values), -1)
        entry = _layout(rows)
        if normalized:
            entry["normalized"] = True
        if bounds:
            entry.update(min=rows.min(axis=0).tolist(), max=rows.max(axis=0).tolist())
        fields = {}
        if vertex:
            rows = np.pad(rows, ((0, 0), (0, -rows.shape[1] * rows.itemsize % 4 // rows.itemsize)))
            fields["byteStride"] = rows.shape[1] * rows.itemsize
        entry["bufferView"] = self.view(np.ascontiguousarray(rows).tobytes(), **fields)
        return self.add("accessors", entry)

    def packed_accessors(self, arrays):
        """Stores many small arrays in one view, which halves their share of the JSON. Integers are normalised."""
        view, offset, indices = self.view(b"".join(rows.tobytes() for rows in arrays)), 0, []
        for rows in arrays:
            fields = {"normalized": True} if rows.dtype.kind != "f" else {}
            indices.append(self.add("accessors", {**_layout(rows), **fields, "bufferView": view, "byteOffset": offset}))
            offset += rows.nbytes
        return indices

    def node(self, name, parent=None, **fields):
        index = self.add("nodes", {"name": name, **fields})
        if parent is None:
            self.document["scenes"][0]["nodes"].append(index)
        else:
            self.document["nodes"][parent].setdefault("children", []).append(index)
        return index

    def primitive(self, material, triangles, positions, normals, colours, uvs=None, joints=None, weights=None):
        """One mesh primitive, in the game's axes. Colours are RGBA in 0..1; joints and weights four a vertex."""
        self.use_extension("KHR_mesh_quantization")
        self.document["extensionsRequired"] = ["KHR_mesh_quantization"]
        attributes = {
            "POSITION": self.accessor(np.asarray(positions, np.float32), bounds=True, vertex=True),
            "COLOR_0": self.accessor(_bytes_of(np.clip(colours, 0, 1), np.uint8), normalized=True, vertex=True),
        }
        if normals is not None:
            attributes["NORMAL"] = self.accessor(_bytes_of(normals, np.int8), normalized=True, vertex=True)
        if uvs is not None:
            attributes["TEXCOORD_0"] = self.accessor(np.asarray(uvs, np.float32), vertex=True)
        if joints is not None:
            shares = _bytes_of(weights, np.uint8).astype(int)
            shares[np.arange(len(shares)), shares.argmax(axis=1)] += 255 - shares.sum(axis=1)
            attributes["JOINTS_0"] = self.accessor(np.asarray(joints, np.uint8), vertex=True)
            attributes["WEIGHTS_0"] = self.accessor(shares.astype(np.uint8), normalized=True, vertex=True)
        indices = self.accessor(np.asarray(triangles, np.uint16).reshape(-1))
        return {"attributes": attributes, "indices": indices, "material": material}

    def skeleton(self, bones):
        """Adds the bones as nodes that rest unrotated, and returns their indices by name."""
        heads = {bone.name: y_up(bone.head) for bone in bones}
        nodes = {}
        for bone in bones:
            offset = heads[bone.name] - (heads[bone.parent] if bone.parent else 0)
            nodes[bone.name] = self.node(bone.name, nodes.get(bone.parent), translation=offset.tolist())
        return nodes

    def skin(self, bones):
        """Adds the skeleton and a skin over it, with the joints in the order of the bones."""
        joints = list(self.skeleton(bones).values())
        inverse_binds = np.tile(np.eye(4, dtype=np.float32), (len(bones), 1, 1))
        inverse_binds[:, 3, :3] = -y_up([bone.head for bone in bones])
        return self.add("skins", {"joints": joints, "inverseBindMatrices": self.accessor(inverse_binds)})

    def save(self, asset_path):
        self._data += b"\0" * (-len(self._data) % 4)
        self.document["buffers"] = [{"byteLength": len(self._data)}]
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._data), b"BIN\0") + self._data
        path = ASSETS / asset_path
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
