"""Finding and rendering the SVG art."""

import io
import re
from dataclasses import dataclass

from PIL import Image

from . import layout
from .errors import SourceError
from .families import find_families, list_sources, run_families
from .output import PackageFile
from .workshop import digest

JPEG_QUALITY = 93


def decode_image(data):
    return Image.open(io.BytesIO(data)).convert("RGBA")


def encode_png(image):
    data = io.BytesIO()
    image.save(data, "PNG")
    return data.getvalue()


@dataclass(frozen=True)
class SvgPicture:
    name: str
    svg: str
    origin: str

    @property
    def trimmed(self):
        return self.name not in layout.UNTRIMMED_PICTURES

    @property
    def key(self):
        return digest(self.svg)

    def render(self, workshop, density):
        """The picture as a PNG file."""
        command = ["rsvg-convert", f"--zoom={density}"]
        return workshop.cached(
            ("render", self.key, density),
            lambda: workshop.run(command, f"{self.origin} ({self.name})", self.svg.encode()),
        )


def find_pictures(workshop, assets, source):
    """The pictures of an SVG file, of a family script, or of all those in a folder, sorted by name."""
    found = [(path.stem, path.read_text("utf-8"), str(path)) for path in list_sources(source, ".svg")]
    found += run_families(workshop, find_families(source), "pictures", assets / "art" / "kit")
    for name, _, origin in found:
        if not re.fullmatch(r"[A-Za-z0-9_]+", name):
            raise SourceError(f'{origin}: the name "{name}" may hold only letters, digits and underscores')
    return [SvgPicture(*item) for item in sorted(found)]


def build_loose_pictures(workshop, pictures):
    def build(picture):
        path = layout.loose_picture_path(picture.name)
        data = picture.render(workshop, 1)
        if path.endswith(".jpg"):
            data = workshop.cached(("jpeg", picture.key), lambda: _png_to_jpeg(data))
        return PackageFile(path, data, picture.origin)

    return workshop.map(build, pictures)


def _png_to_jpeg(png):
    image = decode_image(png)
    opaque = Image.alpha_composite(Image.new("RGBA", image.size, "black"), image).convert("RGB")
    data = io.BytesIO()
    opaque.save(data, "JPEG", quality=JPEG_QUALITY, subsampling="4:4:4")
    return data.getvalue()
