"""SVG text: elements, paints, placement and the finished document."""

import hashlib
import re

_definitions = {}


def number(value):
    return f"{round(value, 3) + 0:g}"


def element(tag, content="", **attributes):
    """Any element. `stroke_width` is written `stroke-width`, and attributes that are None are left out."""
    written = "".join(
        f' {name.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{content}</{tag}>" if content else f"<{tag}{written}/>"


def define(tag, content, **attributes):
    """A reference to a gradient, filter, clip or mask. `document` writes out those that its drawing uses."""
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def _used_definitions(text, found):
    for name in re.findall(r"url\(#(\w+)\)", text):
        if name not in found:
            found[name] = _definitions[name]
            _used_definitions(found[name], found)
    return found


def document(width, height, *drawings):
    """A whole picture, with the origin in its middle."""
    body = "\n".join(drawings)
    return element(
        "svg",
        element("defs", "\n".join(_used_definitions(body, {}).values())) + "\n" + body,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"{number(-width / 2)} {number(-height / 2)} {width} {height}",
        stroke_linejoin="round",
        stroke_linecap="round",
    )


def _stops(stops):
    spread = [(i / (len(stops) - 1), stop) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
    return "".join(
        element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
        for offset, colour, *opacity in spread
    )


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A gradient across the shape's bounds, downwards unless told otherwise.

    A stop is a colour (spread evenly), `(offset, colour)` or `(offset, colour, opacity)`.
    """
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), reach=0.5):
    """A round gradient within the shape's bounds, with stops as for `linear`."""
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=reach)


def concentric(radius, *stops):
    """A round gradient about the origin. Unlike `radial`, it keeps its size however the shape is turned."""
    return define("radialGradient", _stops(stops), cx=0, cy=0, r=radius, gradientUnits="userSpaceOnUse")


def fill(shape, paint, opacity=None, **attributes):
    return element("path", d=shape, fill=paint, opacity=opacity, **attributes)


def stroke(shape, paint, width, opacity=None, **attributes):
    return fill(shape, "none", opacity, stroke=paint, stroke_width=width, **attributes)


def group(*drawings, **attributes):
    return element("g", "".join(drawings), **attributes)


def place(drawing, x=0, y=0, scale=1, turn=0, opacity=None):
    """`drawing` scaled (by a number or an x, y pair), then turned, then moved."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    steps = (
        f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({number(across)} {number(down)})"
    )
    return group(drawing, transform=steps, opacity=opacity)


def mirrored(drawing):
    """`drawing` and its mirror image across the vertical axis."""
    return drawing + place(drawing, scale=(-1, 1))


def around(drawing, count, start=0):
    """`count` copies of `drawing`, turned evenly about the origin."""
    return "".join(place(drawing, turn=start + 360 * i / count) for i in range(count))


def clipped(shape, *drawings):
    return group(*drawings, clip_path=define("clipPath", element("path", d=shape)))


def masked(mask, *drawings):
    """`drawings`, showing where the drawing `mask` is white."""
    return group(*drawings, mask=define("mask", mask, maskUnits="userSpaceOnUse", **_EVERYWHERE))


def filtered(primitives, *drawings):
    effect = define(
        "filter", primitives, filterUnits="userSpaceOnUse", color_interpolation_filters="sRGB", **_EVERYWHERE
    )
    return group(*drawings, filter=effect)


def blurred(drawing, radius):
    """`drawing` out of focus, spread by about 2.5 times `radius`. Turn first and blur last, or it smears."""
    return filtered(element("feGaussianBlur", stdDeviation=radius), drawing)


def silhouette(drawing, colour):
    """`drawing` in one flat colour."""
    paint = element("feFlood", flood_color=colour) + element("feComposite", in2="SourceAlpha", operator="in")
    return filtered(paint, drawing)


def greyed(drawing):
    """`drawing` without its colours, for what is locked or disabled."""
    return filtered(element("feColorMatrix", type="saturate", values=0), drawing)


_EVERYWHERE = {"x": -2048, "y": -2048, "width": 4096, "height": 4096}
