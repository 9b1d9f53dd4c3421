"""The gauge of how much monster supply a maze uses."""

from kit import *
from kit.monsters import walker

# Dark enough for the small white numbers that stand on the bar.
DEEP_VIOLET = Material(VIOLET.base, mix(VIOLET.base, VIOLET.dark, 0.6), VIOLET.dark)


def pictures():
    yield "edit_supply_bar_back", document(238, 74, pill(208, 44))
    yield "edit_supply_bar_front", document(192, 28, bar(192, 28, DEEP_VIOLET, shine=0.12))
    yield "edit_supply_icon", document(64, 64, place(walker(0), scale=0.66))
    yield "edit_supply_add_back", document(56, 60, button(52, 58, GREEN, radius=14))
    yield "edit_supply_add_front", document(60, 60, tube("M-11 -4H11M0 -15V7", WHITE, 7, 2))
