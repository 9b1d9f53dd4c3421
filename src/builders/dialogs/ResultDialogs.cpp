/*
 * Builds the clear, fail and dead dialogs from shared pieces: a title with three stars, a band
 * that carries figures or notes, and a row of buttons. The type decides which figures the band
 * gets, and each figure brings a command with which the caller sets its number. The band is made
 * apart from the frame, filled, and attached late, because what is attached after it is drawn over
 * it and what came before lies under it.
 */
#include "builders/dialogs/ResultDialogs.h"

#include "builders/dialogs/Dialog.h"

#include <functional>

using engine::Node;
using namespace result_dialog;

namespace {

// Heights in the frame's own coordinates for `inFrame`, not offsets from its centre.
constexpr float BandY = 235;
constexpr float ButtonY = 110;

bool isLevel(ClearDialogType type)
{
    return type == ClearDialogType::SingleClear || type == ClearDialogType::SingleClearThreeStars;
}

bool isInvasion(ClearDialogType type)
{
    return type == ClearDialogType::InvadeClear || type == ClearDialogType::InvadeClearThreeStars;
}

// Wider than `isInvasion`: the tutorial's invasion shows trophies too, but gets neither the
// roulette icon nor the video bonus, which depend on `isInvasion`.
bool hasTrophies(ClearDialogType type)
{
    return isInvasion(type) || type == ClearDialogType::TutorialExClear;
}

/// At the height `y` of the frame, and `dx` from its middle.
Place inFrame(const Dialog& dialog, float dx, float y)
{
    return at(dialog.frame.getContentCenter().x + dx, y);
}

/// The title is made once the frame stands.
Dialog createTitleAndStars(const std::function<IFontLabel*()>& makeTitle)
{
    const Dialog dialog(Dialog::PlayFrame);
    place(dialog.frame, makeTitle(), centered(0, 220).scaled(0.85F));
    // The places below run from left to right, so the ids `FirstLitStar`, + 1 and + 2 do too.
    int id = FirstLitStar;
    for (const Place& where : {at(225, 370).scaled(0.9F), at(340, 420), at(455, 370).scaled(0.9F)}) {
        Node* unlit = addSprite(dialog.frame, "dlg_star_off.png", where);
        // The lit star is a child of the unlit one and so takes over its place and scale. At
        // opacity 0 it lets the unlit star show through.
        Node* lit = addSprite(*unlit, "dlg_star_on.png", centered().layered(1));
        lit->setOpacity(0);
        dialog.panel.addMarkedNode(id++, lit);
    }
    return dialog;
}

/// The band below the stars, still outside the frame. Its inner part carries the figures.
struct Band {
    // Neither sprite is in the dialog until `addTo` places the border; the inner part then comes
    // along as its child.
    Node& border = *createSprite("dlg_border_a1.png");
    Node& inner = *addSprite(border, "dlg_border_c.png");

