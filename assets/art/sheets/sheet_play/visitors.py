"""The saucer that delivers power-ups, and the ninja's trick."""

from kit import *
from kit.effects import afterimage, puffs
from kit.runner import runner_body

# By light sprite: its colour, and where it is placed on the saucer (the side lights on both sides).
SAUCER_LIGHTS = ((RED, 0, -48), (AMBER, 0, 25), (AMBER, 47, 10), (PINK, 40, -15))
BOARD_SCALE = 0.72


def saucer():
    pilot = solid(ellipse(14, 13, 0, -14), LIME, outline=2, depth=2) + place(eye(6.5), y=-16)
    dome = symmetric("M0 -39C18 -39 27 -25 27 -9Q16 0 0 0")
    glass = outlined(dome, linear(CYAN.base, NAVY.base), 2.5) + clipped(dome, pilot) + shine(-13, -27, 6, -45)
    hull = solid(ellipse(66, 27, 0, 5), STEEL, stroke(ellipse(70, 24, 0, -6), STEEL.dark, 2, 0.6), depth=4)
    lamps = (outlined(circle(4.5, x, y), material.dark, 2) for material, x, y in SAUCER_LIGHTS)
    return (
        solid(ellipse(30, 12, 0, 30), CYAN)
        + hull
        + solid(ellipse(35, 13, 0, -6), VIOLET, outline=2, depth=2)
        + tube("M0 -38V-46", STEEL.base, 2.5, 2)
        + glass
        + mirrored("".join(lamps))
    )


def beam():
    cone = symmetric("M0 -72L24 -72L58 66Q56 86 0 86")
    rings = (stroke(ellipse(30 + 9 * i, 6 + 2 * i, 0, -44 + 36 * i), WHITE, 2.5, 0.6) for i in range(4))
    light = linear((0, WHITE, 0.9), (0.35, CYAN.base, 0.55), (1, MINT.base, 0.25))
    return (
        blurred(fill(cone, light), 1.5)
        + "".join(rings)
        + sparkle(8, CYAN.base, -18, 4)
        + sparkle(6, CYAN.base, 24, 42)
    )


def ninja():
    ribbon = solid("M34 -20L56 -30L50 -18L58 -6Z", RED, depth=2)
    slit = outlined(box(58, 24, 12), MINT.base, 2) + glare(13, 1, 9, 0.6, BLUE.base)
    band = solid(symmetric("M0 -27Q20 -27 31 -22L35 -13Q20 -18 0 -18"), RED, outline=2, depth=2)
    return ribbon + runner_body(IRON) + slit + band


def decoy_log():
    bark = Material("#c98d5a", "#96592c", "#5a3016")
    grain = stroke("M-8 -12V4M7 -6V16M-3 10V22", bark.dark, 2)
    top = outlined(ellipse(16, 7, 0, -22), SAND.base, 2.5) + stroke(ellipse(8, 3, 0, -22), bark.base, 1.5)
    twig = tube("M14 0L25 -9", bark.base, 5, 2.5) + solid(
        "M25 -10Q24 -22 35 -24Q38 -12 25 -10Z", LIME, outline=2, depth=1
    )
    return twig + solid(box(32, 52, 8, 0, 2), bark, grain) + top


def smoke(step):
    """A puff that bursts, spreads and thins over steps 0 to 4."""
    size, spread = (13, 20, 19, 13, 7)[step], (14, 26, 36, 45, 52)[step]
    lumps = [(size * (0.8 + 0.2 * (i % 2)), *polar(spread, 45 * i + 9 * step)) for i in range(8)]
    heart = [(size * 1.3, 0, 0)] if step < 3 else []
    return place(puffs(lumps + heart, SNOW), opacity=min(1, 1.6 - 0.27 * step))


def pictures():
    yield "play_ufo", document(144, 116, saucer())
    for index, (material, _, _) in enumerate(SAUCER_LIGHTS):
        yield f"play_ufo_a{index}", document(
            32, 32, haze(16, material.base, 1), fill(circle(4.5), material.light)
        )
    yield "play_ufo_beam", document(128, 180, beam())
    for name, material in (("in", CYAN), ("out", VIOLET)):
        yield f"play_ufo_fade_{name}", document(164, 132, afterimage(saucer(), material))
    yield "play_ninja_a0", document(120, 120, haze(60, VIOLET.base, 0.9))
    yield "play_ninja_a1", document(96, 96, place(ninja(), scale=BOARD_SCALE))
    yield "play_ninja_c0", document(84, 72, decoy_log())
    for step in range(5):
        yield f"play_ninja_b{step}", document(124, 124, smoke(step))
