"""The soft light of arrivals, deaths, banishments and rewards. What the game tints is white."""

from kit import *
from kit.effects import flare, mote, rays, shockwave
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
        yield f"ani_spawn_a{kind}", 200, shockwave(100, material) + ghost
    yield "ani_spawn_p0", 28, mote(14, PURE, circle(4))
    for index, glint in enumerate(GLINTS):
        yield f"ani_spawn_p{index + 1}", 32, mote(16, PURE, glint)


def birth_and_death():
    yield "ani_born_a0", 260, rays(12, 130, MINT.light) + shockwave(96, MINT) + flare(100, MINT)
    yield "ani_born_p0", 64, mote(32, MINT, twinkle(17))
    yield "ani_born_p1", 64, streak(50, 7, MINT)
    yield "ani_born_p2", 44, sparkle(21, MINT.base)
    yield "ani_born_p3", 44, mote(22, AMBER)
    yield "ani_dead_a0", 200, shockwave(100, RED)
    yield "ani_dead_a1", 220, rays(9, 110, ORANGE.light, 5) + around(place(streak(34, 6, MINT), 84), 9, 20)
    yield "ani_dead_a2", 160, glowing(fill(star(9, 64, 32, 2), ORANGE.base), RED.base, 5) + fill(
        star(9, 44, 22, 2, -70), AMBER.light
    )
    yield "ani_dead_p0", 64, mote(32, MINT, star(5, 13, 6, 1))
    yield "ani_player_jump_b0", 40, mote(20, SNOW)
    yield "ani_player_fade_out", 112, glowing(silhouette(place(runner(), scale=0.72), WHITE), MINT.base, 5)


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
    yield "ptc_0", 64, haze(32, AMBER.base, 0.4) + fill(twinkle(13), AMBER.light)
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
