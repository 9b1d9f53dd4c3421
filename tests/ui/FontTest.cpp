/*
 * Checks how texts become labels, from a glyph table up to the fonts that the game loads. The
 * first group builds an image font from a blank page and a small table, so that sizes and
 * positions can be worked out by hand. The next covers system and font-file labels, including
 * broken UTF-8. The last two go through Helper::loadFont and the shared FontBank, first with the
 * game's art and then with a nearly empty package folder, where loading fails half way.
 */
#include "engine/files/Files.h"
#include "engine/images/Image.h"
#include "engine/text/InstalledFonts.h"
#include "engine/text/Label.h"
#include "support/ErrorMatchers.h"
#include "support/UiFixture.h"
#include "ui/Helper.h"
#include "ui/fonts/FontBank.h"
#include "ui/fonts/FontId.h"
#include "ui/fonts/ImageFont.h"
#include "ui/fonts/LabelText.h"
#include "ui/fonts/SystemFont.h"
#include "ui/fonts/TrueTypeFont.h"
#include "ui/textures/TextureBank.h"

using namespace engine;

namespace {

// Codes 56, 84, 66 and 80 are 8, T, B and P. The second entry for 56 must lose to the first, and
// Kerning is passed over. An entry without a node size takes its texture size as its box, and the
// P asks for a second page, which the fixture does not add.
constexpr const char* Table = R"(<FontTable>
  <Character code="56" texture_x="4" texture_y="2" texture_width="17" texture_height="28" node_width="20" node_height="30"/>
  <Character code="56" texture_x="40" texture_y="0" texture_width="9" texture_height="9"/>
  <Kerning/>
  <Character code="0x20" texture_x="0" texture_y="0" texture_width="10" texture_height="30"/>
  <Character code="84" texture_x="0" texture_y="0" texture_width="17" texture_height="50"/>
  <Character code="66" texture_x="60" texture_y="0" texture_width="17" texture_height="50"/>
  <Character code="80" texture_x="0" texture_y="0" texture_width="9" texture_height="9" texture_index="1"/>
</FontTable>)";

class BitmapFont : public PackageFixture {
public:
    BitmapFont()
    {
        // The page starts at (10, 20) of its texture, so the table's coordinates are shifted by
        // that much in the cuts checked below.
        font->addSprite(Sprite::create(page, {10, 20, 64, 64}));
        font->addTable(Table);
    }

    template <class T>
    static T& glyph(const IFontLabel* label, int index)
    {
        return dynamic_cast<T&>(*label->getInternalNode()->getChildren().at(index));
    }

    Ref<Texture> page = Texture::createBlank({128, 128});
    std::shared_ptr<ImageFont> font = ImageFont::create();
};

TEST_F(BitmapFont, CentresEachGlyphInItsBox)
{
    // The boxes are 20, 10 and 20 wide, 50 together, which puts the second 8 at 20 + 10 + 10 = 40.
    // The space takes room but adds no node, so that 8 is child 1. The cut starts at (10 + 4, 20 +
    // 2).
    const IFontLabel* label = font->build("8 8");
    EXPECT_EQ(label->getContentSize(), Size({50, 30}));
    EXPECT_EQ(glyph<Sprite>(label, 0).getPosition(), Vec2(10, 15));
    EXPECT_EQ(glyph<Sprite>(label, 1).getPosition(), Vec2(40, 15));
    const Rect cut = glyph<Sprite>(label, 0).getTextureRect();
    EXPECT_EQ(Vec2(cut.x, cut.y), Vec2(14, 22));
    EXPECT_EQ(glyph<Sprite>(label, 0).getContentSize(), Size({17, 28}));
    EXPECT_THROW(font->build("P"), std::out_of_range);

    // A glyph is cut from the texture as the table says, even where it reaches beyond its page.
    const Rect beyond = glyph<Sprite>(font->build("B"), 0).getTextureRect();
    EXPECT_EQ(Vec2(beyond.x, beyond.y), Vec2(70, 20));
    EXPECT_EQ(Size(beyond.width, beyond.height), Size({17, 50}));
}

