"""The nine monsters. Each faces down, has the stages 0 to 2, and fits a picture of `MONSTER_SIZE` squared.

Eyes, lenses and lamps stay in the same place in every stage, because the stages share their overlays.
"""

from .emblems import crystal
from .faces import eye, fang, glare, mouth, tongue
from .lighting import haze, outlined, shine, solid, solid_pair, sparkle, tube
from .palette import (
    AMBER,
    CYAN,
    DUSK,
    ICE,
    INK,
    IRON,
    IVORY,
    LIME,
    ORANGE,
    PINK,
    RED,
    SAND,
    STEEL,
    VIOLET,
    WHITE,
)
from .palette import Material, tinted
from .shapes import box, circle, ellipse, moved, polar, polygon, regular, rounded_polygon, star, symmetric
from .svg import around, clipped, fill, linear, mirrored, place, radial, stroke

MONSTER_SIZE = 120
STAGES = range(3)
TURNER_LAMP_Y = -36
CHARGER_EYES_Y = -4
CHARGER_NOSE_Y = 23


def _iris(stage):
    return (INK, AMBER.base, RED.base)[stage]


def _anger(stage):
    return (0.35, 0.7, 1)[stage]


def _snarl(y, width, height, teeth):
    """A wide mouth whose top is at `y`, full of pointed teeth."""
    half = f"M0 2Q{width / 2} 2 {width} -2C{width} {height * 0.7} {width / 2} {height} 0 {height}"
    shape = moved(symmetric(half), 0, y)
    step = 2 * width / teeth
    row = "".join(fang(-width + step * (i + 0.5), y - 1, height * 0.62, step * 0.6) for i in range(teeth))
    return mouth(shape, tongue(y + height + 1, width * 0.5), row)


def walker_eyes(closed=0, iris=AMBER.base):
    return glare(13.5, -2, 10.5, 0.65, iris, RED.base, closed)


def walker(stage):
    """A stomping imp."""
    horn = (
        "M11 -27C13 -35 18 -40 24 -42C28 -35 28 -28 25 -20Z",
        "M12 -27C24 -31 28 -38 27 -49C41 -41 41 -23 28 -14Z",
        "M13 -27C30 -29 37 -39 32 -55C56 -45 53 -17 29 -9Z",
    )[stage]
    skin = tinted(RED, RED.dark, 0.45)
    drawing = solid_pair(horn, (IVORY, IVORY, AMBER)[stage])
    if stage == 2:
        drawing += solid(symmetric("M0 -52L6 -38L15 -44L15 -24L0 -24"), ORANGE, depth=2)
    drawing += solid_pair(box(22, 17, 8, 17, 34), skin)
    if stage:
        drawing += mirrored("".join(fang(x, 39, 4 + 3 * stage, 2.6) for x in (11, 17, 23)))
    if stage == 2:
        drawing += mirrored(place(outlined(star(7, 16, 8), IVORY.base, 2), 41, 14))
    drawing += solid_pair(circle(6.5 + 2 * stage, 34 + 3.5 * stage, 14), skin)
    drawing += solid(circle(32 + stage), RED, depth=4) + shine(-15, -23, 6)
    jaw = (
        stroke("M-10 20Q0 15 10 20", INK, 3) + mirrored(fang(7, 19, -6, 2.4)),
        _snarl(15, 14, 11, 4),
        _snarl(13, 20, 16, 5),
    )[stage]
    return drawing + jaw + walker_eyes(iris=_iris(stage))


def lurker(stage):
    """A bat that fades into the dark."""
    wing = (
        "M16 -12C26 -24 38 -27 48 -22C50 -10 48 2 44 10Q38 2 32 13Q25 7 17 19Z",
        "M16 -12C24 -24 34 -32 46 -38C54 -22 56 -2 52 16Q44 5 38 21Q28 10 17 24Z",
        "M15 -12C24 -22 32 -34 35 -52C54 -38 59 -6 54 28Q48 14 42 36Q34 18 27 39Q23 26 13 24Z",
    )[stage]
    ribs = (
        "M44 -20L43 6M44 -20L32 9",
        "M45 -33L50 11M45 -33L38 16",
        "M37 -44Q51 -12 53 20M37 -44Q43 -8 42 28M37 -44Q35 -4 28 30",
    )[stage]
    membrane = tinted(DUSK, (DUSK.dark, VIOLET.dark, PINK.dark)[stage], 0.55)
    ear = 36 + 5 * stage
    body = symmetric(f"M0 -22L8 -22L19 {-ear}C25 -26 26 -14 26 -2C26 18 12 24 0 {36 + 7 * stage}")
    light = (AMBER, AMBER, RED)[stage]
    slit = f"M4 3L21 {-5 - 2 * stage}C22 6 13 11 4 3Z"
    stare = haze(15, light.base, 0.8, 13, 1) + outlined(slit, linear(light.light, light.base), 1.8)
    drawing = solid_pair(wing, membrane) + mirrored(stroke(ribs, DUSK.light, 2, 0.6))
    drawing += solid(body, DUSK, mirrored(fill(f"M13 -21L18.5 {8 - ear}L21 -17Z", PINK.base, 0.7))) + shine(
        -12, -14, 5
    )
    drawing += mirrored(stare + fill(ellipse(1.5, 3.4, 13, 2), INK))
    if stage == 2:
        drawing += haze(11, RED.base, 0.8, 0, -11) + outlined(symmetric("M0 -18Q7 -11 0 -4"), RED.light, 1.6)
        return drawing + _snarl(14, 12, 12, 4)
    return drawing + mirrored(fang(5.5, 17, 5 + 4 * stage, 2.5)) + stroke("M-10 15Q0 20 10 15", INK, 2.5)


