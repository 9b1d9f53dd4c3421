"""A small assets folder, and the package that the real builder makes of it."""

import plistlib
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from package import layout
from package.build import build_package
from package.errors import SourceError
from package.output import write_package
from package.workshop import Workshop

REAL_ASSETS = Path(__file__).resolve().parents[3] / "assets"


def svg(width, height, body=None, colour="red"):
    """A picture filled with `colour`, unless `body` says what to draw."""
    body = f'<rect width="{width}" height="{height}" fill="{colour}"/>' if body is None else body
    size = f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{body}</svg>'


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets = self.root / "assets"
        self.package = self.root / "package"
        self.write_texts({})

    def write(self, name, text):
        path = self.assets / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, "utf-8")

    def write_texts(self, texts, languages=layout.LANGUAGES):
        for language in languages:
            entries = (f'msgid "{key}"\nmsgstr "{text}"\n' for key, text in texts.items())
            self.write(f"text/{language}.po", "\n".join(entries))

    def build(self, cache="cache", jobs=2):
        """Returns the sorted kinds of work that the cache did not spare."""
        workshop = Workshop(self.root / cache, jobs)
        self.changed_files = write_package(self.package, build_package(workshop, self.assets))
        return sorted(key[0] for key in workshop.made)

    def assert_build_fails(self, *fragments):
        with self.assertRaises(SourceError) as failure:
            self.build()
        for fragment in fragments:
            self.assertIn(fragment, str(failure.exception))

    def table(self, sheet, folder="images/sheets"):
        return plistlib.loads((self.package / folder / f"{sheet}.plist").read_bytes())

    def image(self, path):
        with Image.open(self.package / path) as image:
            image.load()
            return image