TEST_F(BitmapFont, DrawsWhatItLacksInTheSystemFontInTheRoomOfALatinLetter)
{
    // After the 17 units of the T, the missing x is drawn at size 30 and takes 18 units, 35 in
    // all.
    const IFontLabel* latin = font->build("Tx");
    EXPECT_EQ(glyph<Label>(latin, 1).getFontSize(), 30);
    EXPECT_EQ(glyph<Label>(latin, 1).getPosition(), Vec2(24.5F, 25));
    EXPECT_EQ(latin->getContentSize(), Size({35, 50}));

    // At the start of a text a missing character gets size 40 and 24 units of room, so the T is
    // centred at 24 + 8.5. Its height on the line comes from its own label, not from the T that
    // follows.
    const IFontLabel* first = font->build("日T");
    const Label& lacking = glyph<Label>(first, 0);
    EXPECT_EQ(lacking.getFontSize(), 40);
    EXPECT_EQ(lacking.getPosition(), Vec2(6, lacking.getContentSize().height / 2));
    EXPECT_EQ(glyph<Sprite>(first, 1).getPosition().x, 24 + 8.5F);

    // A character outside the basic plane is two units, each of which is looked up and takes its room.
    const IFontLabel* foreign = font->build("T日😀");
    EXPECT_EQ(glyph<Label>(foreign, 1).getText(), "日");
    // T ends at 17 and 日 at 35, so the two units start at 35 and 53 and end at 71. The first shows
    // the whole character, the second an empty label.
    const std::pair<std::string, float> units[]{{"😀", 35 + 7.5F}, {"", 53 + 7.5F}};
    for (int i = 0; const auto& [shown, x] : units) {
        EXPECT_EQ(glyph<Label>(foreign, 2 + i).getText(), shown);
        // The index moves on only here, in its last use, so that both checks look at the same
        // glyph.
        EXPECT_EQ(glyph<Label>(foreign, 2 + i++).getPosition(), Vec2(x, 25));
    }
    EXPECT_EQ(foreign->getContentSize(), Size({71, 50}));
}

TEST_F(BitmapFont, RejectsBrokenTables)
{
    EXPECT_THAT([&] { font->addTable("<Other></Other>"); }, FailsWith("no FontTable"));
    EXPECT_THAT([&] { font->addTable(R"(<FontTable><Character code="1"/></FontTable>)"); },
                FailsWith("lacks texture_x"));

    // The attributes are read in the table's order, and what was read before a fault stays.
    const auto other = ImageFont::create();
    // The 1 (code 49) is complete and stays in the font although the next entry stops the reading
    // at its texture_x.
    EXPECT_ERROR(other->addTable(R"(<FontTable>
        <Character code="49" texture_x="0" texture_y="0" texture_width="1" texture_height="1"/>
        <Character code="2" texture_x="0x"/></FontTable>)"),
                 "parse_i4() input is not valid!");
    EXPECT_TRUE(other->contains(u'1'));
}

