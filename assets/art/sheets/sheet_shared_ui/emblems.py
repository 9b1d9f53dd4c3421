"""The icons of currencies, life and power-ups."""

from kit import *
from kit.gear import GEAR, ITEM_GEAR


def pictures():
    for name, drawing in (
        # Drawn short of the canvas's sides, so that an amount set beside the coin stands clear of it.
        ("gold", place(gold(), scale=(0.84, 0.95))),
        ("fuel", fuel()),
        ("heart", heart()),
        ("trophy_on", trophy()),
        ("trophy_off", place(trophy(SNOW), scale=0.86)),
    ):
        yield f"icon_{name}", document(64, 64, drawing)
    yield "icon_gold_floating", document(88, 88, haze(44, AMBER.base, 1), gold())
    yield "icon_ruby", document(264, 264, place(ruby(), scale=2.05))
    for name, (draw, _) in GEAR.items():
        yield f"icon_starting_{name}", document(120, 120, place(draw(), scale=1.7))
    for item, name in ITEM_GEAR.items():
        draw, _ = GEAR[name]
        yield f"icon_{item}", document(72, 72, draw())
