/*
 * Builds the options dialog on a large frame, with rows of settings on the left and a column of
 * links and two audio switches on the right. The row helpers fix the columns, so that a caller
 * gives a text key, a height and the value or control. Buttons and switches are registered with
 * the dialog under the ids of `option_dialog`; what a press does, and which switches should be on,
 * is left to the owner of the panel.
 */
#include "builders/dialogs/OptionDialog.h"

#include "builders/dialogs/Dialog.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"

using namespace option_dialog;
namespace anchor = engine::anchor;

namespace {

constexpr const char* Version = "1.65";
// Shared by the row buttons and the on/off switch, so that the controls in the column are equally
// large. The mark positions in `createOnOffSwitch` are measured on this width.
constexpr engine::Size RowControlSize{232, 62};
constexpr float LinkColumn = 926;

void addRowLabel(const Dialog& dialog, const char* key, float y)
{
    addLocalizedText(dialog.frame, FontId::Title, key, at(110, y).scaled(0.4F).anchored(anchor::Left));
}

// The value is anchored at its right end, so a longer one grows towards the label and the column
// keeps its right edge.
void addFactRow(const Dialog& dialog, const char* key, float y, engine::Node* value)
{
    addRowLabel(dialog, key, y);
    place(dialog.frame, value, at(650, y).anchored(anchor::Right));
}

void addControlRow(const Dialog& dialog, const char* key, float y, int id, InteractiveNode* control)
{
    addRowLabel(dialog, key, y);
    dialog.add(id, control, at(570, y));
}

Button* createRowButton(const char* key)
{
    Button* button = createButton("dlg_option_btn", RowControlSize);
    addLocalizedText(*button, FontId::Small, key);
    return button;
}

engine::Node* createSwitchFace(float markX)
{
    engine::Node* face = createSprite("dlg_option_btn_off.png");
    addSprite(*face, "dlg_option_btn_check.png", at(markX, 31));
    return face;
}

CheckBox* createOnOffSwitch()
{
    // The two faces differ only in where the check mark sits, the checked one first. The middle of
    // the switch is at 232 / 2 = 116, so the mark at 63 falls on "on" (116 - 50 = 66) and the mark
    // at 169 on "off" (116 + 50 = 166). Move the words and the marks together.
    CheckBox* box = CheckBox::create(false, RowControlSize, createSwitchFace(63), createSwitchFace(169));
    addLocalizedText(*box, FontId::Small, "on", centered(-50, 0));
    addLocalizedText(*box, FontId::Small, "off", centered(50, 0));
    return box;
}

void addSettings(const Dialog& dialog)
{
    VolatileData& session = *VolatileData::instance();
    addLocalizedText(dialog.frame, FontId::Title, "settings", at(400, 600).scaled(0.85F));
    addSprite(dialog.frame, "dlg_option_border.png", at(402, 317));

    const std::string userNumber = libp::make_str("%0", session.localuser().idx_user());
    addFactRow(dialog, "user_number", 500, NodeBuilder::buildTextNode(FontId::Small, userNumber));
    addFactRow(dialog, "app_version", 440, libgx::createTextLabel(Version, 24, engine::colors::White));
    addControlRow(dialog, "language", 340, LanguageButton, createRowButton("select"));
    addControlRow(dialog, "push_notification", 250, NotificationSwitch, createOnOffSwitch());
    // An empty login id means a guest. For other players the row is missing, so code that looks up
    // `AccountButton` must allow for that.
    if (AppConf::instance()->loginid().empty())
        addControlRow(dialog, "google_play_game_service", 160, AccountButton,
                      createRowButton(session.gamecenter() ? "sign_out" : "sign_in"));
}

void addLink(const Dialog& dialog, int id, IFontLabel* text, float y)
{
    // The text is placed on the button, not on the frame, so `y` moves both.
    place(*dialog.add(id, createButton("dlg_btn_play", {290, 120}), at(LinkColumn, y)), text);
}

void addAudioSwitch(const Dialog& dialog, int id, const std::string& stem, float dx)
{
    // The socket's picture also gives the switch its size, so a different picture changes both.
    engine::Node& socket = *addSprite(dialog.frame, "btn_alert_frame.png", at(LinkColumn + dx, 180));
    // Here the "_on" face is the switch that is on: it lights up, and the plain "_off" face is silence.
    dialog.add(id, socket,
               CheckBox::create(false, socket.getContentSize(), createSprite(stem + "_on.png"),
                                createSprite(stem + "_off.png")));
}

void addLinks(const Dialog& dialog)
{
    addLocalizedText(dialog.frame, FontId::Title, "helpful_links", at(LinkColumn, 600).scaled(0.75F));
    addLink(dialog, SupportButton, NodeBuilder::buildLocalizedTextNode(FontId::Small, "homepage"), 480);
    addLink(dialog, PromotionCodeButton, NodeBuilder::buildLocalizedTextNode(FontId::Small, "promotion_code"),
            380);
    // The same in every language.
    addLink(dialog, MoreGamesButton, NodeBuilder::buildTextNode(FontId::Small, "MORE GAMES"), 280);
    addAudioSwitch(dialog, SoundSwitch, "menu_sound", -80);
    addAudioSwitch(dialog, MusicSwitch, "menu_music", 80);
}

} // namespace

Panel* NodeBuilder::createOptionDialog()
{
    const Dialog dialog(Dialog::LargeFrame);
    dialog.addCloseButton(-30, -30);
    addSprite(dialog.frame, "dlg_option_splitter.png", centered(134, 0));
    addSettings(dialog);
    addLinks(dialog);
    return &dialog.panel;
}