TEST_F(BitmapFont, ALabelIsRebuiltOnlyForANewTextAndOutlivesItsFont)
{
    // The exchange gives away the test's own reference to the font, so from the next line on the
    // label has to keep it alive in order to build new glyphs.
    IFontLabel* label = std::exchange(font, nullptr)->build("88");
    const Node* glyphs = label->getInternalNode();
    // Setting the same text again must keep the very same glyph node.
    label->setText(u"88");
    EXPECT_EQ(label->getInternalNode(), glyphs);

    label->setText(u"");
    EXPECT_EQ(label->getInternalNode(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size());
    label->setTextFromUtf8("T");
    EXPECT_EQ(label->getContentSize(), Size({17, 50}));
    EXPECT_EQ(label->getInternalNode()->getPosition(), Vec2(8.5F, 25));
}

TEST_F(BitmapFont, AMinuteOfRebuildingEveryFrameLeavesNothingBehind)
{
    IFontLabel* changing = scene().addChild(font->build("8"));
    Node* holder = scene().addChild(Node::create());
    const auto rebuild = [&](int frame) {
        // The text alternates because an unchanged one would not be rebuilt.
        changing->setText(frame % 2 == 0 ? u"8T" : u"T8");
        holder->removeAllChildren();
        holder->addChild(font->build("888"));
        step();
    };
    // The counts are taken after one full round, when the labels on screen already hold their
    // references. Frame 3600 is even like frame 0, so the same texts are up at both counts.
    rebuild(0);
    const int pageUsers = page->getReferenceCount();
    const long fontUsers = font.use_count();

    for (int frame = 1; frame <= 3600; ++frame)
        rebuild(frame);
    EXPECT_EQ(page->getReferenceCount(), pageUsers);
    EXPECT_EQ(font.use_count(), fontUsers);
}

using Labels = PackageFixture;

TEST_F(Labels, ASystemLabelKnowsItsFirstTextAndCanBeEmptied)
{
    IFontLabel* label = SystemFont::create(24, colors::White)->build("Nova");
    EXPECT_EQ(label->getText(), u"Nova");
    EXPECT_GT(label->getContentSize().width, 0);
    label->setText(u"");
    EXPECT_EQ(label->getContentSize().width, 0);

    // A label made around a plain node has no way to build another text, so setting one throws.
    EXPECT_THAT([] { IFontLabel::create(Node::create())->setText(u"x"); }, FailsWith("Not supported!"));
}

TEST_F(Labels, APlainNodeIsPutAtTheCentreAsItIs)
{
    Node* picture = Node::create();
    picture->setContentSize({10, 20});
    const IFontLabel* label = IFontLabel::create(picture);
    EXPECT_EQ(label->getContentSize(), Size({10, 20}));
    // The node goes to half of 10 x 20 but keeps its bottom left anchor, so its corner, not its
    // middle, sits at the label's centre.
    EXPECT_EQ(picture->getPosition(), Vec2(5, 10));
    EXPECT_EQ(picture->getAnchor(), anchor::BottomLeft);
}

TEST_F(Labels, SurviveAnyBytes)
{
    // A stray byte, a character cut short and an encoded surrogate each give one replacement mark,
    // and a NUL ends the text. The explicit length 3 is what gets the NUL into the string. The z
    // matters too: a hex digit in its place would be read as part of the \xFF escape.
    const std::pair<std::string, std::string> cases[]{{"Zoë 😀 日本", "Zoë 😀 日本"},
                                                      {"a\xFFz", "a\uFFFDz"},
                                                      {"cut\xE6", "cut\uFFFD"},
                                                      {"\xED\xA0\x80", "\uFFFD"},
                                                      {std::string("a\0b", 3), "a"}};
    IFontLabel* label = scene().addChild(SystemFont::create(24, colors::White)->build(""));
    for (const auto& [bytes, shown] : cases) {
        label->setTextFromUtf8(bytes);
        // Drawing is part of the check: the repaired text must also get through the renderer.
        director.draw();
        EXPECT_EQ(dynamic_cast<Label&>(*label->getInternalNode()).getText(), shown);
    }
    // Half of a surrogate pair is replaced on its own, and the letter after it is kept.
    EXPECT_EQ(toUtf8(std::u16string{0xD83D, u'a'}), "\uFFFDa");
}

TEST_F(Labels, AFontFileIsDrawnAndAsksItsFilter)
{
    // The filter accepts just the letter a, yet the square is still drawn: `contains` asks the
    // filter, while `build` does not.
    const auto font =
        TrueTypeFont::create(InstalledFonts("Liberation Sans", "en").findFirstWith(U'■').value().path,
                             [](char16_t code) { return code == u'a'; }, 200, colors::Red, {3, -3}, {});
    scene().addChild(font->build("■"))->setPosition(300, 300);
    EXPECT_TRUE(shows({300, 290}, colors::Red));
    EXPECT_TRUE(font->contains(u'a'));
    EXPECT_FALSE(font->contains(u'b'));
}

using GameFonts = UiFixture;

TEST_F(GameFonts, TheTitleFontFollowsTheLanguageAndOldLabelsKeepWorking)
{
    FontBank& fonts = *FontBank::instance();
    const IFont* outline = fonts.get(FontId::TitleOutline);
    IFontLabel* title = fonts.get(FontId::Title)->build("Shop");
    const float width = title->getContentSize().width;

    switchLanguage("ja");
    EXPECT_NE(fonts.get(FontId::Title)->cast<SystemFont>(), nullptr);
    // A label built before the switch goes on using the image font, which shows in the text taking
    // exactly twice the width.
    title->setText(u"ShopShop");
    EXPECT_EQ(title->getContentSize().width, 2 * width);

    switchLanguage("en");
    EXPECT_NE(fonts.get(FontId::Title)->cast<ImageFont>(), nullptr);
    // Both switches reload the title font alone, so the outline is still the same object.
    EXPECT_EQ(fonts.get(FontId::TitleOutline), outline);

    EXPECT_THAT([] { Helper::loadFont(1005); }, FailsWith("key is not valid"));
    EXPECT_THROW(fonts.get(1005), std::out_of_range);
}

class FontFiles : public PackageFixture {
public:
    // From here on files are looked up in the temporary folder, which starts out empty.
    FontFiles() { Files::instance().setPackagePath(folder.path()); }

    TempFolder folder;
};

TEST_F(FontFiles, TheTableIsReadBeforeThePagesAndAFailedOutlineLeavesTheFront)
{
    // Neither table nor pages exist yet, and the error is the one for the table. Nothing is
    // registered in the bank.
    EXPECT_THAT([] { Helper::loadFont(FontId::Button); }, FailsWith("pointer is null"));
    EXPECT_THROW(FontBank::instance()->get(FontId::Button), std::out_of_range);

    folder.write("font_btn.xml", R"(<FontTable><Character code="49" texture_x="0" texture_y="0"
                                     texture_width="1" texture_height="1"/></FontTable>)");
    Image(8, 8).savePng(folder.path("font_btn_front.png"));
    TextureBank::instance()->load("font_btn_front.png");
    // The front has its table and page and is registered before the outline fails for want of its
    // own page, so the front stays usable.
    EXPECT_THAT([] { Helper::loadFont(FontId::Button); },
                FailsWith("sprite font_btn_brel.png is not exists!"));
    EXPECT_TRUE(FontBank::instance()->get(FontId::Button)->contains(u'1'));
    EXPECT_THROW(FontBank::instance()->get(FontId::ButtonOutline), std::out_of_range);
}

} // namespace
