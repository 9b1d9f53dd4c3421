"""The tutorial's speech frame, the speakers' name plates and the pointing hand."""

from kit import *

NAMES = (("Pip", MINT), ("Nova", VIOLET), ("Grix", RED))


def speech_frame():
    """Drawn low in its picture: the name plate stands on the upper rim, and the speaker covers the left end."""
    width, height = 1010, 226
    plate = blurred(fill(box(width, height, 40), "#3f8cff", 0.6), 5.5) + panel(width, height, 40)
    return document(1100, 380, place(plate, 15, 47), place(socket(46), 400, 62))


def name_plate(name, material):
    tag = solid(box(168, 48, 24), tinted(material, material.dark, 0.35))
    return document(230, 84, place(tag + lettering(name, 32, outline=3), 14, -8))


def hand():
    """Points down, with its fingertip at the origin."""
    finger = box(24, 84, 12, 0, -42)
    knuckles = [box(21, 44, 10.5, 21 + 19 * i, -66 - 4 * i) for i in range(3)]
    palm = rounded_polygon([(-4, -126), (58, -126), (70, -84), (66, -66), (-12, -62), (-18, -96)], 16)
    thumb = "M-6 -116C-24 -108 -40 -84 -36 -68C-32 -57 -18 -60 -8 -82Z"
    glove = [thumb, palm, *knuckles, finger]
    creases = stroke("M12 -52V-70M31 -56V-72M50 -59V-75M-12 -68V-86", INK, 3, 0.75)
    stitches = stroke("M14 -94L17 -110M29 -94V-110M44 -94L41 -110", SNOW.dark, 3.5)
    shade = linear(WHITE, SNOW.base, SNOW.dark, start=(0.3, 0), end=(1.5, 0.6))
    outline = "".join(stroke(part, INK, 8) for part in glove)
    skin = masked("".join(fill(part, WHITE) for part in glove), fill(box(120, 130, 0, 16, -64), shade))
    return outline + skin + creases + stitches + solid(box(76, 22, 11, 27, -130), AMBER, outline=4)


def pictures():
    yield "tut_frame_script", speech_frame()
    for speaker, (name, material) in enumerate(NAMES):
        yield f"tut_name{speaker}", name_plate(name, material)
    yield "tut_cursor", document(200, 200, glowing(place(hand(), 68, 68, 0.6, -46), CYAN.base, 3))
