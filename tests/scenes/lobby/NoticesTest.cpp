/*
 * Checks the notices that the lobby raises by itself on entry: quest rewards, demotion, promotion,
 * the end of a season, finished upgrades and achievements. A test usually prepares the account on
 * the server, enters, closes the notice and then looks at the balance or the record. Closing is
 * what claims or acknowledges, so a further visit must stay silent. Where several notices are due,
 * their order and number are checked as well, partly through the sounds they make.
 */
#include "LobbyFixture.h"
#include "engine/nodes/Sprite.h"
#include "services/shell/ShellSignals.h"
#include "support/SoundLog.h"
#include "ui/Layout.h"

using namespace testing;

namespace {

class LobbyNotice : public LobbyFixture {
protected:
    // Expects the current visit to be over with its dialogs before it enters again. The 100
    // milliseconds leave room for a notice that does not open in the very first frame.
    void expectNoneOnTheNextVisit()
    {
        EXPECT_EQ(dialogCount(), 0);
        enter();
        stepFor(100);
        EXPECT_EQ(dialogCount(), 0);
    }

    /// Whether a sprite of the top dialog shows that frame.
    bool dialogPictures(const std::string& frame) const
    {
        // The sprite is created only to learn its frame, and the Ref releases it at the end of the
        // statement. Frames count as equal when they share the texture and the corner of their
        // rectangle, since the texture alone could hold several pictures.
        const engine::SpriteFrame wanted = engine::Ref<engine::Sprite>(createSprite(frame))->getFrame();
        // A std::function rather than auto, because the lambda has to call itself to walk down the
        // tree.
        const std::function<bool(const engine::Node&)> shows = [&](const engine::Node& node) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
            if (sprite && sprite->getFrame().texture == wanted.texture &&
                sprite->getFrame().rect.x == wanted.rect.x && sprite->getFrame().rect.y == wanted.rect.y)
                return true;
            return std::ranges::any_of(node.getChildren(), [&](const auto& child) { return shows(*child); });
        };
        // The count is tested first, so dialog() is not asked for when none is open.
        return dialogCount() > 0 && shows(dialog());
    }
};

TEST_F(LobbyNotice, QuestsPayInOrderAndOnceAndThenTheirButtonGoes)
{
    for (int quest = 0; quest < UserFlag::QuestCount; ++quest)
        winAllStars(quest);
    enter();
    // Each reward is shown alone, and the next comes only after the one before is closed: 50 + 100
    // + 200 make the 350 rubies below.
    for (const char* reward : {"+50", "+100", "+200"}) {
        waitForDialog();
        EXPECT_EQ(dialogCount(), 1);
        EXPECT_TRUE(dialogShows(reward));
        choose(DialogId::Close);
    }
    expectBalance(Gold, Rubies + 350);
    // In the running lobby the button is merely hidden; on the next visit it is not built at all.
    EXPECT_FALSE(node(lobby::QuestButton).isVisible());
    expectNoneOnTheNextVisit();
    EXPECT_EQ(find(lobby::QuestButton), nullptr);
}

TEST_F(LobbyNotice, StaysOpenWhenItsClaimIsRefused)
{
    winAllStars(0);
    enter();
    waitForDialog();
    refuseRequests();
    choose(DialogId::Close);
    // The alert lies over the notice, which stays open because its claim failed. The first Close
    // below removes the alert, the second repeats the claim, and the reward is paid a single time.
    EXPECT_EQ(dialogCount(), 2);

    tamper = {};
    choose(DialogId::Close);
    choose(DialogId::Close);
    EXPECT_EQ(dialogCount(), 0);
    expectBalance(Gold, Rubies + 50);
}

TEST_F(LobbyNotice, ADemotionIsAcknowledgedWithTheFlagsOfThatMoment)
{
    winAllStars(0);
    server.setFlag(player.id, UserFlag::Demoted);
    enter();
    choose(DialogId::Close);
    choose(DialogId::Close);

    const auto uploads = requests.of(RemoteBindUploadCategory::Flags);
    ASSERT_THAT(uploads, SizeIs(1));
    // The quest's claim, confirmed first, has set its flag since, and the upload keeps it.
    EXPECT_EQ(uploads[0].cast<long long>(), 1 << UserFlag::Tutorial | 1 << UserFlag::Quest0);
    expectNoneOnTheNextVisit();
}

TEST_F(LobbyNotice, APromotionShowsOnce)
{
    enter();
    SoundLog sounds;
    // The promotion is set in the payload after the first visit, so it is the revisit that finds
    // it.
    payload().promoted(true);
    revisit();
    EXPECT_THAT(sounds.names(), Contains("snd_tier_up.mp3"));
    sounds.clear();
    choose(DialogId::Close);
    EXPECT_THAT(sounds.names(), ElementsAre("snd_click.mp3", "snd_click.mp3"));
    revisit();
    EXPECT_EQ(dialogCount(), 0);
}