def _barrel(x, length, width):
    muzzle = solid(box(width + 4, 7, 3, x, length), RED, outline=2.5, depth=1.5)
    return solid(box(width, length, 2, x, length / 2), STEEL, outline=2.5, depth=2) + muzzle


def laser(stage):
    """A drone built around one lens; it fires through both ends."""
    drawing = ""
    if stage:
        fin = (
            "M26 -13L45 -24L49 0L45 24L26 13Z",
            "M24 -15L39 -26L42 -48L56 -12L49 0L56 12L45 40L39 24L24 15Z",
        )[stage - 1]
        drawing += solid_pair(fin, STEEL) + mirrored(stroke("M42 -11L42 11", RED.base, 3.5))
    if stage == 2:
        drawing += _barrel(-19, 40, 8) + _barrel(19, 40, 8)
    drawing += _barrel(0, 42 + 4 * stage, 12 + stage)
    drawing += crystal([(0, -48 - 3 * stage), (8, -39), (0, -24), (-8, -39)], RED, 2.5, centre=(0, -39))
    drawing += crystal([polar(36, 60 * i) for i in range(6)], VIOLET, rounding=4)
    drawing += fill(regular(6, 27, 3, 0), linear(VIOLET.base, VIOLET.dark))
    lens = radial(WHITE, RED.light, RED.base, RED.dark)
    drawing += outlined(circle(18), linear(STEEL.light, STEEL.dark), 2) + fill(circle(15), INK)
    drawing += fill(circle(11), lens) + fill(ellipse(4 - stage, 4 + 1.5 * stage), INK) + shine(-6, -4, 3.5)
    visor = symmetric(f"M0 {-12 + 3 * stage}L21 {-15 - stage}L15 -25L0 -25")
    return drawing + solid(visor, tinted(VIOLET, INK, 0.15 * stage), outline=2, depth=2)


def fast(stage):
    """A dart with swept wings."""
    drawing = ""
    if stage == 2:
        drawing += solid_pair("M10 24L50 8L54 -22L38 -2L16 -4Z", AMBER)
    if stage:
        drawing += solid_pair(f"M8 -20L{15 + 2 * stage} {-42 - 6 * stage}L26 -22Z", AMBER, depth=2)
    drawing += solid(box(17, 16, 4, 0, -28), STEEL, outline=2.5, depth=2)
    tip_x, tip_y = 37 + 5 * stage, -32 - 7 * stage
    body = symmetric(f"M0 -24Q18 -22 {tip_x} {tip_y}C{tip_x - 4} -6 18 24 0 {44 + 5 * stage}")
    trim = mirrored(stroke(f"M{tip_x - 20} {tip_y - 2}L{tip_x + 2} {tip_y + 22}", WHITE, 4, 0.85))
    drawing += solid(body, PINK, trim, fill(polygon((0, 28), (14, 24), (0, 60), (-14, 24)), AMBER.base))
    jaw = _snarl(11, 8 + 2 * stage, 8 + 2 * stage, 2 + stage) if stage else stroke("M-6 15Q2 19 8 12", INK, 3)
    return drawing + jaw + glare(11, -5, 8.8, _anger(stage) + 0.1, _iris(stage))


