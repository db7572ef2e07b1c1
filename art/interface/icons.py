"""Icons, drawn around the origin within 44 units. The plain ones are white, so that they can be tinted."""

from svg import GOLD, INK, WHITE, box, circle, down, fill, group, inked, mirrored, moved, polygon, save, star, stroke


def solid(outline):
    return inked(outline, WHITE)


def line(outline, width=12):
    return stroke(outline, INK, width + 8) + stroke(outline, WHITE, width)


def detail(outline, width=5):
    return stroke(outline, INK, width)


def turned(degrees, *drawing):
    return group(*drawing, transform=f"rotate({degrees})")


SWORD = turned(45, solid("M0-54L8-42V20H-8V-42Z"), line("M0 26V46", 8), line("M-15 23H15", 7))
CHEVRON = line("M-12-30L18 0L-12 30", 15)
CARD = solid(box(-22, -32, 44, 64))

PLAIN = {
    "lock": line("M-18-4V-18a18 18 0 0 1 36 0V-4", 9) + solid(box(-31, -6, 62, 46)) + fill(circle(8, 0, 11), INK)
    + detail("M0 14V27", 7),
    "pause": solid(box(-28, -32, 20, 64) + box(8, -32, 20, 64)),
    "play": solid("M-24-36L36 0L-24 36Z"),
    "next": CHEVRON,
    "back": mirrored(CHEVRON),
    "close": line("M-26-26L26 26M26-26L-26 26", 15),
    "tick": line("M-30 2L-10 24L31-24", 15),
    "home": solid("M0-38L41 2H29V36H9V12H-9V36H-29V2H-41Z"),
    "globe": solid(circle(39)) + detail("M0-39C-26-20-26 20 0 39C26 20 26-20 0-39M-36-13H36M-36 13H36", 4.5),
    "sparkle": moved(-8, 7, solid(star(4, 12, 35))) + moved(26, -25, solid(star(4, 6, 17))),
    "video": solid(box(-40, -31, 80, 62)) + fill("M-10-15L17 0L-10 15Z", INK)
    + fill("".join(box(x, y, 8, 9) for x in (-35, 27) for y in (-25, -11, 3, 17)), INK),
    "cloud": solid("M-22 27a19 19 0 0 1-4-37a25 25 0 0 1 48-3a20 20 0 0 1 0 40Z"),
    "swords": mirrored(SWORD) + SWORD,
    "collection": moved(-13, 2, turned(-16, CARD)) + moved(11, 0, turned(10, CARD, fill(star(4, 7, 18), INK))),
    "book": solid("M0-22Q-18-36-41-29V29Q-18 23 0 35Q18 23 41 29V-29Q18-36 0-22Z")
    + detail("M0-22V34M-31-13Q-20-15-10-9M-31 4Q-20 2-10 8M31-13Q20-15 10-9M31 4Q20 2 10 8", 4),
    "upgrade": solid("M0-40L34-10V8L0-20L-34 8V-10ZM0-8L34 22V40L0 12L-34 40V22Z"),
    "star": moved(0, 4, solid(star(5, 20, 42))),
    "clock": solid(circle(39)) + detail("M0-24V2L17 13", 8),
    "shield": solid("M0-40Q16-29 35-29C36 6 26 28 0 41C-26 28-36 6-35-29Q-16-29 0-40Z")
    + fill("M0-28Q12-21 25-20C25 5 18 20 0 30Z", INK, opacity=0.35),
    "retry": line("M27 14A30 30 0 1 1 17-24", 12) + solid("M38-38V-4H4Z"),
}


def shard():
    top, left, right, foot, front = (0, -48), (-25, -10), (25, -14), (0, 48), (5, -4)
    facets = (((top, left, front), "#d8fcff"), ((top, front, right), "#62e4ff"), ((left, foot, front), "#28b4f8"),
              ((front, foot, right), "#1660d8"))
    crystal = inked(polygon(top, right, foot, left), INK) + "".join(fill(polygon(*f), tone) for f, tone in facets)
    return turned(22, group(crystal, transform="scale(0.94)")) + moved(-15, -20, fill(star(4, 3, 15), WHITE))


def joker():
    return turned(10, inked(box(-28, -38, 56, 76), down(*GOLD[:3])),
                  fill(box(-22, -32, 44, 64), down("#a04cf8", "#481aa8")),
                  moved(0, 1, inked(star(5, 9, 20), GOLD.light, 2)))


def export():
    for name, drawing in (PLAIN | {"shard": shard(), "joker": joker()}).items():
        save(f"icon_{name}", (96, 96), drawing, centred=True)
