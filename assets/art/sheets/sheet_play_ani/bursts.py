"""The soft light of arrivals, deaths, banishments and rewards. What the game tints is white."""

from kit import *
from kit.effects import afterimage, flare, glimmer, mote, rays, shockwave
from kit.monsters import MONSTERS
from kit.runner import runner

PURE = Material(WHITE, WHITE, WHITE)
GLINTS = (twinkle(11), star(5, 10, 4.5, 1), circle(5), star(8, 11, 3))


def streak(length, width, material):
    """A dash of light that flies right."""
    half = length / 2
    shape = f"M{-half} 0L{half - width} {-width / 2}Q{half + width / 2} 0 {half - width} {width / 2}Z"
    return glowing(fill(shape, material.light), material.base, 2)


def spawning():
    for kind, (draw, material) in MONSTERS.items():
        ghost = place(glowing(silhouette(draw(0), material.base), material.light), scale=1.25, opacity=0.7)
        yield f"ani_spawn_a{kind}", 200, 2 * shockwave(100, material) + ghost
    yield "ani_spawn_p0", 32, mote(16, PURE, twinkle(10, 0.2))
    for index, glint in enumerate(GLINTS):
        yield f"ani_spawn_p{index + 1}", 32, mote(16, PURE, glint)


def birth_and_death():
    yield "ani_born_a0", 260, rays(12, 130, MINT.light) + shockwave(96, MINT) + flare(100, MINT)
    yield "ani_born_p0", 64, glimmer(32, MINT, twinkle(17))
    yield "ani_born_p1", 64, streak(50, 7, MINT)
    yield "ani_born_p2", 44, sparkle(21, MINT.base)
    yield "ani_born_p3", 44, mote(22, AMBER)
    # The blast fades as it grows from nothing, so it must be large to get past the runner while it is bright.
    yield "ani_dead_a0", 320, 2 * shockwave(160, RED)
    yield "ani_dead_a1", 400, rays(9, 200, AMBER.light, 5) + around(place(streak(60, 12, MINT), 160), 9, 20)
    yield "ani_dead_a2", 340, glowing(fill(star(9, 150, 84, 3), ORANGE.base), RED.base, 7) + fill(
        star(9, 112, 60, 3, -70), AMBER.light
    )
    yield "ani_dead_p0", 64, glimmer(32, MINT, star(5, 11, 5, 1))
    yield "ani_player_jump_b0", 40, mote(20, SNOW)
    yield "ani_player_fade_out", 112, afterimage(place(runner(), scale=0.72), MINT)


def banishing():
    """Each white piece carries a tinted one, which is translucent so that a white core remains."""
    yield "ani_banish_a0", 240, flare(120, PURE)
    yield "ani_banish_b0", 240, orb(120, (0.1, WHITE, 0), (0.35, WHITE, 0.55), (1, WHITE, 0))
    yield "ani_banish_a1", 240, shockwave(120, PURE)
    yield "ani_banish_p0", 20, fill(twinkle(9, 0.2), WHITE)
    yield "ani_banish_q0", 28, haze(14, WHITE, 0.6)
    yield "ani_banish_p1", 56, streak(42, 6, PURE)
    yield "ani_banish_q1", 64, blurred(fill(ellipse(23, 6), WHITE, 0.55), 3)


def rewards():
    # Forty of these burst over the runner's face several times a second.
    yield "ptc_0", 64, glimmer(14, AMBER, twinkle(7))
    for index, glint in enumerate(GLINTS):
        yield f"ani_firework_{index}", 32, mote(16, PURE, glint)
    for index, material in enumerate((AMBER, CYAN, PINK)):
        yield f"ani_star_p{index}", 64, haze(32, material.base) + place(
            prize_star(material), scale=0.7 - 0.1 * index
        )
    yield "ani_absorb_p0", 72, flare(36, AMBER)
    yield "ani_absorb_a0", 110, place(
        blurred(rays(1, 96, AMBER.base, 26, 90) + rays(1, 104, AMBER.light, 10, 90), 2), y=-50
    )
    yield "ani_absorb_b0", 140, haze(70, AMBER.base, 0.8) + place(rays(10, 70, AMBER.light), opacity=0.5)


def pictures():
    for family in (spawning, birth_and_death, banishing, rewards):
        for name, size, drawing in family():
            yield name, document(size, size, drawing)
