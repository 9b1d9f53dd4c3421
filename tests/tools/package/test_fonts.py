import shutil
import string
from xml.etree import ElementTree

from PIL import ImageChops
from support import REAL_ASSETS, BuilderTest

from package import layout


class Fonts(BuilderTest):
    def glyphs(self, font):
        table = ElementTree.parse(self.package / f"fonts/{font}.xml").getroot()
        self.assertEqual(table.tag, "FontTable")
        rows = ({name: int(value) for name, value in row.items()} for row in table.findall("Character"))
        return {chr(row["code"]): row for row in rows}

    def ink(self, texture, page, glyph):
        """The glyph's coverage, cut out of the sheet as the game does it."""
        self.assertEqual((page["width"], page["height"]), (page["sourceWidth"], page["sourceHeight"]))
        x, y = page["x"] + glyph["texture_x"], page["y"] + glyph["texture_y"]
        return texture.crop((x, y, x + glyph["texture_width"], y + glyph["texture_height"])).getchannel("A")

    def test_the_games_fonts_have_whole_glyphs_over_their_outlines(self):
        shutil.copytree(REAL_ASSETS / "fonts", self.assets / "fonts")
        self.build()
        frames = self.table(layout.FONT_SHEET)["frames"]
        texture = self.image(f"images/sheets/{layout.FONT_SHEET}.png")

        words = string.ascii_letters + string.digits + ".,!?'-"
        for font, needed in (("font_planet", words), ("font_btn", words), ("font_level_digit", "0189:/+-")):
            for character in needed:
                with self.subTest(font=font, character=character):
                    glyph = self.glyphs(font)[character]
                    front = self.ink(texture, frames[f"{font}_front.png"], glyph)
                    outline = self.ink(texture, frames[f"{font}_brel.png"], glyph)
                    left, top, right, bottom = outline.getbbox()
                    self.assertTrue(min(left, top) > 0 and right < outline.width and bottom < outline.height)
                    self.assertEqual(front.getextrema(), (0, 255))
                    self.assertIsNone(ImageChops.subtract(front, outline).getbbox())

        self.assertEqual({self.glyphs("font_level_digit")[digit]["node_width"] for digit in "0189"}, {24})
        self.assertIn("font_play_digit_front.png", frames)
        self.assertNotIn("font_play_digit_brel.png", frames)
