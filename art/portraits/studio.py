"""Takes pictures of fighters with the game's own renderer."""

import json
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def run(*command, **options):
    subprocess.run([str(word) for word in command], check=True, cwd=ROOT, **options)


def build_renderer():
    run("cmake", "--preset", "game", stdout=subprocess.DEVNULL)
    run("cmake", "--build", "--preset", "game", "--target", "pellumar-preview")


def picture(out, identifier, size, eye, target, fov, **pose):
    """Describes one fighter on transparency. `pose` holds a model's fields: clip, time, turn and position."""
    return {
        "out": str(out), "size": size, "transparent": True, "supersample": 3, "bloom": False,
        "sun": (0.25, 0.8, 0.6),
        "camera": {"eye": eye, "target": target, "fov": fov},
        "models": [{"path": f"fighters/models/{identifier}.glb", "shadow": False, **pose}],
    }


def shoot(pictures):
    lines = "".join(json.dumps(description) + "\n" for description in pictures)
    run(ROOT / "build/pellumar-preview", input=lines.encode(), stdout=subprocess.DEVNULL)


def draw_svg(svg, out):
    """The drawing may refer to pictures that lie beside `out`."""
    source = out.with_suffix(".svg")
    source.write_text(svg)
    run("rsvg-convert", "--output", out, source)


def publish(source, destination, colours):
    """Stores a picture with a small palette, which cel shading hardly shows."""
    destination = ROOT / destination
    destination.parent.mkdir(parents=True, exist_ok=True)
    run("pngquant", "--force", "--strip", "--speed=1", "--nofs", "--output", destination,
        colours, source)
