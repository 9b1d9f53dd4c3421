"""The outfits, each laid over the runner. The two `ex` frames of one flash in turn to make it glint."""

from kit import *
from kit.runner import EYES_APART, EYES_Y, RUNNER_BODY, runner_body

SIZE = 160
LEATHER = Material("#e0a468", "#b06c35", "#6e3a1a")
FLAME = Material(AMBER.light, ORANGE.base, RED.base)
ASH = Material("#b9b4cf", "#7d7799", "#474263")
COLLAR = symmetric("M0 32Q22 32 34 20L39 28Q26 44 0 44")


def behind(drawing):
    """`drawing` as if it lay under the runner."""
    return masked(fill(box(SIZE, SIZE), WHITE) + silhouette(runner_body(), "#000000"), drawing)


def knight():
    plume = solid("M-4 -40C-14 -62 4 -76 26 -66C18 -64 17 -61 22 -56C13 -56 8 -50 5 -40Z", RED)
    helm = symmetric("M0 -44C26 -44 42 -26 42 0L40 22L29 14L29 -10Q16 -19 4 -13L3.5 7L0 10")
    rivets = mirrored(
        "".join(fill(circle(1.8, x, y), STEEL.dark) for x, y in ((35, 8), (35, -6), (27, -20), (14, -23)))
    )
    return (
        plume
        + solid(helm, STEEL, rivets)
        + solid(box(9, 28, 4, 0, -33), AMBER, outline=2, depth=2)
        + shine(-19, -33, 7)
    )


def miner():
    ribs = mirrored(stroke("M15 -46Q22 -32 22 -18", AMBER.dark, 2.5, 0.6))
    lamp = (
        solid(circle(12, 0, -33), IRON, outline=2.5)
        + haze(22, WHITE, 0.7, 0, -33)
        + fill(circle(8, 0, -33), radial(WHITE, CYAN.light))
    )
    pick = place(
        tube("M0 20V-22", LEATHER.base, 4.5, 2.5)
        + solid(symmetric("M0 -28Q12 -28 20 -14Q9 -20 0 -20"), STEEL, outline=2.5, depth=1),
        48,
        18,
        turn=22,
    )
    hat = solid(symmetric("M0 -50C22 -50 35 -38 36 -18L0 -18"), AMBER, ribs) + solid(
        box(88, 9, 4.5, 0, -17), AMBER, depth=2
    )
    return behind(pick) + hat + lamp


def superstar():
    quiff = (
        "M-35 -12C-42 -34 -28 -44 -18 -46C-12 -66 20 -68 36 -56C28 -55 27 -50 31 -44"
        "C39 -36 38 -22 35 -12C26 -26 10 -20 0 -26C-12 -18 -26 -26 -35 -12Z"
    )
    strands = stroke("M-22 -30C-16 -46 0 -58 22 -58M-4 -32Q6 -46 22 -47", PINK.light, 2.5, 0.8)
    lens = "M3 -12L32 -14C34 4 28 13 17 13C7 13 3 4 3 -12Z"
    glass = outlined(lens, linear(VIOLET.dark, PINK.base, AMBER.base), 2.5) + clipped(
        lens, stroke("M7 6L20 -14M16 6L29 -14", WHITE, 3, 0.55)
    )
    return (
        solid(quiff, tinted(PINK, VIOLET.base, 0.3), strands)
        + mirrored(glass)
        + tube("M-36 -13Q0 -10 36 -13", AMBER.base, 2.5, 1.8)
    )


def racer():
    helmet = symmetric("M0 -45C26 -45 43 -28 43 2C43 12 40 20 34 25L31 -4Q28 -16 0 -16")
    stripes = fill(box(16, 60, 0, 0, -30), WHITE) + fill(box(5, 60, 0, 0, -30), BLUE.dark)
    rim = ellipse(13, 13, EYES_APART, EYES_Y)
    goggle = (
        fill(rim, CYAN.base, 0.25) + tube(rim, AMBER.base, 3, 1.8) + tube("M29 -1L41 -1", IRON.base, 6, 1.8)
    )
    squares = (
        fill(box(7, 7, 0, 47.5 + 7 * x, -22 + 7 * y), INK) for x in range(4) for y in range(4) if (x + y) % 2
    )
    banner = "M46 -22Q57 -27 69 -21L66 -1Q55 -7 44 -2Z"
    flag = outlined(banner, WHITE, 2) + clipped(banner, *squares) + tube("M46 -24L39 28", STEEL.base, 2.5, 2)
    return behind(flag) + solid(helmet, RED, stripes) + mirrored(goggle) + shine(-22, -32, 7)


def captain():
    crown = solid(symmetric("M0 -56C18 -54 42 -50 43 -39C42 -32 34 -29 32 -22L0 -22"), SNOW)
    band = solid(box(66, 10, 3, 0, -25), NAVY, depth=2) + stroke("M-28 -24H28", AMBER.base, 2)
    peak = solid(symmetric("M0 -21L33 -21Q22 -12 0 -12"), IRON, outline=2.5, depth=1)
    wheel = around(tube("M0 0H10", AMBER.base, 2, 1), 8) + tube(circle(6), AMBER.base, 2.5, 1)
    moustache = solid_pair("M0 12C8 7 14 16 27 11C25 24 8 24 0 18Z", SNOW, outline=2, depth=2)
    return crown + band + peak + place(wheel, y=-41) + moustache


