/*
 * Checks the texture bank against small sheets and images written into a temporary package folder.
 * A sheet is a table of frames plus a picture, loaded under the table's file name, and sprites are
 * then made by frame or image name. The tests follow what a key and its names go through: loading,
 * clashes, failures, reloading and unloading. Frames are also held in the engine's
 * SpriteFrameCache, which has to stay in step with the bank.
 */
#include "ui/textures/TextureBank.h"

#include "engine/files/Files.h"
#include "engine/images/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/ErrorMatchers.h"
#include "support/PackageFixture.h"
#include "ui/Helper.h"

#include <filesystem>

using namespace engine;

namespace {

class Textures : public PackageFixture {
public:
    // The bank then loads what the test wrote and not the game's files.
    Textures() { Files::instance().setPackagePath(folder.path()); }

    /// 8 x 8, red on the left and transparent on the right.
    void writeImage(const std::string& name) const
    {
        Image image(8, 8);
        // The 32 pixels are 4 columns by 8 rows: i = 5 is column 1 of row 1.
        for (int i = 0; i < 32; ++i)
            std::ranges::copy(std::array<std::uint8_t, 4>{255, 0, 0, 255}, image.pixel(i % 4, i / 4).begin());
        image.savePng(folder.path(name));
    }

    /// Every frame is the red half of the image.
    void writeSheet(const std::string& stem, const std::vector<std::string>& frames) const
    {
        const auto entry = [](const std::string& key, int value) {
            return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
        };
        std::string table = "<plist><dict><key>frames</key><dict>";
        for (const std::string& frame : frames) {
            table += "<key>" + frame + "</key><dict>" + entry("x", 0) + entry("y", 0) + entry("width", 4) +
                     entry("height", 8) + entry("left", 0) + entry("top", 0) + entry("sourceWidth", 4) +
                     entry("sourceHeight", 8) + "</dict>";
        }
        folder.write(stem + ".plist", table + "</dict><key>metadata</key><dict>" + entry("density", 1) +
                                          "</dict></dict></plist>");
        writeImage(stem + ".png");
    }

    bool knows(const std::string& name) const
    {
        // Asks by making the sprite and looking for the bank's own error about this name.
        return !testing::Value([&] { bank.make(name); }, FailsWith("sprite " + name + " is not exists!"));
    }

    TempFolder folder;
    TextureBank& bank = *TextureBank::instance();
};

TEST_F(Textures, FramesAreFoundByPlainNamesBeforeImages)
{
    writeSheet("sheet", {"btn_ok.png", "btn-cancel.png"});
    writeImage("btn_ok.png");
    bank.load("btn_ok.png");
    // The widths tell the sources apart: the whole image is 8 wide, a frame of the sheet 4. Once
    // both are loaded the frame wins.
    EXPECT_EQ(bank.make("btn_ok.png")->getContentSize().width, 8);
    bank.load("sheet.plist");
    EXPECT_EQ(bank.make("btn_ok.png")->getContentSize().width, 4);
    // A frame with a hyphen in its name cannot be found under it, and a sheet's key is not a
    // sprite name.
    EXPECT_FALSE(knows("btn-cancel.png"));
    EXPECT_FALSE(knows("sheet.plist"));

    EXPECT_THAT([&] { bank.load(""); }, FailsWith("key is null"));
    EXPECT_THAT([&] { bank.load("sheet.plist"); }, FailsWith("key is duplicated: sheet.plist"));
    EXPECT_THAT([&] { bank.load("a.bmp"); }, FailsWith("key type is invalid: a.bmp"));
}

TEST_F(Textures, ASheetDrawsOnItsKeyWithPngForTheLastFiveLetters)
{
    writeSheet("set", {"red.png"});
    // Cutting five letters off "set.plist2" leaves "set.p", hence the picture's odd name
    // "set.ppng".
    std::filesystem::rename(folder.path("set.plist"), folder.path("set.plist2"));
    std::filesystem::rename(folder.path("set.png"), folder.path("set.ppng"));
    bank.load("set.plist2");
    EXPECT_TRUE(knows("red.png"));
}

TEST_F(Textures, AFailedLoadLeavesNothingBehind)
{
    writeSheet("first", {"shared.png"});
    writeSheet("second", {"own.png", "shared.png"});
    bank.load("first.plist");
    // The new frame own.png comes before the clash and must be taken back, while shared.png still
    // belongs to the first sheet.
    EXPECT_THAT([&] { bank.load("second.plist"); }, FailsWith("sprite is duplicated!: shared.png"));
    EXPECT_FALSE(knows("own.png"));
    EXPECT_TRUE(knows("shared.png"));

    // Unloading the first sheet frees the shared name, so the next failure is due to the picture
    // alone.
    bank.unload("first.plist");
    folder.write("second.png", "no picture");
    for (const std::string key : {"second.plist", "second.png"}) {
        EXPECT_THAT([&] { bank.load(key); }, FailsWith("make_image() failed to load. second.png"));
        EXPECT_EQ(bank.get(key), nullptr);
    }
    writeImage("second.png");
    // This would be refused as a duplicate if the failed attempts had left the key behind.
    bank.load("second.plist");
    EXPECT_TRUE(knows("own.png"));
}

TEST_F(Textures, SpritesSurviveReloadingAndUnloading)
{
    writeSheet("sheet", {"red.png"});
    bank.load("sheet.plist");
    // The frames are dropped behind the bank's back; reloading has to bring them in again for the
    // sprite below.
    SpriteFrameCache::instance().clear();
    bank.reload();
    scene().addChild(bank.make("red.png"))->setPosition(100, 100);

    bank.unload("sheet.plist");
    // Unloading a key that is already gone does nothing, and the sprite on screen keeps its
    // texture.
    bank.unload("sheet.plist");
    step();
    EXPECT_TRUE(shows({100, 100}, colors::Red));
    EXPECT_EQ(SpriteFrameCache::instance().find("red.png"), nullptr);

    bank.load("sheet.plist");
    bank.clear();
    EXPECT_FALSE(knows("red.png"));
}

TEST_F(Textures, AGreyCopyComesAFrameLaterAndKeepsItsTransparency)
{
    writeImage("half.png");
    bank.load("half.png");
    scene().addChild(Sprite::createRectangle({400, 400}, colors::Blue));
    Helper::attachGrayedSprite("half.png", &scene(), {100, 100});
    // The copy is not there yet, so the blue background still shows where the red half will be
    // grey.
    EXPECT_TRUE(shows({97, 100}, colors::Blue));
    step();
    EXPECT_TRUE(shows({97, 100}, {76, 76, 76}));
    // The right half stays see-through in the copy.
    EXPECT_TRUE(shows({102, 100}, colors::Blue));
}

} // namespace
