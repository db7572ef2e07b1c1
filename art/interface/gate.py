"""The two armoured doors. Drawn as one picture with the seam at x = 0, of which each sprite shows a half."""

from crest import crest
from svg import (AMBER, CYAN, ICE, INK, STEEL, box, circle, down, fill, halo, mirrored, moved, polar, polygon,
                 radial, save, stroke, within)

WIDTH, HEIGHT = 896, 1024


def plate(outline, top="#3c4e7e", bottom="#222d52"):
    return (moved(0, 7, stroke(outline, INK, 12, opacity=0.45)) + stroke(outline, INK, 8)
            + fill(outline, down(top, bottom))
            + within(outline, moved(0, 3, stroke(outline, STEEL.shine, 5, opacity=0.45))))


def bolts(*points):
    return "".join(fill(circle(9, x, y), INK) + fill(circle(6, x, y - 1), STEEL.light) for x, y in points)


def lit(outline):
    return stroke(outline, INK, 16) + halo(outline, CYAN, 14) + stroke(outline, CYAN, 6) + stroke(outline, ICE, 2)


def armour(sign):
    """The plates of the right door, below its middle or above."""
    def points(*corners):
        return [(x, sign * y) for x, y in corners]

    def shape(*corners):
        return polygon(*points(*corners))

    vents = "".join(shape((x, 320), (x + 16, 320), (x + 76, 260), (x + 60, 260)) for x in range(400, 580, 34))
    flank = shape((282, 530), (282, 394), (496, 180), (910, 180), (910, 370), (620, 370), (560, 430), (560, 530))
    return (plate(shape((84, 530), (84, 250), (200, 190), (300, 90), (420, 90), (480, 150), (250, 380), (250, 530)))
            + plate(flank, "#324270", "#1a2344")
            + plate(shape((582, 530), (582, 440), (630, 392), (910, 392), (910, 530)))
            + plate(shape((462, 90), (910, 90), (910, 146), (518, 146)), STEEL.body, STEEL.deep)
            + fill(vents, INK) + lit(shape((266, 530), (266, 387), (490, 163), (910, 163))[:-1])
            + bolts(*points((116, 280), (116, 350), (116, 420), (218, 364), (404, 122), (314, 410), (530, 410),
                            (660, 214), (760, 214), (860, 214), (660, 338), (760, 338), (860, 338))))


def door():
    edge = box(0, -530, 62, 1060)
    stripes = "".join(polygon((14, y), (50, y - 36), (50, y - 4), (14, y + 32)) for y in range(-540, 560, 64))
    ram = plate(box(200, -42, 720, 84), STEEL.shine, STEEL.body) + plate(
        "M500-46L520-66H910V66H520L500 46Z", STEEL.light, STEEL.deep) + lit("M556 0H640") + lit("M680 0H850")
    return (fill(box(0, -512, WIDTH, HEIGHT), "#0b1128") + armour(1) + armour(-1) + ram
            + plate(edge, "#161c34", "#161c34") + fill(stripes, AMBER))


def hub():
    teeth = "".join(plate(polygon(polar(226, a - 11), polar(268, a - 7), polar(268, a + 7), polar(226, a + 11)),
                          STEEL.light, STEEL.body) for a in range(30, 360, 60))
    return (fill(circle(262, 0, 8), INK, opacity=0.5) + teeth + plate(circle(244), "#8ea2cc", STEEL.deep)
            + fill(circle(208), radial("#1c58b8", (0.7, "#0e2260"), (1, INK))) + lit(circle(204))
            + bolts(*(polar(228, angle) for angle in range(15, 360, 30))) + moved(0, 14, crest(), scale=0.8))


def export():
    shade = fill(box(-WIDTH, -512, 2 * WIDTH, HEIGHT), radial((0.3, INK, 0), (1, INK, 0.55), r=0.62))
    picture = door() + mirrored(door()) + hub() + shade + stroke("M0-512V-104M0 136V512", INK, 5)
    save("gate_left", (WIDTH, HEIGHT), moved(WIDTH, HEIGHT / 2, picture))
    save("gate_right", (WIDTH, HEIGHT), moved(0, HEIGHT / 2, picture))