TEST_F(LobbyNotice, ASeasonPaysOnce)
{
    enter();
    close();
    // Moves the clock one millisecond past the end of the season. The lobby is closed meanwhile,
    // so the season is settled on the next entry.
    clock.advance(server.account(player.id).user().league_expire() - libp::now() + 1);
    enter();
    choose(DialogId::Close);
    const auto [gold, rubies] = AppConst::ValueRewardLeague(AppConst::LowestLeague);
    expectBalance(Gold + gold, Rubies + rubies);
    expectNoneOnTheNextVisit();
}

TEST_F(LobbyNotice, OfTwoFinishedUpgradesEachVisitReportsOne)
{
    prepare([](server::User account) {
        // Both upgrades ended a millisecond ago. The mine's is reported first, and after its
        // notice no dialog may follow in the same visit.
        account.mine_upgrade(UpgradeBaseRef<false>::create(MineKind::Speed, 0, libp::now() - 1));
        account.monster_upgrade(UpgradeBaseRef<false>::create(1, 0, libp::now() - 1));
    });
    enter();
    choose(DialogId::Close);
    EXPECT_EQ(user().mine_speed(), 1);
    EXPECT_EQ(dialogCount(), 0);

    revisit();
    choose(DialogId::Close);
    EXPECT_EQ(user().monster_info().get(1).level(), 1);
}

TEST_F(LobbyNotice, TheFirstNoticeShownAfterAFinishedUpgradeWasQueuedSoundsIt)
{
    // The quest's notice waits behind the dead stock until the upgrade's end looks again, over dialogs: that
    // pass queues the monster's notice behind it, and the quest's once more.
    winAllStars(0);
    prepare([](server::User account) {
        account.mine_level().cast_mutable().set(MineKind::DeadStock, 2);
        account.dead_pos({std::string("3.50#2.00")});
        account.monster_upgrade(UpgradeBaseRef<false>::create(1, 0, libp::now() + 20'000));
    });
    enter();
    ASSERT_EQ(dialogCount(), 1);
    // The log begins after the first dialog has opened, so the opening of that one is not in the
    // list.
    const SoundLog sounds;
    waitUntil([&] { return dialogCount() == 4; }, "three notices over the dead stock");
    // Three notices make three clicks, and the purchase sound follows the first click. It
    // therefore goes with the quest's notice, which was already waiting, and not with the
    // monster's behind it.
    EXPECT_THAT(sounds.names(),
                ElementsAre("snd_click.mp3", "snd_outfit_buy.mp3", "snd_click.mp3", "snd_click.mp3"));
}

TEST_F(LobbyNotice, AFinishedMonsterIsPicturedAsTheRecordStillHasItAndTheRiseFromThere)
{
    constexpr int Slot = 1;
    constexpr int Level = 9;
    prepare([](server::User account) {
        account.monster_info().get(Slot).cast_mutable().level(Level);
        account.monster_upgrade(UpgradeBaseRef<false>::create(Slot, 0, libp::now() - 1));
    });
    enter();
    const int kind = user().monster_info().get(Slot).type();
    // Level 9 and level 10 are pictured differently.
    ASSERT_NE(AppConst::IconMonster(kind, Level), AppConst::IconMonster(kind, Level + 1));
    EXPECT_TRUE(dialogPictures(AppConst::IconMonster(kind, Level)));
    EXPECT_FALSE(dialogPictures(AppConst::IconMonster(kind, Level + 1)));
    // The picture is of the old level, while the text names the damage before and after the rise.
    EXPECT_TRUE(dialogShows(std::to_string(AppConst::ValueMonsterDamage(kind, Level))) &&
                dialogShows(std::to_string(AppConst::ValueMonsterDamage(kind, Level + 1))));
}

TEST_F(LobbyNotice, AchievementsAreStoredAndUnlockedOnce)
{
    // Planets count from 0 here. Stars at 9 on planets 0 and 3 unlock planet_1 and planet_4, while
    // planet 1, with stars at 8 only, unlocks nothing.
    server.setStars(player.id, 0, 9, 1);
    server.setStars(player.id, 1, 8, 3);
    server.setStars(player.id, 3, 9, 2);
    server.setTrophies(player.id, AppConst::ValueLeagueBoundary(8));
    enter();
    revisit();
    EXPECT_THAT(shell.sent(shell::code::Achievement),
                ElementsAre(HasSubstr("planet_1"), HasSubstr("planet_4"), HasSubstr("league_3"),
                            HasSubstr("league_6")));
    // Bits 0 and 3 belong to the two planets, bits 9 and 10 to the two leagues. The revisit before
    // this adds no repeated message for what is stored already.
    EXPECT_EQ(server.account(player.id).user().achievements().get_rawdata(), 0b110'0000'1001);
    EXPECT_THAT(requests.of(RemoteBindUploadCategory::Achievements), SizeIs(2));
}

} // namespace
