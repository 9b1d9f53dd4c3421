/*
 * Opens a planet's preview from the level scene and follows a purchase through the server's
 * account, the session's maze and the message to the shell, along with the cases in which nothing
 * is sold. preview sets the gold before entering, and buy confirms the dialog. Tests of a failed
 * purchase note the maze beforehand and compare it afterwards, because a refusal must leave it
 * alone. RefusedPreview repeats the purchase through a relay that turns the server's answer into
 * an error.
 */
#include "scenes/level/PreviewScene.h"

#include "scenes/level/LevelFixture.h"
#include "services/shell/ShellSignals.h"
#include "support/LogCapture.h"
#include "support/ReplyRelay.h"

using namespace preview_scene;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class Preview : public LevelFixture {
protected:
    // With two planets cleared, Halo can be bought as the next planet, while Turbo beyond it can
    // be opened just for a look.
    Preview()
    {
        clearPlanet(0);
        clearPlanet(1);
    }

    void preview(int planet, int gold = 0)
    {
        // The gold goes into the server's account before enter(), so the game starts with it.
        server.edit(player.id, [gold](server::User stored) { stored.gold(gold); });
        enter(planet);
        tapPlanet(planet);
        waitForScene(Route::Preview);
    }

    void buy()
    {
        tap(UnlockButton);
        // The answer button belongs to the dialog, so it cannot be tapped until the dialog is
        // there.
        waitForDialog();
        tap(DialogId::Yes);
    }
};

TEST_F(Preview, TheUpperBarShowsTheRecordsFuelAsItWasBuilt)
{
    server.edit(player.id, [](server::User stored) {
        stored.fuel(0);
        stored.fuel_last(libp::now() - 7000);
    });
    preview(Planet::Halo, 1234);
    // Gives the bar two seconds in which to change; it must still show the 0 it was built with.
    stepFor(2000);

    const std::vector<std::string> texts = visibleTexts(node(BaseSceneEx::UpperBarId));
    EXPECT_THAT(texts, IsSupersetOf({"1234", "0"}));
    EXPECT_THAT(texts, Not(Contains(HasSubstr(":")))) << "no countdown to the next fuel";
}

TEST_F(Preview, TheNextPlanetIsBoughtAndBecomesHome)
{
    preview(Planet::Halo, 12000);
    // One number packs the two parts of the template's name. It is read before the purchase, so
    // the maze received later can be compared with the one on offer.
    const libp::IntTupleRef<int, true> drawn(user().map_indices().get<long long>(Planet::Halo));
    const std::string maze = packageFile(AppConst::TextMapTemplate(drawn.get(0), drawn.get(1)));
    EXPECT_TRUE(showsText("10000"));
    EXPECT_EQ(PreviewScene::toSpritePos({0, 0}), engine::Vec2(21, 33));
    buy();
    waitForScene(Route::Lobby);

    // 12000 less the price of 10000.
    EXPECT_EQ(server.account(player.id).user().gold(), 2000);
    EXPECT_EQ(user().planet_level(), Planet::Halo);
    EXPECT_EQ(session().localmap().make_str(), maze);
    EXPECT_STREQ(server.maze(player.id).c_str(), maze.c_str());
    EXPECT_THAT(shell.sent(shell::code::PlanetBought), ElementsAre(HasSubstr("2")));

    // Looks back at Meadow once Halo is home: its maze is still shown, but there is nothing left
    // to unlock.
    payload().category(Planet::Meadow);
    goTo(Route::Level);
    tapPlanet(Planet::Meadow);
    waitForScene(Route::Preview);
    EXPECT_EQ(payload().map().make_str(), packageFile("template_s_1.xml"));
    EXPECT_EQ(find(UnlockButton), nullptr);
}

TEST_F(Preview, ALaterPlanetCanOnlyBeLookedAt)
{
    preview(Planet::Turbo);
    EXPECT_EQ(session().sheets_set(), 2);
    EXPECT_EQ(find(UnlockButton), nullptr);
    tap(BackButton);
    waitForScene(Route::Level);
    EXPECT_EQ(shownPage(), Planet::Turbo);
}

TEST_F(Preview, WithoutTheGoldTheMazeStays)
{
    // One short of the price. The shortage is reported after the confirmation, so buy() can still
    // go through the dialog.
    preview(Planet::Halo, 9999);
    const std::string maze = session().localmap().make_str();
    buy();
    waitForText(localized("you_need_more_gems"));
    pressBack();
    expectToStay();
    EXPECT_EQ(session().localmap().make_str(), maze);
    EXPECT_THAT(shell.sent(shell::code::PlanetBought), IsEmpty());
}

