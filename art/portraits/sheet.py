"""docs/cast.png: the whole cast on one labelled sheet."""

from itertools import groupby

from cards import tone
from cast import CAST
from studio import draw_svg, picture, publish, shoot

_COLUMNS = 9
_STEP, _ROW, _MARGIN = 300, 440, 40
# Wider than a step, since wings reach over their neighbours.
_FIGURE = (460, 400)


def _figure(scratch, identifier, model):
    clip = "Idle Selection@monster" if model.monster else "Idle Selection"
    return picture(scratch / f"figure_{identifier}.png", identifier, _FIGURE, (0, 2.6, 14), (0, 2.5, 0), 22, clip=clip,
                   turn=14)


def _text(x, y, size, colour, words, anchor="start"):
    return f'<text x="{x}" y="{y}" font-size="{size}" fill="{colour}" text-anchor="{anchor}">{words}</text>'


def _panel(place, members):
    """One character's forms side by side, from the given place in the grid."""
    row, column = divmod(place, _COLUMNS)
    width, model = len(members) * _STEP, members[0][1]
    yield f'<g transform="translate({_MARGIN + column * _STEP},{_MARGIN + row * _ROW})">'
    yield f'<path d="M36,6 H{width - 6} V{_ROW - 36} l-30,30 H6 V36z" fill="#34447a"/>'
    yield f'<path d="M6,{_ROW - 52} H{width - 6} v16 l-30,30 H6z" fill="{tone(model.aura, 0.8, 0.4)}"/>'
    yield _text(20, _ROW - 18, 30, "white", model.name.upper())
    for index, (identifier, _) in reversed(list(enumerate(members))):
        middle = width / 2 + (index - (len(members) - 1) / 2) * _STEP * 0.92
        yield f'<ellipse cx="{middle}" cy="{_ROW - 70}" rx="85" ry="13" fill="#202c56"/>'
        yield (f'<image href="figure_{identifier}.png" x="{middle - _FIGURE[0] / 2}" y="-6" '
               f'width="{_FIGURE[0]}" height="{_FIGURE[1]}"/>')
        yield _text(middle + 10, _ROW - 20, 24, tone(model.aura, 0.3, 1), identifier)
    yield "</g>"


def export(scratch):
    shoot(_figure(scratch, *member) for member in CAST.items())
    width, height = _COLUMNS * _STEP + 2 * _MARGIN, -(-len(CAST) // _COLUMNS) * _ROW + 2 * _MARGIN
    parts, place = [f'<rect width="{width}" height="{height}" fill="#0c1128"/>'], 0
    for _, group in groupby(CAST.items(), key=lambda member: member[1].name):
        members = list(group)
        parts += _panel(place, members)
        place += len(members)
    parts.append(
        _text(width - _MARGIN - 1.5 * _STEP, height - _MARGIN - _ROW / 2 + 40, 120, "#5fe0ff", "PELLUMAR", "middle"))
    draw_svg(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="Play" '
             f'font-weight="bold">{"".join(parts)}</svg>', scratch / "cast.png")
    publish(scratch / "cast.png", "docs/cast.png", 256)
