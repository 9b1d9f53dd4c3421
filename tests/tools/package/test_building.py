import shutil
from concurrent.futures import ThreadPoolExecutor

from support import BuilderTest, svg

FAMILY = f"""
from kit import COLOUR

def pictures():
    print("chatter is harmless")
    yield "tinted", {svg(4, 4, colour="?")!r}.replace("?", COLOUR)
    yield "plain", {svg(6, 6)!r}
"""


class Building(BuilderTest):
    def setUp(self):
        super().setUp()
        self.write("art/kit/__init__.py", "COLOUR = 'blue'")
        self.write("art/sheets/sheet_play/dots.py", FAMILY)
        self.write("art/sheets/sheet_edit/cell.svg", svg(8, 8))
        self.write("maps/single/single_0_0.xml", "<map/>")

    def contents(self):
        return {path: path.read_bytes() for path in self.package.rglob("*") if path.is_file()}

    def test_a_second_build_makes_and_writes_nothing(self):
        self.build()

        self.assertEqual(self.build(), [])
        self.assertEqual(self.changed_files, 0)

    def test_a_change_in_the_kit_renders_only_the_pictures_that_it_changes(self):
        self.build()
        self.write("art/kit/__init__.py", "COLOUR = 'lime'")

        self.assertEqual(self.build(), ["family", "render", "sheet"])
        self.assertIn((0, 255, 0, 255), self.image("images/sheets/sheet_play.png").getdata())

    def test_stale_files_go_and_damaged_ones_are_restored(self):
        self.build()
        (self.assets / "maps/single/single_0_0.xml").unlink()
        (self.package / "images/sheets/sheet_edit.plist").write_text("damaged")
        for entry in (self.root / "cache").iterdir():
            entry.write_bytes(entry.read_bytes()[:5])

        self.build()

        self.assertEqual(list((self.package / "maps/single").iterdir()), [])
        self.assertIn("cell.png", self.table("sheet_edit")["frames"])

    def test_concurrent_builds_give_the_same_bytes_as_a_lone_one(self):
        self.build(jobs=1)
        alone = self.contents()
        shutil.rmtree(self.package)

        with ThreadPoolExecutor() as pool:
            list(pool.map(self.build, ["shared_cache"] * 3))

        self.assertEqual(self.contents(), alone)


class Data(BuilderTest):
    def test_maps_are_copied_and_level_tables_come_from_scripts(self):
        self.write("maps/template/template_0_1.xml", "<map/>")
        self.write("levels/offsets.py", "def files():\n    yield 'level_offset_0.ns', ['420,319', '1 2']")
        self.build()

        self.assertEqual((self.package / "maps/template/template_0_1.xml").read_text(), "<map/>")
        table = (self.package / "meta/level_offset_0.ns").read_text()
        self.assertEqual(table, "[list:[as:420,319][as:1%02]]")

    def test_a_file_that_the_game_could_not_find_fails(self):
        self.write("maps/basic0.xml", "<map/>")
        self.write("maps/single/basic0.xml", "<map/>")
        self.assert_build_fails('"basic0.xml" comes from both')

        self.write("maps/drafts/basic1.xml", "<map/>")
        self.assert_build_fails("would not look for maps/drafts/basic1.xml")
