"""A run, from the saucer's arrival to the ruby wheel."""

from _gestures import blip, chord, coins, run, sparkle, warble
from synth.drums import cymbal, thud, whoosh, woodblock
from synth.instruments import bell, brass, lead, marimba
from synth.mixing import layer, master_effect
from synth.waves import pitch

SPIN_SECONDS = 3.0  # The prize's own sound follows 3.05 seconds after the spin's begins.
SPIN_TICKS = 40


def take_gem():
    """Heard several times a second, so it is quiet, short, round and without a sharp attack."""
    return master_effect(layer((0, blip("F#5", "A5", 0.09)), (0.012, 0.2 * blip("E6", "E6", 0.08))), -20)


def rotate():
    turn = layer(
        (0, 0.6 * woodblock(pitch("D5"))),
        (0, 0.4 * whoosh(700, 1600, 0.1)),
        (0.06, marimba(pitch("A4"), 0.02)),
    )
    return master_effect(turn, -18)


def reverse():
    return master_effect(layer((0, blip("B4", "D4", 0.1)), (0.06, blip("D4", "D5", 0.13))), -18)


def dead():
    """Also heard when a shield breaks and when a monster is banished."""
    crash = layer(
        (0, thud(pitch("B1"), 0.4)),
        (0, 0.7 * whoosh(2600, 300, 0.45, peak=0.03)),
        (0.03, 0.4 * run(lead, "B5 F#5 D5 B4 F#4 B3", 0.055, last=0.12)),
    )
    return master_effect(crash, -14, reverb=0.2)


def ufo_begin():
    """Follows the saucer: it appears, sways, beams the runner down at 0.8 seconds and leaves at 1.3."""
    arrival = layer(
        (0, 0.6 * whoosh(3000, 700, 0.35, peak=0.3)),
        (0.05, 0.55 * warble("A5", "D4", 0.9, rate=9)),
        (0.8, 0.5 * run(bell, "D7 A6 F#6 D6 A5 D5", 0.05, last=0.15)),
        (1.3, 0.6 * blip("D5", "D7", 0.3)),
    )
    return master_effect(arrival, -16, reverb=0.25)


def ufo_end():
    departure = layer(
        (0, 0.45 * run(bell, "D5 A5 D6 F#6", 0.06)),
        (0.15, 0.55 * warble("D4", "D6", 0.9, rate=12)),
        (0.6, 0.5 * whoosh(700, 4500, 0.6)),
    )
    return master_effect(departure, -16, reverb=0.25)


def steal_gem():
    """Gold pours into the runner for a second and a half."""
    haul = layer(
        (0, 0.5 * whoosh(350, 2600, 1.5, peak=0.75)),
        (0, 0.5 * run(marimba, "D4 F#4 A4 B4 D5 E5 F#5 A5 B5 D6 E6 F#6", 0.12)),
        (0.05, 0.45 * coins(20, 1.4)),
        (1.5, 0.9 * blip("D5", "D6", 0.25)),
    )
    return master_effect(haul, -16, reverb=0.25)


def clear():
    victory = layer(
        (0, 0.6 * run(lead, "A4 D5 F#5 A5", 0.09, last=0.16)),
        (0.5, 0.6 * run(lead, "G5 B5 D6", 0.13, last=0.7)),
        (0.27, 0.6 * chord(brass, "D4 F#4 A4", 0.16)),
        (0.5, 0.6 * chord(brass, "D4 G4 B4", 0.2)),
        (0.76, 0.8 * chord(brass, "D3 F#4 A4 D5", 0.7)),
        (0.76, 0.12 * cymbal()),
        (0.8, 0.18 * sparkle(7, 0.7)),
    )
    return master_effect(victory, -14, reverb=0.3)


def stamp():
    impact = layer((0, thud(pitch("D2"), 0.22)), (0.005, 0.5 * chord(bell, "D6 A6", 0.02)))
    return master_effect(impact, -14, reverb=0.12)


def ruby_spin():
    """The needle's ticks, slowing evenly."""
    ticks = [
        (SPIN_SECONDS * (1 - (1 - tick / SPIN_TICKS) ** 0.5), woodblock(pitch("D6" if tick % 2 else "A5")))
        for tick in range(SPIN_TICKS + 1)
    ]
    return master_effect(layer(*ticks), -21, reverb=0.1)


def ruby_hit():
    prize = layer(
        (0, 0.6 * run(bell, "A5 D6", 0.06)),
        (0.12, chord(bell, "D5 F#6 A6", 0.5)),
        (0.2, 0.3 * sparkle(9, 0.6)),
    )
    return master_effect(prize, -15, reverb=0.35)


def sounds():
    effects = (
        take_gem,
        rotate,
        reverse,
        dead,
        ufo_begin,
        ufo_end,
        steal_gem,
        clear,
        stamp,
        ruby_spin,
        ruby_hit,
    )
    for effect in effects:
        yield f"snd_{effect.__name__}", effect()