def snowy():
    zigzag = stroke(
        "M-40 -30L-32 -37L-24 -30L-16 -37L-8 -30L0 -37L8 -30L16 -37L24 -30L32 -37L40 -30", WHITE, 3
    )
    hat = solid(symmetric("M0 -53C20 -53 33 -40 35 -20L0 -20"), BLUE, place(zigzag, y=-3))
    cuff = solid(
        box(78, 13, 6, 0, -21),
        SNOW,
        *(stroke(f"M{x} -26V-16", SNOW.dark, 1.5) for x in range(-32, 33, 8)),
        depth=2,
    )
    stripes = [stroke(f"M{x} 20L{x * 1.3} 48", WHITE, 4) for x in (-24, -8, 8, 24)]
    tail = solid("M16 36L30 32L38 56L23 60Z", RED, stroke("M18 52L40 46", WHITE, 4), depth=2)
    return (
        hat
        + cuff
        + solid(moved(star(10, 12, 9, 2), 0, -58), SNOW, depth=3)
        + tail
        + solid(COLLAR, RED, *stripes, depth=2)
    )


def sheriff():
    crown = solid(
        symmetric("M0 -55C6 -55 8 -61 15 -60C23 -56 25 -40 26 -24L0 -24"),
        LEATHER,
        fill(box(60, 8, 0, 0, -31), RED.dark),
    )
    brim = solid(symmetric("M0 -26C26 -26 42 -25 55 -39C60 -18 30 -14 0 -14"), LEATHER, depth=2)
    dots = (fill(circle(1.8, x, y), WHITE) for x, y in ((-18, 36), (0, 45), (18, 36), (-8, 39), (8, 39)))
    scarf = solid(symmetric("M0 33Q22 32 33 22C32 38 14 45 0 55"), RED, *dots, depth=2)
    return crown + brim + solid(moved(star(5, 10.5, 5, 1), 0, -41), AMBER, outline=1.8, depth=1) + scarf


def wizard():
    cone = "M-28 -22C-20 -44 -12 -72 12 -74C24 -74 32 -66 36 -56C28 -62 20 -62 17 -57C18 -44 25 -34 28 -22Z"
    stars = (
        fill(moved(star(5, size, size * 0.45), x, y), AMBER.base)
        for size, x, y in ((6, -5, -46), (4, 5, -62), (4, 12, -39))
    )
    hat = solid(cone, VIOLET, *stars, fill(box(70, 7, 0, 0, -29), AMBER.base))
    brim = solid(symmetric("M0 -26C30 -26 50 -24 52 -15C36 -12 24 -16 0 -16"), VIOLET, depth=2)
    beard = solid(
        symmetric("M0 31Q13 30 16 18L29 20C30 34 22 42 16 42Q12 54 0 61"),
        SNOW,
        stroke("M0 38V51M-9 35L-7 44M9 35L7 44", SNOW.dark, 1.5),
    )
    return beard + hat + brim + solid(circle(5, 37, -53), AMBER, outline=2, depth=1.5)


def bunny():
    ear = "M10 -32C12 -56 30 -76 46 -73C56 -60 50 -32 34 -14Z"
    lining = mirrored(fill("M21 -34C23 -50 33 -63 42 -64C46 -54 42 -39 33 -27Z", PINK.base, 0.75))
    hood = symmetric("M0 -41C26 -41 42 -22 42 4C42 14 39 22 33 27C38 0 28 -18 0 -18")
    whiskers = mirrored(tube("M27 15L47 11M27 19L46 23", WHITE, 1.4, 1))
    nose = outlined(symmetric("M0 9Q8 9 0 16"), PINK.base, 1.6)
    teeth = mirrored(outlined(box(4.5, 9, 1.5, 2.8, 22), WHITE, 1.2))
    return solid_pair(ear, SNOW) + lining + solid(hood, SNOW) + whiskers + teeth + nose


def monarch():
    cape = behind(
        solid(
            symmetric("M0 0L36 2C48 18 54 34 56 48Q28 58 0 55"),
            RED,
            stroke("M-56 46Q0 62 56 46", AMBER.base, 6),
        )
    )
    tufts = (fill(ellipse(1.6, 3, x, y), INK) for x, y in ((-28, 32), (-15, 38), (15, 38), (28, 32)))
    points = ((-31, -52), (-16, -58), (0, -65), (16, -58), (31, -52))
    crown = symmetric("M0 -65L8 -44L16 -58L21 -41L31 -52L27 -21Q14 -18 0 -18")
    pearls = "".join(outlined(circle(3.4, *at), WHITE, 2) for at in points)
    jewels = place(ruby(), 0, -33, 0.32) + mirrored(outlined(circle(3, 17, -31), CYAN.base, 1.5))
    collar = solid(COLLAR, SNOW, *tufts, depth=2) + solid(circle(6, 0, 40), AMBER, outline=2, depth=2)
    return (
        cape + collar + solid(crown, AMBER, stroke("M-30 -24Q0 -20 30 -24", AMBER.dark, 2)) + pearls + jewels
    )