def turner(stage):
    """A one-eyed cog that turns bridges, with a lamp on top."""
    tooth = (
        rounded_polygon([(26, -10), (43, -7), (43, 7), (26, 10)], 3),
        rounded_polygon([(26, -11), (41, -8), (50, 0), (41, 8), (26, 11)], 2),
        "M26 -13Q46 -12 54 9Q43 3 38 11L26 11Z",
    )[stage]
    metal = (tinted(ORANGE, ORANGE.dark, 0.5), tinted(ORANGE, RED.dark, 0.45), STEEL)[stage]
    drawing = around(solid(tooth, metal, depth=2), (8, 8, 10)[stage], 22.5 if stage < 2 else 0)
    rivets = around(fill(circle(1.8, 27.5, 0), ORANGE.light), 8, 22.5)
    drawing += solid(circle(33), ORANGE, stroke(circle(27.5), ORANGE.dark, 6, 0.45), rivets)
    drawing += solid(circle(7, 0, TURNER_LAMP_Y), (AMBER, AMBER, RED)[stage], outline=2.5, depth=2)
    drawing += (
        _snarl(16, 9 + 3 * stage, 8 + 2 * stage, 3 + stage) if stage else stroke("M-7 21Q0 24 7 20", INK, 3)
    )
    brow = f"M-18 {-15 - stage}L0 {-14 + 3.5 * stage}L18 {-15 - stage}"
    ball = place(eye(14.5, (CYAN.base, AMBER.base, RED.base)[stage], (0, 0.2), 0.56), y=-4)
    return drawing + clipped(brow + "L18 20L-18 20Z", ball) + stroke(brow, INK, 4.5) + shine(-21, -17, 4, -50)


def freezer(stage):
    """A snowflake with a cold stare."""
    reach = 48 + 4 * stage
    frost = tinted(ICE, CYAN.dark, 0.15 * stage)
    drawing = ""
    if stage:
        shard = 34 + 8 * stage
        drawing += around(
            crystal([(0, -shard), (6, -27), (0, -10), (-6, -27)], CYAN, 2.5, 1, (0, -27)), 6, 30
        )
    if stage < 2:
        arm = tube(f"M0 -20V{4 - reach}M-9 {8 - reach}L0 {16 - reach}L9 {8 - reach}", frost.base, 5.5, 2.5)
        arm += stroke(f"M0 -20V{5 - reach}", WHITE, 2)
    else:
        arm = mirrored(outlined(polygon((0, -27), (16, 6 - reach), (0, -40)), ICE.light, 2.5))
        arm += crystal([(0, -reach), (7, -34), (0, 0), (-7, -34)], frost, 2.5, 1, (0, -34))
    drawing += around(arm, 6) + solid(regular(6, 31, 9), ICE, depth=4) + sparkle(6, WHITE, -11, -20)
    jaw = (
        _snarl(11, 8 + 2.5 * stage, 8 + 2 * stage, 3 + stage)
        if stage
        else stroke("M-8 16L-4 13L0 16L4 13L8 16", INK, 2.5)
    )
    return drawing + jaw + glare(11, -3, 8.6, _anger(stage), (CYAN.dark, CYAN.base, VIOLET.base)[stage])


def charger_eyes():
    return glare(13, CHARGER_EYES_Y, 9, 0.8, RED.base)


def charger(stage):
    """A bull with its horns lowered."""
    horn = (
        "M24 -24C50 -27 55 0 42 20C43 2 39 -8 25 -8Z",
        "M24 -27C57 -33 62 6 42 35C47 8 42 -8 25 -8Z",
        "M22 -31C64 -42 64 14 43 52C49 14 44 -8 25 -8Z",
    )[stage]
    hide = Material("#c99468", "#96603c", "#5e3522")
    ridges = stroke("M35 -34L31 -6M46 -28L37 -4", IVORY.dark, 1.8)
    point = fill(polygon((30, 0), (60, -12 + 6 * stage), (60, 60), (30, 60)), (hide, AMBER, RED)[stage].base)
    drawing = solid_pair("M14 -28C17 -41 28 -46 34 -43C35 -34 29 -25 22 -21Z", hide, depth=2)
    drawing += mirrored(solid(horn, IVORY, ridges, point, depth=2))
    if stage == 2:
        drawing += solid(symmetric("M0 -55L7 -39L19 -49L20 -26L0 -26"), STEEL, depth=2)
    drawing += solid(symmetric("M0 -33C20 -33 30 -24 30 -6C30 10 24 28 0 28"), SAND, depth=4)
    if stage:
        plate = symmetric(f"M0 -36C16 -36 27 -31 30 -19L10 -17L0 {-10 + 2 * stage}")
        drawing += solid(
            plate,
            (STEEL, IRON)[stage - 1],
            mirrored(fill(circle(2, 17, -25), AMBER.base)),
            outline=2.5,
            depth=2,
        )
    else:
        drawing += solid(
            symmetric("M0 -41C8 -41 14 -36 15 -25L8 -27L5 -20L0 -25"), hide, outline=2.5, depth=2
        )
    if stage:
        drawing += tube(circle(7 + stage, 0, 36), AMBER.base, 3.5, 2)
    snout = tinted(SAND, PINK.base, 0.28)
    drawing += solid(box(40, 23, 11, 0, CHARGER_NOSE_Y - 1), snout, outline=2.5)
    drawing += mirrored(place(fill(ellipse(3.2, 4.8), INK), 9, CHARGER_NOSE_Y - 1, turn=25))
    if stage == 2:
        drawing += mirrored(fang(19, 27, -15, 3.2))
    return drawing + charger_eyes()


