/*
 * Checks the helpers for nodes, languages and delayed work, some by arithmetic alone and others in
 * a running scene. The drawing tests put nodes into the scene and compare single pixels; the node
 * tests read placement, order and opacity back from the tree. The last test pumps the engine's
 * queue itself until the work handed over by other threads has run.
 */
#include "engine/core/PostQueue.h"
#include "foundation/threads/thread.h"
#include "foundation/time/Clock.h"
#include "services/libgx/DockingAxis.h"
#include "services/libgx/LanguageCode.h"
#include "services/libgx/nodes.h"
#include "services/libgx/schedule.h"
#include "support/ErrorMatchers.h"
#include "support/PackageFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <thread>

using namespace engine;
using namespace libgx;
using testing::ElementsAre;

namespace {

using Libgx = PackageFixture;

TEST(Docking, PlacesTheChildsCentre)
{
    using enum DockingAxis;
    // The parent is 100 by 50, the child 20 by 10 and the offset -5, 1. Right gives 100 - 10 - 5 =
    // 85 and Top gives 50 - 5 + 1 = 46. An axis without a side is centred, 50 - 5 = 45 or 25 + 1 =
    // 26, and so is a value that names no valid docking.
    const std::pair<DockingAxis, Vec2> cases[] = {
        {Right | Top, {85, 46}}, {Left | Bottom, {5, 6}},   {Center, {45, 26}},
        {Top, {45, 46}},         {DockingAxis{}, {45, 26}}, {DockingAxis{0x77}, {45, 26}},
    };
    for (const auto& [docking, expected] : cases)
        EXPECT_EQ(getRelativePos({100, 50}, {20, 10}, docking, {-5, 1}), expected)
            << static_cast<int>(docking);
}

TEST(Language, ALocaleBecomesOneOfTheGames)
{
    // Chinese becomes cn with or without a script, and a region is ignored. Unsupported, empty and
    // one-letter locales fall back to en. A bare DE in capitals does so too, while FR-ca is still
    // taken as fr.
    const std::pair<const char*, const char*> cases[] = {
        {"ko", "ko"},    {"de_AT", "de"}, {"FR-ca", "fr"}, {"zh-Hans", "cn"}, {"zh", "cn"},
        {"pt_BR", "en"}, {"DE", "en"},    {"", "en"},      {"d", "en"},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_STREQ(LanguageCode::fromLocale(locale).get(), expected) << locale;
}

TEST(Language, CodesCompareByThreeCharactersAndTextsInFull)
{
    LanguageCode first;
    LanguageCode second;
    // Eight characters are the most that fit, and nine throw below. The shorter code set next must
    // leave nothing of the longer one behind.
    first.set("en_US_long", 8);
    first.set("en_US", 5);
    second.set("en_GB", 5);

    // Codes match on en_ alone, so the regions US and GB do not tell them apart. Against a text
    // the whole code counts, which is why the text en_ is no match.
    EXPECT_TRUE(first.equals(second));
    EXPECT_TRUE(first.equals("en_US"));
    EXPECT_FALSE(first.equals("en_"));
    EXPECT_FALSE(first.equals(nullptr));
    EXPECT_THROW(first.set("en_US_long", 9), libp::error);
}

TEST_F(Libgx, TheDeviceIsAskedForItsLanguageOnce)
{
    setenv("LANG", "ja_JP.UTF-8", 1);
    // An answer remembered from an earlier test would hide the variable set above. The second
    // change of LANG is made without this call and must go unnoticed.
    LanguageCode::forgetSystemLanguage();
    EXPECT_STREQ(LanguageCode::getSystemLanguage().get(), "ja");

    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_STREQ(LanguageCode::getSystemLanguage().get(), "ja");
}

TEST_F(Libgx, RectanglesAndTheirClonesAreDrawnAboutTheirCentres)
{
    // The rectangle covers 80 to 120 by 90 to 110, so the first point lies just inside a corner
    // and 122 just outside an edge. Over black its red shows as 200 * 128 / 255, about 100.
    Sprite* half = scene().addChild(createRectangle({40, 20}, Rgba{200, 0, 0, 128}));
    half->setPosition(100, 100);
    scene().addChild(makeCloneSprite(half))->setPosition(300, 100);

    EXPECT_TRUE(shows({82, 92}, {100, 0, 0}));
    EXPECT_TRUE(shows({122, 100}, colors::Black));
    // The clone covers 280 to 320 by 90 to 110. It is white, so it takes over neither the colour
    // nor the opacity of its original.
    EXPECT_TRUE(shows({318, 108}, colors::White));
}

/// A clone is made of the texture and its rectangle alone: a trimmed picture's margins are not part of it, so
/// the pictures the game clones are kept whole in their sheets.
TEST_F(Libgx, AClonedPictureIsItsRectangleInTheTextureAlone)
{
    const SpriteFrame trimmed{
        .texture = Texture::white(), .rect = {1, 2, 4, 6}, .margin = {2, 3}, .size = {10, 12}};
    const Sprite* original = Sprite::create(trimmed);

    const Sprite* clone = makeCloneSprite(original);

    const auto sides = [](const Rect& rect) { return std::tuple(rect.x, rect.y, rect.width, rect.height); };
    EXPECT_EQ(clone->getTexture(), original->getTexture());
    EXPECT_EQ(sides(clone->getTextureRect()), sides(trimmed.rect));
    // The size is that of the rectangle, 4 by 6, and not the untrimmed 10 by 12.
    EXPECT_EQ(clone->getContentSize(), Size(4, 6));
    EXPECT_EQ(sides(clone->getFrame().getTrimmedArea()), std::tuple(0.F, 0.F, 4.F, 6.F));
}

TEST_F(Libgx, ALabelCastsItsShadowAtTheOffset)
{
    // The character is a full block, so the middle of the label is sure to be painted. The
    // shadow's middle lies at 200 + 100, 200 - 100.
    scene()
        .addChild(createTextLabel("\u2588", 60, colors::Green, {100, -100}, withAlpha(colors::Blue)))
        ->setPosition(200, 200);

    EXPECT_TRUE(shows({200, 200}, colors::Green));
    EXPECT_TRUE(shows({300, 100}, colors::Blue));
}

TEST_F(Libgx, AReplacementTakesOverThePlacementButKeepsItsTagAndZOrder)
{
    // The depths 5, 4 and 3 put the old node after its sibling and the new one before it, so the
    // order of the children shows whose depth was kept.
    Node* old = scene().addChild(createPlaceHolder({10, 20}), 5, 77);
    old->setPosition(30, 40);
    old->setScale(2, 3);
    old->setRotation(45);
    const Node* sibling = scene().addChild(Node::create(), 4);
    Node* fresh = Node::create();
    fresh->setContentSize({10, 20});
    fresh->setZOrder(3);

    EXPECT_ERROR(replaceNode(old, nullptr), "replaceNode(): newnode is null!");
    EXPECT_ERROR(replaceNode(nullptr, fresh), "replaceNode(): oldnode is null!");
    EXPECT_ERROR(replaceNode(fresh, old), "replaceNode(): oldnode has no parent!");
    // The refused calls must not have changed the tree.
    EXPECT_THAT(scene().getChildren(), ElementsAre(sibling, old));
    // Taken before the replacement, while the old node is still in the scene. The new node has the
    // same size, so an equal far corner means that position, scale and rotation all arrived.
    const Vec2 corner = old->toWorldSpace({10, 20});
    replaceNode(old, fresh);

    EXPECT_THAT(scene().getChildren(), ElementsAre(fresh, sibling));
    EXPECT_EQ(fresh->toWorldSpace({10, 20}), corner);
    EXPECT_EQ(fresh->getTag(), Node::NoTag);
}

TEST_F(Libgx, AReplacementEntersItsParentAlreadyInPlace)
{
    // Notes the placement at the moment the node enters the scene. If it were added first and
    // placed afterwards, the defaults would be recorded here.
    struct Watcher : Node {
        void onEnter() override { placementOnEntry = {getPosition(), getScaleX(), getRotation()}; }
        std::tuple<Vec2, float, float> placementOnEntry;
    };
    Node* old = scene().addChild(createPlaceHolder({10, 20}));
    old->setPosition(30, 40);
    old->setScale(2);
    old->setRotation(45);
    auto* fresh = engine::create<Watcher>();

    replaceNode(old, fresh);

    EXPECT_EQ(fresh->placementOnEntry, std::tuple(Vec2(30, 40), 2.0f, 45.0f));
}

TEST_F(Libgx, OpacityReachesEveryDescendantAndIsClampedToItsRange)
{
    const Node* grandchild = scene().addChild(Node::create())->addChild(Node::create());

    // Cut down to a byte, 256 would turn into 0 and -1 into 255, the opposite ends of the range.
    // Each value is set from the scene, two levels above the node that is read.
    for (const auto& [given, held] :
         {std::pair(40, 40), std::pair(256, 255), std::pair(300, 255), std::pair(-1, 0)}) {
        setOpacityRecursively(&scene(), given);
        EXPECT_EQ(grandchild->getOpacity(), held) << given;
    }
}

TEST_F(Libgx, TheHitTestIncludesTheEdgesAndDoesNotScaleTheSize)
{
    Node* node = scene().addChild(createPlaceHolder({20, 10}));
    node->setPosition(100, 100);
    // The corner moves with the scale, to 100 - 20 = 80 and 100 - 10 = 90, but the area keeps its
    // plain size of 20 by 10 from there. It therefore ends at 100, 100, the last point that still
    // counts.
    node->setScale(2);

    EXPECT_TRUE(containsPoint(node, 80, 90));
    EXPECT_TRUE(containsPoint(node, 100, 100));
    EXPECT_FALSE(containsPoint(node, 101, 100));
    EXPECT_FALSE(containsPoint(node, 80, 89));
}

TEST_F(Libgx, DelayedWorkIsHandedToTheEnginesThreadByAThreadOfItsOwn)
{
    constexpr long long Delay = 30;
    const auto engineThread = std::this_thread::get_id();
    const long long start = libp::system_monotonic_now();
    // Owned by the work too: a thread still asleep when the test gives up may hand its work over later.
    const auto done = std::make_shared<std::vector<std::pair<int, long long>>>();
    // The work captures by value, so each piece holds its own share of the list and needs nothing
    // from the test's stack.
    const auto note = [=](int which) {
        return [=] {
            EXPECT_EQ(std::this_thread::get_id(), engineThread);
            done->emplace_back(which, libp::system_monotonic_now() - start);
        };
    };

    schedule(note(0));
    schedule(0, note(1));
    schedule(Delay, note(2));
    // The queue is run by hand, since no frames are stepped here. After ten seconds the loop gives
    // up, and the size check below reports it.
    while (done->size() < 3 && libp::system_monotonic_now() - start < 10'000) {
        engine::PostQueue::runPending();
        libp::yield();
    }

    ASSERT_EQ(done->size(), 3u);
    // The work without a delay is the first in the queue. No order is asserted between the other
    // two, which other threads hand over.
    EXPECT_EQ(done->front().first, 0);
    const auto delayed = std::ranges::find(*done, 2, &std::pair<int, long long>::first);
    ASSERT_NE(delayed, done->end());
    // A lower bound alone: a busy machine may run the work much later.
    EXPECT_GE(delayed->second, Delay);
}

} // namespace
