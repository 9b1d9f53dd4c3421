#include "engine/text/TextLayout.h"

#include "support/ErrorMatchers.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;

TextLayout lay(std::string_view text, TextAlignment alignment = TextAlignment::Left)
{
    return {text, FontLibrary::instance().getSystemFace("Arial"), 100, alignment};
}

std::vector<unsigned> glyphsOf(std::string_view text)
{
    const TextLayout layout = lay(text);
    std::vector<unsigned> glyphs;
    for (const auto& placed : layout.getGlyphs())
        glyphs.push_back(placed.glyph.index);
    return glyphs;
}

TEST(TextLayouts, HaveArialsMeasuresAndKerning)
{
    EXPECT_EQ(lay("0123456789").getWidth(), 557);
    EXPECT_EQ(lay("0").getHeight(), 115);
    EXPECT_EQ(lay("AV").getWidth(), 126) << "each letter alone is 66.7 wide";
    EXPECT_EQ(lay("").getWidth() + lay("").getHeight(), 0);
}

TEST(TextLayouts, LinesStackDownwardsAndAlignWithinTheWidest)
{
    const std::pair<TextAlignment, float> cases[] = {
        {TextAlignment::Left, 0}, {TextAlignment::Center, 55.6f}, {TextAlignment::Right, 111.2f}};
    for (const auto& [alignment, indent] : cases) {
        const TextLayout layout = lay("000\r\n\n0", alignment);
        const auto& glyphs = layout.getGlyphs();

        ASSERT_EQ(glyphs.size(), 4U);
        EXPECT_EQ(layout.getWidth(), 167);
        EXPECT_EQ(layout.getHeight(), 3 * 115);
        EXPECT_EQ(glyphs.front().baseline - glyphs.back().baseline, 2 * 115);
        EXPECT_NEAR(glyphs.back().x, indent, 0.5);
    }
}

TEST(TextLayouts, EveryScriptOfTheGameFitsInOneText)
{
    const TextLayout layout = lay("éЖあ한汉₩");

    ASSERT_EQ(layout.getGlyphs().size(), 6U);
    for (const auto& placed : layout.getGlyphs())
        EXPECT_NE(placed.glyph.index, FontFace::MissingGlyph);
}

TEST(TextLayouts, TheLanguagePicksTheFormsOfSharedCharacters)
{
    std::vector<std::string> families;
    for (const char* language : {"ja", "ko", "zh-cn"}) {
        FontLibrary::instance().setLanguage(language);
        families.push_back(lay("直").getGlyphs().front().glyph.face->getFamily());
    }

    EXPECT_THAT(families, ElementsAre("Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC"));
}

TEST(TextLayouts, ACharacterThatNoFontHasIsABoxAndIsNoted)
{
    EXPECT_THAT(glyphsOf("\U0010FFF0"), ElementsAre(FontFace::MissingGlyph));
    EXPECT_THAT(FontLibrary::instance().getMissingCharacters(), Contains(U'\U0010FFF0'));
}

TEST(TextLayouts, InvalidBytesBecomeTheReplacementCharacter)
{
    for (const std::string bad : {"\xFF", "\x80", "\xC3", "\xC0\x8A", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(glyphsOf("a" + bad + "z" + bad), glyphsOf("a\uFFFDz\uFFFD")) << testing::PrintToString(bad);
}

TEST(FontFiles, OneThatIsMissingOrNoFontIsNamed)
{
    const TempFolder folder;
    folder.write("broken.ttf", "not a font");
    FontLibrary& fonts = FontLibrary::instance();

    EXPECT_THAT([&] { fonts.getFileFace("absent.ttf"); }, FailsWith("absent.ttf"));
    EXPECT_THAT([&] { fonts.getFileFace(folder.path("broken.ttf")); }, FailsWith("broken.ttf"));
}

} // namespace
} // namespace engine