def rocket(length, width):
    """Pointing down, centred on the origin."""
    half, side = length / 2, width / 2
    fins = symmetric(f"M0 {-half + 3}L{side + 3} {-half - 2}L{side + 3} {-half + 8}L0 {-half + 20}")
    hull = symmetric(
        f"M0 {-half}L{side - 2} {-half}L{side} {-half + 5}L{side} {half - 15}Q{side} {half - 6} 0 {half}"
    )
    nose = fill(box(width, 17, 0, 0, half - 8), RED.base) + stroke(
        f"M{-side} {half - 16}L{side} {half - 16}", INK, 1.8
    )
    return outlined(fins, RED.base, 2.5) + solid(hull, IVORY, nose, outline=2.5, depth=2)


def launcher(stage):
    """A robot that carries rockets."""
    drawing = ""
    if stage == 2:
        drawing += mirrored(place(rocket(40, 13), 23, -35, turn=200) + place(rocket(44, 11), 48, -4))
    if stage:
        drawing += place(rocket(40, 14), 0, -31 - 2 * stage, turn=180)
    else:
        drawing += tube("M0 -24L0 -36", STEEL.base, 3, 2) + solid(
            circle(5, 0, -39), RED, outline=2.5, depth=1.5
        )
    drawing += mirrored(place(rocket(48 + 9 * stage, 14 + stage), 37, 5 + 4 * stage))
    armour = tinted(STEEL, IRON.dark, 0.22 * stage)
    drawing += solid(box(58, 54, 12), armour, mirrored(fill(circle(1.8, 22, -20), armour.dark)), depth=4)
    light = (CYAN, AMBER, RED)[stage]
    lamp = outlined(f"M5 {-7 + 2 * stage}L19 -11L19 -3Q19 1 15 1L5 1Z", linear(WHITE, light.base), 0.5)
    drawing += outlined(symmetric(f"M0 {-13 + stage}L23 -16L23 1Q23 5 19 5L0 5"), INK, 1)
    drawing += mirrored(haze(13, light.base, 0.8, 12, -4) + lamp)
    grille = box(24 + 7 * stage, 9 + stage, 3, 0, 16)
    bars = "M-20 12L-15 21L-10 12L-5 21L0 12L5 21L10 12L15 21L20 12" if stage else "M-6 10V22M0 10V22M6 10V22"
    return (
        drawing
        + outlined(grille, WHITE, 2)
        + clipped(grille, stroke(bars, INK, 1.8))
        + shine(-12, -22, 5, -8)
    )


def hopper(stage):
    """A frog that leaps across the board."""
    limb = tinted(LIME, LIME.dark, 0.5)
    reach = 3 * stage
    foot = "M22 20L38 20L49 30L40 32L42 42L33 37L28 45Z"
    drawing = ""
    if stage == 2:
        drawing += solid_pair("M32 -8L44 -38L47 -18L56 -22L48 6Z", VIOLET, depth=2)
    if stage:
        drawing += solid_pair(
            f"M11 -32Q22 -38 {24 + reach} {-44 - 5 * stage}Q35 -34 29 -22Z",
            (ORANGE, VIOLET)[stage - 1],
            depth=2,
        )
    drawing += solid_pair(moved(foot, reach, reach), limb, depth=2)
    drawing += solid_pair(moved("M22 4C28 -16 45 -18 45 0C45 14 36 26 24 26Z", reach, 0), limb)
    body = symmetric("M0 -22C4 -22 4 -36 17 -36C29 -36 33 -24 30 -13C42 10 30 33 0 33")
    spots = mirrored(
        fill(circle(3, 28, -3) + circle(2, 22, -1), (LIME.dark, ORANGE.dark, VIOLET.dark)[stage], 0.7)
    )
    drawing += solid(body, LIME, fill(ellipse(24, 15, 0, 29), LIME.light, 0.8), spots, depth=4)
    drawing += mirrored(fill(ellipse(1.3, 1.8, 4, -2), INK))
    if stage:
        drawing += _snarl(6, 16 + 4 * stage, 10 + 5 * stage, 4 + stage)
    else:
        drawing += outlined(box(10, 15, 5, 7, 17), RED.base, 2) + stroke("M-21 6Q0 19 21 6", INK, 3.2)
    return drawing + glare(16, -19, 10, _anger(stage), _iris(stage))


# By monster kind: how it is drawn, and its colour.
MONSTERS = {
    0: (walker, RED),
    1: (lurker, DUSK),
    2: (laser, VIOLET),
    4: (fast, PINK),
    6: (turner, ORANGE),
    10: (freezer, ICE),
    13: (charger, SAND),
    14: (launcher, STEEL),
    15: (hopper, LIME),
}
