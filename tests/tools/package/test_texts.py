from support import BuilderTest

ENGLISH = {"loot": "%0 of %1", "sale": "20% off"}


class Texts(BuilderTest):
    def test_a_language_becomes_one_escaped_string_map(self):
        self.write_texts({"COMING SOON": r"Скоро\t\r\n[]{}: %0%%"})
        self.build()

        self.assertEqual(
            (self.package / "meta/locale_ru.ns").read_text("utf-8"),
            "[smap:[:COMING%0SOON][as:Скоро%1%2%3%4%5%6%7%8%0%90%9%9]]",
        )

    def test_a_translation_may_reorder_placeholders(self):
        self.write_texts(ENGLISH)
        self.write_texts(ENGLISH | {"loot": "%1/%0%%"}, ["ja"])
        self.build()

        self.assertIn("[as:%91/%90%9%9]", (self.package / "meta/locale_ja.ns").read_text())

    def test_faulty_translations_fail_with_their_file_and_key(self):
        cases = (
            ({"sale": "20%"}, 'de.po: "loot" is missing'),
            (ENGLISH | {"loot": ""}, 'de.po: "loot" is missing'),
            (ENGLISH | {"extra": "mehr"}, 'en.po: "extra" is missing'),
            (ENGLISH | {"loot": "%0 von %2"}, 'de.po: "loot" has the placeholders'),
            (ENGLISH | {"loot": "%0 von %1 %"}, 'de.po: "loot" has a stray %'),
        )
        self.write_texts(ENGLISH)
        for german, message in cases:
            with self.subTest(message):
                self.write_texts(german, ["de"])
                self.assert_build_fails(message)

    def test_a_repeated_key_or_bad_syntax_fails(self):
        self.write("text/fr.po", 'msgid "yes"\nmsgstr "Oui"\n\n' * 2)
        self.assert_build_fails('"yes" comes from both', "fr.po:4")

        self.write("text/fr.po", "yes = Oui\n")
        self.assert_build_fails("fr.po", "Syntax error")
