"""The moons that carry the levels' numbers: a kind for each planet, open and locked, by its picture number."""

from kit import *

RADIUS = 42
BALL = circle(RADIUS)


def ball(material, *markings, shape=BALL):
    return solid(shape, material, *markings, outline=3.5, depth=5) + shine(-20, -26, 8, opacity=0.6)


def sprout():
    leaf = solid("M0 -40C2 -58 16 -63 27 -60C26 -48 15 -40 0 -40Z", LIME, outline=3, depth=2)
    grass = "M-50 -50H50V-14Q40 -4 31 -15Q20 -3 10 -16Q0 -5 -10 -16Q-20 -3 -31 -15Q-40 -4 -50 -14Z"
    turf = place(fill(grass, BLUE.dark, 0.5), y=3) + fill(grass, "#62d65a")
    return leaf + place(leaf, 0, -10, (-0.75, 0.75)) + ball(Material("#a8f0ff", "#2fa8f0", "#1c50c4"), turf)


def ringed():
    ring = tube(ellipse(60, 17, 0, 6), AMBER.light, 5)
    bands = stroke("M-44 -18Q0 -4 44 -26M-44 24Q0 42 44 18", RED.dark, 8, 0.3)
    near = clipped(box(140, 40, 0, 0, 26), ring)
    return (
        place(ring, turn=-14) + ball(Material("#ffd9a0", "#ff8a50", "#b8386e"), bands) + place(near, turn=-14)
    )


def wheel():
    spokes = around(fill(rounded_polygon([(0, -12), (-11, -29), (11, -29)], 5), RED.dark, 0.8), 5)
    streaks = "".join(tube(f"M{x} {y}H-20", AMBER.base, 5, 2.5) for x, y in ((-56, -22), (-63, 0), (-56, 22)))
    hub = solid(circle(33), RED, spokes, stroke(circle(32), STEEL.light, 5))
    return streaks + solid(circle(45), IRON, outline=3.5) + hub


def keep():
    wall = symmetric("M0 -48L9 -48L9 -36L21 -36L21 -48L40 -48L40 4C40 28 20 42 0 47")
    mortar = stroke(
        "M-42 -20H42M-42 2H42M-42 24H42M-20 -20V2M20 -20V2M0 -36V-20M0 24V46M-30 2V24M30 2V24",
        NAVY.dark,
        2,
        0.35,
    )
    banner = outlined(symmetric("M0 -25L25 -25L25 14L0 31"), linear("#5a86f0", BLUE.dark), 2.5)
    return solid(wall, Material("#fff8fa", "#e0c8d0", "#7a68a8"), mortar, outline=3.5, depth=5) + banner


def jewel():
    corners = [polar(51, angle) for angle in range(-90, 270, 60)]
    table = regular(6, 33, 2)
    return (
        crystal(corners, ICE, 3.5) + fill(table, linear("#5cc4ff", "#3868dc")) + stroke(table, WHITE, 2, 0.7)
    )


def whirl():
    fin = outlined("M-20 -34C-10 -52 8 -57 26 -51C16 -47 14 -41 18 -32Z", PINK.base)
    curls = around(stroke("M4 -14C22 -18 34 -6 34 18", PINK.light, 4, 0.5), 4)
    return around(fin, 6) + ball(VIOLET, curls)


def horned():
    horn = "M30 -28C42 -30 48 -40 48 -52C62 -36 58 -12 38 -6Z"
    notches = neon(star(9, 37, 29), ORANGE.base, 3.5)
    return solid_pair(horn, IVORY, depth=2) + ball(Material("#a4b8c8", "#566888", "#262850"), notches)


def chip():
    pins = around("".join(outlined(box(8, 14, 2, x, -43), AMBER.base, 2.5) for x in (-22, 0, 22)), 4)
    frame = stroke(box(62, 62, 9), LIME.base, 2.5, 0.9)
    return pins + ball(Material("#4fe0a8", "#12a078", "#07505a"), frame, shape=box(80, 80, 15))


def lotus():
    petal = outlined(symmetric("M0 -56C8 -50 15 -44 14 -30L0 -30"), linear(AMBER.light, AMBER.dark))
    beads = around(fill(circle(2, 0, -32), AMBER.light), 16)
    return around(petal, 10) + ball(Material("#ff9cdc", "#dc38a8", "#74188c"), beads, shape=circle(39))


MOONS = {
    7: (sprout, MINT),
    3: (ringed, ORANGE),
    0: (wheel, RED),
    8: (keep, BLUE),
    6: (jewel, CYAN),
    9: (whirl, VIOLET),
    4: (horned, ORANGE),
    2: (chip, GREEN),
    5: (lotus, PINK),
}


def asleep(drawing):
    return greyed(drawing) + group(silhouette(drawing, NAVY.base), opacity=0.6)


def pictures():
    for picture, (draw, glow) in MOONS.items():
        aura = orb(69, (0.55, glow.base, 0.55), (0.78, glow.base, 0.16), (1, glow.base, 0))
        yield f"level_sate_f{picture}", document(140, 140, aura, draw())
        yield f"level_sate_s{picture}", document(140, 140, place(asleep(draw()), scale=0.88))
