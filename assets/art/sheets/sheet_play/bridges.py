"""Bridges, the arrows round the focused one, and the route that leads the runner to it."""

from kit import *
from kit.tracks import CELL, TILE

RESTING = Material("#c4b5ff", "#6f58e0", "#3d2d9e")


def arm(material, glow):
    deck = box(CELL - 3, 29, 7)
    planks = "".join(stroke(f"M{x} -5L{x} 5", material.light, 2.5, 0.75) for x in (-14, -7, 0, 7, 14))
    bolts = mirrored(fill(circle(3.6, 27, 0), material.dark) + fill(circle(2.2, 27, 0), material.light))
    return (
        (blurred(fill(box(CELL + 2, 36, 10), material.base), 6) if glow else "")
        + outlined(deck, linear(mix(material.base, material.light, 0.3), material.base, material.dark), 2.5)
        + fill(box(42, 17, 5), material.dark, 0.6)
        + planks
        + bolts
        + stroke(box(CELL - 5.5, 26.5, 6), material.light, 2.5)
    )


def axis(material, glow):
    hub = solid(circle(10), material, outline=2.5, depth=2) + fill(
        circle(4), WHITE if glow else material.light
    )
    return (haze(62, material.base, 0.75) if glow else "") + tube("M-26 0L26 0", material.light, 5, 2.5) + hub


def turning_arrows():
    """Two arrows that chase each other clockwise, clear of the arms' corners."""
    radius = 73
    head = place(outlined(rounded_polygon([(-10, -3), (10, -3), (0, 14)], 2), AMBER.light, 2), radius)
    tail = "".join(
        fill(circle(size, *polar(radius, angle)), AMBER.base)
        for size, angle in ((2.6, -59), (2, -67), (1.4, -74))
    )
    return glowing(around(tube(arc(radius, -50, -2), AMBER.base, 5, 2) + head, 2), AMBER.dark, 3) + around(
        tail, 2
    )


def route(line, end=""):
    """A ribbon of the runner's light. `line` runs past the tile's edges, so that tiles join."""
    bands = [(width, 0.025 + 0.5 / width**1.2) for width in range(24, 3, -1)]
    return "".join(stroke(line, MINT.base, *band) for band in bands) + stroke(line, MINT.light, 2, 0.9) + end


def pictures():
    for state, material, glow in (("off", RESTING, False), ("on", AMBER, True)):
        # The arms are placed one point right of and above their true places.
        yield f"bridge_{state}", document(112, 72, place(arm(material, glow), -1, 1))
        yield f"bridge_axis_{state}", document(128, 128, axis(material, glow))
    yield "eff_bridge_clockwise", document(184, 184, turning_arrows())
    yield "eff_bridge_anticlockwise", document(184, 184, place(turning_arrows(), scale=(-1, 1)))

    routes = {
        "linear": (2, route("M-40 0H40")),
        "half": (4, route("M0 0H40", fill(circle(4), MINT.light))),
        "curved": (4, route("M40 0H12Q0 0 0 -12V-40")),
    }
    for form, (directions, drawing) in routes.items():
        for direction in range(directions):
            yield f"route_{form}{direction}", document(TILE, TILE, place(drawing, turn=-90 * direction))
