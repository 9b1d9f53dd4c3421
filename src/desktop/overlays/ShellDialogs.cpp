/*
 * Builds the panels that an `Overlay` shows for the shell. The simple ones are the game's own
 * popups with other texts; the rest start from a titled frame and add a countdown, score rows or
 * badges at offsets from its centre. No outcome is attached here: the overlay binds the buttons
 * afterwards. Honours are read once, while a panel is built, so an open dialog doesn't follow
 * later changes.
 */
#include "desktop/overlays/ShellDialogs.h"

#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/LeagueNames.h"
#include "builders/dialogs/Popups.h"
#include "desktop/profile/Honours.h"
#include "engine/actions/Actions.h"
#include "game/rules/AppConst.h"
#include "services/Services.h"
#include "ui/textures/TextureBank.h"

#include <algorithm>

namespace desktop {
namespace {

using engine::Node;

constexpr int NoticeTextSize = 35;
constexpr engine::Vec2 NoticeTextOffset{0, 35};

/// Has a sheet loaded while it exists, and leaves the bank as it was, since the start-up scene must find the
/// sheet still to be loaded. Sprites that were made meanwhile stay drawable.
class BorrowedSheet {
public:
    explicit BorrowedSheet(std::string sheet) : key(std::move(sheet)), borrowed(!bank.get(key))
    {
        // A sheet that was already in the bank belongs to someone else, so it is neither loaded
        // here nor unloaded at the end.
        if (borrowed)
            bank.load(key);
    }
    BorrowedSheet(const BorrowedSheet&) = delete;
    BorrowedSheet& operator=(const BorrowedSheet&) = delete;
    ~BorrowedSheet()
    {
        if (borrowed)
            bank.unload(key);
    }

private:
    // The order of these members matters: they are initialised from top to bottom, and `borrowed`
    // is worked out from `bank` and `key`.
    TextureBank& bank = *TextureBank::instance();
    std::string key;
    bool borrowed;
};

void shrinkToWidth(Node& label, float room)
{
    // Never enlarges a label. With a scale of 0.55 and room for 220, a label 1000 wide goes down
    // to 0.22, while one 300 wide would fit at 0.73 and so keeps its 0.55.
    label.setScale(std::min(label.getScaleX(), room / label.getContentSize().width));
}

Dialog createTitledDialog(const char* frame, const char* titleKey, float titleY)
{
    const Dialog dialog(frame);
    addLocalizedText(dialog.frame, FontId::Title, titleKey, centered(0, titleY).scaled(0.7F));
    dialog.addCloseButton(-30, -30);
    return dialog;
}

void addCountdown(Node& parent)
{
    Node* holder = addGroup(parent);
    std::vector<engine::Action> ticks;
    // With `VideoSeconds` at 3 this makes steps for 3, 2 and 1, a second each, so the countdown
    // ends together with the video.
    for (int left = VideoSeconds; left > 0; --left) {
        const auto showNumber = [holder, left] {
            // Each number takes the place of the one before under the same tag, and shrinks from 3
            // to 2.2 as it appears.
            replaceChild(*holder, DisplayTag::Value, createNumber(left), centered().scaled(3))
                ->run(engine::scaleTo(0.2F, 2.2F));
        };
        ticks.push_back(sequence(engine::call(showNumber), engine::delay(1)));
    }
    holder->run(engine::sequence(std::move(ticks)));
}

void addProgressBar(Node& parent, const Place& where)
{
    constexpr engine::Size Size{480, 12};
    Node* track = place(parent, libgx::createRectangle(Size, engine::colors::Black, 140), where);
    // Anchored at its left edge, so that scaling makes the bar grow to the right instead of from
    // the middle.
    Node* bar = place(*track, libgx::createRectangle(Size, engine::Rgb{255, 196, 48}),
                      at(0, 0).anchored(engine::anchor::BottomLeft));
    bar->setScaleX(0);
    bar->run(engine::scaleTo(VideoSeconds, 1));
}

// A missing score shows a dash, which keeps it apart from a registered score of 0.
void addScoreRow(Node& frame, float y, const char* icon, const char* nameKey, std::optional<long long> score)
{
    Node* row = addSprite(frame, "dlg_border_c.png", centered(0, y).scaled(1.15F));
    addSprite(*row, icon, centered(-205, 0).scaled(0.85F));
    shrinkToWidth(*addLocalizedText(*row, FontId::Body, nameKey,
                                    centered(-165, 0).anchored(engine::anchor::Left).scaled(0.55F)),
                  220);
    const Place right = centered(225, 0).anchored(engine::anchor::Right);
    if (score)
        shrinkToWidth(*addNumber(*row, *score, right), 155);
    else
        addText(*row, FontId::Body, "–", right.scaled(0.6F));
}

void addBadge(Node& frame, engine::Vec2 offset, const std::string& picture, const std::string& caption,
              bool earned)
{
    constexpr engine::Rgb Dimmed{84, 88, 120};
    Node* tile = addSprite(frame, "dlg_completed_border0.png", centered(offset.x, offset.y).scaled(0.7F));
    Node* icon = addSprite(*tile, picture);
    // Makes every picture 140 wide inside the tile, whatever its own size. The tile is itself
    // scaled by 0.7, so that is 98 in the frame.
    icon->setScale(140 / icon->getContentSize().width);
    if (!earned)
        icon->setColor(Dimmed);
    addSprite(*tile, earned ? "dlg_icon_check.png" : "dlg_icon_lock.png", centered(62, -56));
    // The caption hangs on the frame, not on the tile, so the tile's scale doesn't shrink it. The
    // limit of 175 keeps it within a cell, which is 190 wide.
    shrinkToWidth(*addText(frame, FontId::Small, caption, centered(offset.x, offset.y - 78)), 175);
}

} // namespace

Panel* createQuitDialog(const std::string& question)
{
    // Both sheets must be there while the popup is built. They are given back only after the
    // return value has been made.
    const BorrowedSheet buttons("sheet_dlg_shared.plist");
    const BorrowedSheet frames("sheet_dlg_shared_frame.plist");
    return NodeBuilder::createConfirmPopup(question);
}

Panel* createPurchaseDialog()
{
    return NodeBuilder::createConfirmPopup(localized("shell_purchase"), NoticeTextSize, NoticeTextOffset);
}

Panel* createVideoDialog()
{
    const Dialog dialog = createTitledDialog(Dialog::AlertFrame, "shell_video", 105);
    addCountdown(*addSprite(dialog.frame, "dlg_completed_border0.png", docked(Dock::Left, 60, -50)));
    Node* box = addSprite(dialog.frame, "dlg_completed_border1.png", centered(90, -50));
    shrinkToWidth(*addLocalizedText(*box, FontId::Body, "shell_video_desc", centered(0, 16).scaled(0.6F)),
                  490);
    addProgressBar(*box, centered(0, -44));
    // `panel` refers to a node outside the local `dialog`, so its address stays good after the
    // return.
    return &dialog.panel;
}

Panel* createLeaderboardDialog(const Honours& honours)
{
    const LaunchSettings& ids = services::launchSettings();
    const Dialog dialog = createTitledDialog(Dialog::AlertFrame, "shell_best_scores", 115);
    addScoreRow(dialog.frame, 10, "icon_trophy_on.png", "shell_trophies",
                honours.findScore(ids.trophyLeaderboard));
    addScoreRow(dialog.frame, -100, "icon_gold.png", "shell_stolen_gold",
                honours.findScore(ids.stolenGoldLeaderboard));
    return &dialog.panel;
}

Panel* createAchievementsDialog(const Honours& honours)
{
    constexpr int Columns = 5;
    constexpr engine::Size Cell{190, 166};
    constexpr engine::Vec2 First{-380, 150};

    const LaunchSettings& ids = services::launchSettings();
    const Dialog dialog = createTitledDialog(Dialog::LargeFrame, "shell_achievements", 262);
    // Rows of five, each shifted by half a cell from the one above. Planet index 7 falls in row 1,
    // column 2.5, which puts it at x = -380 + 2.5 * 190 = 95 and y = 150 - 166 = -16.
    for (int planet = 0; planet < Achievement::PlanetCount; ++planet) {
        const int row = planet / Columns;
        const float column = planet % Columns + row * 0.5F;
        addBadge(dialog.frame, {First.x + column * Cell.width, First.y - row * Cell.height},
                 "dlg_star_on.png", localized("shell_planet", planet + 1),
                 honours.hasAchievement(ids.planetAchievements[planet]));
    }
    // The leagues fill the third row, at y = 150 - 2 * 166 = -182. The planets must therefore fit
    // in the two rows above, which hold ten.
    for (int step = 0; step < Achievement::LeagueStepCount; ++step) {
        // A badge stands for the last league of its step, so step 0 gives `LeaguesPerStep` and not
        // 0.
        const int league = (step + 1) * Achievement::LeaguesPerStep;
        addBadge(dialog.frame, {First.x + step * Cell.width, First.y - 2 * Cell.height},
                 AppConst::IconLeague(league), NodeBuilder::createLeagueShortName(league),
                 honours.hasAchievement(ids.leagueAchievements[step]));
    }
    return &dialog.panel;
}

Panel* createNoLinkNotice()
{
    return NodeBuilder::createAlertPopup(localized("shell_no_link"), NoticeTextSize, {0, 15});
}

Panel* createAddressNotice(const std::string& address)
{
    Panel* notice =
        NodeBuilder::createAlertPopup(localized("shell_cannot_open"), NoticeTextSize, NoticeTextOffset);
    // A long address is made smaller rather than cut, since the player needs all of it.
    shrinkToWidth(*addText(*notice, FontId::Body, address, centered(0, 45).scaled(0.65F)), 720);
    return notice;
}

} // namespace desktop