TEST_F(Preview, NothingIsBoughtWhileAMonsterIsBeingUpgraded)
{
    preview(Planet::Halo);
    // The upgrade ends 5000 ahead of the session's time, so the step of 5000 below is just enough
    // to lift the block.
    user().monster_upgrade(UpgradeBaseRef<false>::create(0, 0, session().time_estimated() + 5000));
    tap(UnlockButton);
    expectAlert("monster_is_upg");

    stepFor(5000);
    tap(UnlockButton);
    // The account holds no gold here, yet the question appears: asking does not depend on being
    // able to pay.
    waitForText(localized("purchase_planet"));
}

TEST_F(Preview, AnUpgradeWithoutAMonsterBlocksNothingAndTheBackKeyClosesTheDialogFirst)
{
    preview(Planet::Halo);
    // The -1 stands where the test above has a monster's index. With no monster named, an end time
    // one minute ahead blocks nothing.
    user().monster_upgrade(UpgradeBaseRef<false>::create(-1, 0, session().time_estimated() + 60000));
    tap(UnlockButton);
    waitForText(localized("purchase_planet"));
    pressBack();
    expectToStay();
    EXPECT_EQ(dialogCount(), 0);
    pressBack();
    waitForScene(Route::Level);
}

TEST_F(Preview, APlanetWithoutAUsableTemplateIsNotOpened)
{
    enter(Planet::Halo);
    // A category other than the tapped planet's, so the last check can tell that the refused tap
    // did not overwrite it.
    payload().category(Planet::Meadow);
    const long long unknown = libp::IntTupleRef<int, false>::create(7, 99);
    // Two ways to have no template: a list without an entry for the planet, and an entry that is
    // there but leads to no usable map.
    for (const libp::DynamicList& indices : {libp::DynamicList{}, libp::DynamicList{unknown, unknown}}) {
        user().map_indices(indices);
        tapPlanet(Planet::Halo);
        expectAlert("maze_is_unplayable");
        EXPECT_EQ(payload().category(), Planet::Meadow);
    }
}

TEST_F(Preview, ABrokenMazeIsNotForSale)
{
    startEmpty();
    libp::shared_buf text;
    // Breaks off inside the opening tag, so it cannot be parsed as XML.
    text.print("<Map version=\"6\"");
    payload().category(Planet::Halo);
    payload().map(text);
    // Goes straight to the preview, since a tap on the planet would choose a map of its own and
    // replace this one.
    goTo(Route::Preview);

    expectAlert("maze_is_unplayable");
    // The button exists but is hidden, unlike on planets that are not for sale, where find()
    // returns null.
    EXPECT_FALSE(node(UnlockButton).isVisible());
    pressBack();
    waitForScene(Route::Level);
}

struct Refused {
    int code;
    /// The alert's text key; without one, its text.
    std::string key;
    std::string text;
};

// GoogleTest finds this by its name and uses it to describe the parameter; otherwise a failure
// would list the raw bytes of the struct.
void PrintTo(const Refused& refused, std::ostream* out)
{
    *out << "code " << refused.code;
}

/// The server sells the planet; the relay turns its answer into a refusal.
class RefusedPreview : public Preview, public testing::WithParamInterface<Refused> {
protected:
    // Members are initialised before the body runs, so the relay already exists here. It connects
    // to the server of the base class, which is constructed earlier still.
    RefusedPreview() { serverRoute = relay.endpoint(); }

    ReplyRelay relay{server.endpoint()};
};

TEST_P(RefusedPreview, ARefusalIsShownAndLoggedAndTheMazeStays)
{
    preview(Planet::Halo, 12000);
    const std::string maze = session().localmap().make_str();
    const Refused refused = GetParam();
    // Limited to the purchase of a planet, so the requests made on the way to it pass unchanged.
    relay.damageNext(requestsOf(RemoteBindSignal::Buy, RemoteBindBuyCategory::Planet),
                     [refused](libp::Dynamic& reply) {
                         auto& record = reply.cast<server::Record>();
                         record.insert_override("code", refused.code);
                         record.insert_override("errorinfo", std::string("the server's own words"));
                     });
    const LogCapture log;
    buy();
    waitUntil([&] { return relay.hasDamaged(); }, "the refusal");
    // The relay has altered the reply by now, but the game still has to receive it and show the
    // alert.
    settle();

    EXPECT_TRUE(showsText(refused.key.empty() ? refused.text : localized(refused.key)));
    EXPECT_THAT(log.lines(), Contains(HasSubstr("the server's own words")));
    expectToStay();
    EXPECT_EQ(session().localmap().make_str(), maze);
    EXPECT_THAT(shell.sent(shell::code::PlanetBought), IsEmpty());
}

// Code 121 has a localized text; 101 has none, so its alert is compared with the literal words.
INSTANTIATE_TEST_SUITE_P(Codes, RefusedPreview,
                         testing::Values(Refused{.code = 121, .key = "you_need_more_golds"},
                                         Refused{.code = 101, .text = "An error occured:\n  ItemOwned"}));

} // namespace