ROBOT_EYE = "M5 -4L26 -10Q28 6 16 7Q7 7 5 -4Z"


def robot():
    fins = solid_pair("M12 -28L44 -56L47 -32L34 -10Z", BLUE) + solid_pair(
        box(12, 26, 5, 41, 4), AMBER, depth=2
    )
    seams = stroke("M-40 12L-18 14L-12 38M40 12L18 14L12 38", STEEL.dark, 2)
    visor = outlined(symmetric("M0 -9L31 -17Q36 10 18 12L0 8"), SPACE_LIGHT, 1.5)
    vents = stroke("M-6 20V29M0 19V31M6 20V29", INK, 2.6)
    crest = solid(symmetric("M0 -52L7 -40L6 -22L0 -15"), RED, outline=2.5, depth=2)
    shell = solid(moved(RUNNER_BODY, 0, 0, 1.04), STEEL, seams, depth=4)
    return fins + shell + visor + mirrored(fill(ROBOT_EYE, CYAN.base)) + vents + crest + shine(-19, -26, 6)


def robot_eye_light():
    """The left eye's light. Its sprite lies 16.5 left of and 13 below the middle; the right is a mirror."""
    return place(glowing(fill(flipped(ROBOT_EYE), WHITE), CYAN.base, 4), 16.5, -13)


def phoenix_wings(feathers, droop=0):
    wing = "M30 -2C46 -4 58 -16 66 -36C74 -20 70 -8 64 -2L73 -3C70 10 62 16 55 18L63 21C54 32 42 33 30 28Z"
    inner = fill("M30 6C44 6 53 0 60 -12C60 4 52 12 46 14L50 19Q40 24 30 22Z", feathers.light, 0.85)
    tail = solid(symmetric("M0 30L20 30Q26 44 22 56L11 48Q9 60 0 67"), feathers)
    return behind(tail + mirrored(place(solid(wing, feathers, inner), turn=droop)))


def phoenix_mask(feathers):
    crest = symmetric("M0 -72C4 -60 13 -56 11 -44Q19 -47 22 -57C31 -42 26 -32 20 -26L0 -22")
    mask = symmetric("M0 -32C14 -32 28 -28 42 -30C41 -18 38 -10 31 -5Q26 -17 14 -15Q5 -13 0 0")
    heart = fill(symmetric("M0 -57C4 -48 9 -42 7 -32L0 -28"), feathers.light)
    beak = solid(symmetric("M0 3L7 8L0 18"), AMBER, outline=2, depth=1.5)
    return (
        solid(crest, feathers, heart) + solid(mask, feathers, depth=2) + beak + place(gem(CYAN), 0, -22, 0.26)
    )


def phoenix_flame():
    """Rises along the right flank, and then flies off up and to the right."""
    tongue_of_fire = "M-4 30C16 28 16 10 22 -2L24 6Q30 -10 28 -28C40 -4 34 26 -4 30Z"
    return glowing(fill(tongue_of_fire, linear(WHITE, AMBER.base, ORANGE.base)), ORANGE.base, 2.4)


# Each outfit that glints: how it is drawn, the colour of its glints, and where they are.
GLINTING = {
    "1": (knight, CYAN, (-22, -32), (36, 4)),
    "2": (miner, AMBER, (0, -33), (56, -6)),
    "3": (superstar, PINK, (-24, -7), (25, -7)),
    "4": (racer, CYAN, (-22, -9), (23, -32)),
    "5": (captain, AMBER, (0, -41), (26, -22)),
    "6": (snowy, CYAN, (-44, -4), (28, -52)),
    "7": (sheriff, AMBER, (-5, -46), (6, -38)),
    "8": (wizard, PINK, (37, -53), (-24, -50)),
    "9": (bunny, PINK, (-44, -62), (36, -30)),
    "10": (monarch, AMBER, (0, -64), (-27, -48)),
    "12a": (lambda: phoenix_wings(ASH, 24) + phoenix_mask(ASH), ORANGE, (-48, 20), (14, -50)),
}


def pictures():
    for key, (draw, light, *glints) in GLINTING.items():
        yield f"char_outfit{key}", document(SIZE, SIZE, draw())
        for index, at in enumerate(glints):
            yield f"char_outfit{key}_ex{index}", document(
                SIZE, SIZE, sparkle(15 - 3 * index, light.base, *at)
            )
    yield "char_outfit11", document(SIZE, SIZE, robot())
    yield "char_outfit11_ex0", document(64, 72, robot_eye_light())
    yield "char_outfit12b", document(SIZE, SIZE, phoenix_wings(FLAME))
    yield "char_outfit12b_ex0", document(80, 77, phoenix_flame())
    yield "char_outfit12b_ex1", document(SIZE, SIZE, phoenix_mask(FLAME))
