"""The drawing vocabulary that all pictures share.

A *shape* is SVG path data (`circle`, `box`, `star`, or written by hand). `fill`, `stroke` and `solid` turn a
shape into a *drawing*, which is SVG text; drawings are joined with `+`, moved with `place` and finished with
`document`. The origin is the middle of the picture, y points down, and angles are degrees, clockwise from the
right. The cast and its props are imported by name: `kit.runner`, `kit.monsters`, `kit.gear`, `kit.effects`,
`kit.treasure`.

    yield "badge", document(80, 80, solid(circle(32), BLUE) + place(trophy(), scale=0.7))
"""

from .dialogs import *
from .emblems import *
from .faces import *
from .lighting import *
from .palette import *
from .shapes import *
from .svg import *
from .widgets import *
