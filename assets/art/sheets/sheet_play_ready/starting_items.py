"""The slots of the starting items."""

from kit import *


def slot(material, light):
    """Round and smaller than its picture, because the badge with the count lies behind it."""
    return haze(73, material.base, light) + solid(circle(56), material) + showcase(circle(49), 52, material.base)


def pictures():
    yield "dlg_attr_border0", document(106, 106, showcase(box(94, 94, 22), 48))
    yield "dlg_attr_border1", document(146, 146, slot(BLUE, 0.8))
    yield "dlg_attr_border2", document(146, 146, slot(AMBER, 1))
    yield "dlg_attr_border_ex", document(72, 60, place(button(66, 56, GREEN, True, 28), y=-1))
    yield "icon_plus", document(48, 48, place(plus(), scale=0.85))
