"""The arrows and the diagram of the first three maps."""

from kit import *


def pointer():
    """Points right."""
    shape = rounded_polygon([(-42, -15), (4, -15), (4, -36), (48, 0), (4, 36), (4, 15), (-42, 15)], 7)
    return glowing(solid(shape, AMBER, outline=4), AMBER.base, 3)


def swoop():
    """Leads from the end of a text down to the right."""
    line = "M-38 -10C-12 -26 14 -14 24 12"
    head = place(outlined(rounded_polygon([(-17, 0), (17, 0), (0, 26)], 3), AMBER.base, 4), 23, 9, turn=-22)
    return stroke(line, INK, 19) + head + stroke(line, AMBER.base, 11)


def crossing(turned):
    """Four ends of track around a bridge, and the runner's way over it."""
    ends = mirrored(stroke("M38 -38H112M38 38H112", CYAN.base, 30) + stroke("M38 -38H112M38 38H112", "#101c5e", 22))
    arms = mirrored(solid(box(28, 78, 7, 38, 0), AMBER))
    bridge = tube("M-26 0H26", AMBER.light, 5, 2.5) + arms + solid(circle(10), AMBER, outline=2.5, depth=2)
    way = "M-108 -38H-52Q-38 -38 -38 -24V24Q-38 38 -52 38H-92" if turned else "M-108 -38H92"
    tip = rounded_polygon([(0, -15), (22, 0), (0, 15)], 3)
    head = place(outlined(tip, MINT.base), -90, 38, turn=180) if turned else place(outlined(tip, MINT.base), 90, -38)
    return ends + place(bridge, turn=0 if turned else 90) + tube(way, MINT.base, 8) + head


def turning_diagram():
    before, after = place(crossing(True), -180), place(crossing(False), 180)
    return well(660, 250, 36, 0.7) + before + place(again_sign(), scale=1.1) + after


def pictures():
    yield "tut_arrow0", document(120, 100, pointer())
    yield "tut_arrow1", document(100, 84, swoop())
    # Stands left-aligned beside its tip, so the diagram fills the right half of the canvas.
    yield "tut_desc0", document(2 * 670, 260, place(turning_diagram(), 335))
