import itertools
import random
import unittest

from support import BuilderTest, svg

from package import layout
from package.packing import pack
from package.preview import draw_contact_sheet, select_pictures
from package.workshop import Workshop

RED = (255, 0, 0, 255)
BLUE = (0, 0, 255, 255)


class Sheets(BuilderTest):
    def test_a_sheet_without_sources_is_written_empty(self):
        self.build()

        for sheet in layout.SHEETS:
            table = self.table(sheet.name, sheet.folder)
            self.assertEqual(table["frames"], {})
            self.assertEqual(self.image(f"{sheet.folder}/{table['metadata']['texture']}").size, (1, 1))

    def test_a_frame_is_trimmed_and_remembers_its_canvas(self):
        dot = '<rect x="10" y="5" width="4" height="3" fill="red"/>'
        self.write("art/sheets/sheet_play/dot.svg", svg(40, 30, dot))
        self.write("art/sheets/sheet_play/blank.svg", svg(8, 8, ""))
        self.build()

        table = self.table("sheet_play")
        frame = table["frames"]["dot.png"]
        x, y = frame.pop("x"), frame.pop("y")
        self.assertEqual(table["metadata"], {"texture": "sheet_play.png", "density": 2})
        self.assertEqual(frame, dict(left=19, top=9, width=10, height=8, sourceWidth=80, sourceHeight=60))
        self.assertEqual(self.image("images/sheets/sheet_play.png").getbbox(), (x + 1, y + 1, x + 9, y + 7))
        self.assertEqual(table["frames"]["blank.png"]["sourceWidth"], 16)

    def test_tiles_are_padded_with_their_own_edge(self):
        for colour in ("red", "blue"):
            self.write(f"art/sheets/sheet_play/{colour}.svg", svg(5, 5, colour=colour))
        self.build()

        texture = self.image("images/sheets/sheet_play.png")
        for name, colour in (("red.png", RED), ("blue.png", BLUE)):
            frame = self.table("sheet_play")["frames"][name]
            padded = texture.crop((frame["x"] - 2, frame["y"] - 2, frame["x"] + 12, frame["y"] + 12))
            self.assertEqual(set(padded.getdata()), {colour})

    def test_only_track_sets_may_share_frame_names(self):
        self.write("art/sheets/sheet_play_path_set0/tile.svg", svg(4, 4))
        self.write("art/sheets/sheet_play_path_set1/tile.svg", svg(4, 4))
        self.build()

        self.write("art/sheets/sheet_lobby/tile.svg", svg(4, 4))
        self.assert_build_fails('"tile"', "sheet_lobby/tile.svg", "sheet_play_path_set0/tile.svg")

    def test_mistakes_name_their_source(self):
        cases = (
            ("sheet_play/btn-ok.svg", svg(4, 4), "only letters"),
            ("sheet_play/torn.svg", "<svg", "torn.svg"),
            ("sheet_play/wide.svg", svg(2100, 1), "don't fit"),
            ("sheet_play/broken.py", "def pictures():\n    yield 1 / 0", "ZeroDivisionError"),
            ("sheet_play/idle.py", "", "has no pictures()"),
            ("sheet_paly/dot.svg", svg(4, 4), "no such sheet"),
        )
        for name, text, message in cases:
            with self.subTest(name):
                self.write(f"art/sheets/{name}", text)
                self.assert_build_fails(message)
            (self.assets / "art/sheets" / name).unlink()


class LoosePictures(BuilderTest):
    def test_each_gets_its_folder_and_format(self):
        expected = {
            "bg_level": ("images/bg_level.jpg", "JPEG"),
            "bg_level_brel": ("images/bg_level_brel.png", "PNG"),
            "bg_play_set1": ("images/sheets_set/bg_play_set1.jpg", "JPEG"),
        }
        for name in expected:
            self.write(f"art/pictures/{name}.svg", svg(20, 10))
        self.build()

        for path, image_format in expected.values():
            self.assertEqual((self.image(path).format, self.image(path).size), (image_format, (20, 10)))


class Preview(BuilderTest):
    def test_shows_the_chosen_pictures_at_the_chosen_zoom(self):
        self.write("art/sheets/sheet_edit/icon_red.svg", svg(10, 10))
        self.write("art/sheets/sheet_edit/frame_blue.svg", svg(10, 10, colour="blue"))
        workshop = Workshop(self.root / "cache", 1)

        pictures = select_pictures(workshop, self.assets, ["sheet_edit"], ["icon_*"])
        pixels = list(draw_contact_sheet(workshop, pictures, 3).convert("RGBA").getdata())

        self.assertEqual((pixels.count(RED), pixels.count(BLUE)), (30 * 30, 0))


class Packing(unittest.TestCase):
    def test_rectangles_lie_inside_apart_and_close_together(self):
        chance = random.Random(1)
        sizes = [(chance.randint(4, 200), chance.randint(4, 200)) for _ in range(120)] + [(900, 40)]

        packing = pack(sizes, 4096)

        boxes = [(x, y, x + width, y + height) for (x, y), (width, height) in zip(packing.positions, sizes)]
        for left, top, right, bottom in boxes:
            self.assertTrue(min(left, top) >= 0 and right <= packing.width and bottom <= packing.height)
        for a, b in itertools.combinations(boxes, 2):
            self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (a, b))
        used = sum(width * height for width, height in sizes)
        self.assertGreater(used, 0.9 * packing.width * packing.height)
