"""Buttons, dialogs, purchases and rewards."""

from _gestures import blip, chord, coins, run, sparkle, warble
from synth.drums import cymbal, thud, whoosh, woodblock
from synth.instruments import bell, brass, coin, electric_piano, flute, marimba, pluck
from synth.mixing import layer, master_effect
from synth.waves import pitch


def click():
    return master_effect(layer((0, blip("D5", "A5", 0.07)), (0, 0.3 * woodblock(pitch("A6")))), -20)


def shop_tab():
    return master_effect(layer((0, woodblock(pitch("B5"))), (0.035, 0.7 * marimba(pitch("E6"), 0.02))), -21)


def slide():
    return master_effect(whoosh(600, 2400, 0.26, peak=0.35), -22, reverb=0.1)


def alert():
    knocks = layer((0, chord(marimba, "B4 D5", 0.1)), (0.13, chord(marimba, "F#4 B4", 0.2)))
    return master_effect(knocks, -16, reverb=0.12)


def planet():
    """Opens a question, so it ends on a rising interval."""
    return master_effect(run(electric_piano, "D5 E5 B5", 0.07, last=0.15), -18, reverb=0.3)


def fuel_use():
    gulps = layer((0, blip("D4", "A4", 0.1)), (0.075, blip("F#4", "D5", 0.1)), (0.15, blip("A4", "F#5", 0.1)))
    return master_effect(layer((0, gulps), (0.16, 0.7 * whoosh(300, 1800, 0.5, peak=0.25))), -16, reverb=0.15)


def buy_monster():
    chirp = layer((0, blip("A3", "D4", 0.12)), (0.09, blip("D4", "A4", 0.2)))
    return master_effect(layer((0, 0.5 * coins(3, 0.1)), (0.08, chirp)), -16, reverb=0.15)


def sell_monster():
    refund = layer((0, blip("A4", "D4", 0.2)), (0.13, 0.55 * run(coin, "F#6 D6 A6", 0.06, last=0.15)))
    return master_effect(refund, -16, reverb=0.15)


def outfit_buy():
    flourish = layer(
        (0, 0.5 * whoosh(900, 4000, 0.25)),
        (0.06, run(pluck, "D5 F#5 A5 B5", 0.05)),
        (0.26, chord(bell, "F#5 A5 D6", 0.3)),
        (0.3, 0.2 * sparkle(5, 0.35)),
    )
    return master_effect(flourish, -15, reverb=0.3)


def take_storage():
    payout = layer((0, 0.8 * blip("A4", "D5", 0.14)), (0.04, 0.7 * coins(14, 0.8)))
    return master_effect(payout, -17, reverb=0.2)


def league_reward():
    prize = layer(
        (0, 0.6 * run(bell, "G4 B4 D5 A4 C#5 E5", 0.09)),
        (0.54, chord(bell, "D5 F#5 A5 D6", 0.6)),
        (0.54, 0.5 * chord(flute, "D4 A4", 0.6)),
        (0.6, 0.35 * coins(10, 0.8)),
    )
    return master_effect(prize, -14, reverb=0.35)


def tier_up():
    fanfare = layer(
        (0, chord(brass, "G4 B4 D5", 0.16)),
        (0.2, chord(brass, "G4 B4 E5", 0.08)),
        (0.32, chord(brass, "A4 C#5 E5", 0.2)),
        (0.56, 1.2 * chord(brass, "D4 A4 F#5 A5", 0.75)),
        (0.56, 0.5 * thud(pitch("D2"), 0.5)),
        (0.62, 0.2 * sparkle(8, 0.8)),
        (0.56, 0.15 * cymbal()),
    )
    return master_effect(fanfare, -14, reverb=0.3)


def tier_down():
    sigh = layer(
        (0, run(electric_piano, "F#5 E5 D5", 0.18)),
        (0.54, 1.2 * chord(electric_piano, "B3 F#4 B4", 0.6)),
    )
    return master_effect(sigh, -17, reverb=0.3)


def ufo_completed():
    done = layer((0, 0.4 * warble("A4", "A5", 0.25, rate=22)), (0.18, run(bell, "A5 F#5 D6", 0.1, last=0.35)))
    return master_effect(done, -15, reverb=0.3)


def ufo_mine():
    hammering = [(0.16 * i, coin(pitch(note), 0.1)) for i, note in enumerate(("D5", "D5", "A5"))]
    return master_effect(layer((0, 0.3 * warble("D4", "F#4", 0.6, rate=16)), *hammering), -16, reverb=0.2)


def ufo_monster():
    growth = layer((0, warble("B2", "B3", 0.5, rate=26)), (0.4, 1.3 * blip("B3", "F#4", 0.25)))
    return master_effect(growth, -16, reverb=0.2)


def sounds():
    effects = (
        click,
        shop_tab,
        slide,
        alert,
        planet,
        fuel_use,
        buy_monster,
        sell_monster,
        outfit_buy,
        take_storage,
        league_reward,
        tier_up,
        tier_down,
        ufo_completed,
        ufo_mine,
        ufo_monster,
    )
    for effect in effects:
        yield f"snd_{effect.__name__}", effect()