    /// After whatever the band is to cover.
    void addTo(const Dialog& dialog) const { place(dialog.frame, &border, inFrame(dialog, 0, BandY)); }
};

// Both x values are offsets from the middle of the band.
struct Figure {
    Command<int> command;
    const char* icon;
    float iconX;
    float rightEdge; ///< Of the number.
};

// The commands listed here are the only ones registered for figures, so a caller may send
// `ShowTrophies` only for a type that has trophies. `TutorialClear` gets an empty list.
std::vector<Figure> figuresOf(ClearDialogType type)
{
    if (isLevel(type))
        return {{ShowGold, "icon_gold.png", -80, 90}};
    if (hasTrophies(type))
        return {{ShowGold, "icon_gold.png", -150, 20}, {ShowTrophies, "icon_trophy_on.png", 80, 170}};
    return {};
}

// Adds the icon at once, but the number only when the command is sent. Each send replaces the
// number under the same tag, so values do not pile up. The number keeps its right edge and grows
// left, towards the icon.
void addFigure(Panel& panel, Node& band, const Figure& figure, float scale)
{
    addSprite(band, figure.icon, centered(figure.iconX, 0));
    Node* holder = addGroup(band, centered(figure.rightEdge, 0));
    addCommand(panel, figure.command, [holder, scale](int value) {
        replaceChild(*holder, DisplayTag::Value, createNumber(value),
                     centered().anchored(engine::anchor::Right).scaled(scale));
    });
}

void addNote(Node& band, const std::string& text, int pointSize, float dy)
{
    place(band, libgx::createTextLabel(text, pointSize, engine::colors::White), centered(0, dy));
}

void addRouletteIcon(const Dialog& dialog)
{
    // An empty group, so that the icon under `DisplayTag::Value` can be replaced while the place
    // and the mark stay.
    Node* anchor = addGroup(dialog.frame, inFrame(dialog, 210, BandY + 120));
    addSprite(*anchor, "play_clear_circle_icon_gray.png", centered().tagged(DisplayTag::Value));
    dialog.panel.addMarkedNode(RouletteAnchor, anchor);
}

void addVideoBonus(const Dialog& dialog)
{
    Node* group = addGroup(dialog.frame, centered(150, -214));
    addSprite(*group, "play_clear_ad_icon.png");
    // The button is made from a bare touch size; the two sprites on it give it its look.
    Button* button = dialog.add(BonusButton, *group, Button::create(engine::Size{200, 150}), at(120, -14));
    addSprite(*button, "play_clear_ad0_btn.png");
    addSprite(*button, "play_clear_ad0_front.png");
    // Hides the icon and the button together, as both are children of the group.
    addCommand(dialog.panel, HideBonus, [group] { group->setVisible(false); });
}

} // namespace

Panel* NodeBuilder::createClearDialog(int /*stars*/, int /*gold*/, int /*trophies*/, ClearDialogType type)
{
    const Dialog dialog = createTitleAndStars([] { return buildLocalizedTextNode(FontId::Title, "clear"); });
    const Band band;
    // Two figures share the band when there are trophies, so their numbers are drawn a little
    // smaller.
    for (const Figure& figure : figuresOf(type))
        addFigure(dialog.panel, band.inner, figure, hasTrophies(type) ? 0.9F : 1);
    if (type == ClearDialogType::TutorialClear) {
        addNote(band.inner, localized("tutorial_clear1"), 20, 18);
        addNote(band.inner, localized("tutorial_clear2"), 16, -18);
    }
    if (isInvasion(type)) {
        addRouletteIcon(dialog);
        addVideoBonus(dialog);
    }
    // Comes after the roulette icon, which stands only 120 above the band's middle, so that the
    // band covers its lower part.
    band.addTo(dialog);
    dialog.add(OkButton, createOkButton(), inFrame(dialog, 0, ButtonY));
    return &dialog.panel;
}

Panel* NodeBuilder::createFailDialog(ClearDialogType type)
{
    const Dialog dialog = createTitleAndStars([] { return buildLocalizedTextNode(FontId::Title, "fail"); });
    const Band band;
    for (const Figure& figure : figuresOf(type)) {
        addFigure(dialog.panel, band.inner, figure, 1);
        // The command must be registered by `addFigure` first; sending it here makes the figure
        // show 0 instead of staying blank.
        sendCommand(dialog.panel, figure.command, 0);
    }
    band.addTo(dialog);
    dialog.add(OkButton, createOkButton(), inFrame(dialog, 0, ButtonY));
    return &dialog.panel;
}

Panel* NodeBuilder::createDeadDialog()
{
    const Dialog dialog = createTitleAndStars([] { return buildTextNode(FontId::Title, "FAIL"); });
    const Band band;
    // The band has no figures here, only this note, so the dialog registers no figure commands.
    addNote(band.inner, "You failed to eat all the cubics.", 24, 0);
    band.addTo(dialog);
    dialog.add(dead_dialog::QuitButton, createActionButton("icon_action_quit.png"),
               inFrame(dialog, -145, ButtonY));
    dialog.add(dead_dialog::RetryButton, createActionButton("icon_action_retry.png"),
               inFrame(dialog, 145, ButtonY));
    return &dialog.panel;
}
