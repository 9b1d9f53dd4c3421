"""Writes values in the game's text form, as DynamicNetTextSerializer reads it."""

_ESCAPES = str.maketrans({character: f"%{digit}" for digit, character in enumerate(" \t\r\n[]{}:%")})


def serialize(value):
    """`value` is a string, or a list or string-keyed dict of such values."""
    match value:
        case str():
            return f"[as:{value.translate(_ESCAPES)}]"
        case list():
            return f"[list:{''.join(map(serialize, value))}]"
        case dict():
            entries = (f"[:{key.translate(_ESCAPES)}]{serialize(item)}" for key, item in value.items())
            return f"[smap:{''.join(entries)}]"
    raise TypeError(f"{value!r} is not a string, list or dict")
