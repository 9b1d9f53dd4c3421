/*
 * Builds a keypad dialog whose typed code lives as a string in the panel's extra value. A click on
 * a character key or on backspace runs `type`, which edits that string and sends `RefreshDisplay`;
 * the command's handler then rebuilds the text on the display. The extra value and the command
 * must therefore both exist before a key can be clicked.
 */
#include "builders/dialogs/PromotionCodeDialog.h"

#include "builders/dialogs/Dialog.h"

namespace {

// Leaves a cell without a key. The cell still counts, so the ids after it do not close up.
constexpr char Gap = ' ';
constexpr char Enter = '\n';
constexpr char Backspace = '\b';

/// From the bottom row up.
constexpr std::string_view Keys = "ABCDEF "
                                  "56789 \n"
                                  "01234 \b";
// Each row of `Keys` must have exactly this many characters, gaps included, because a cell's row
// and column come from dividing its index by it.
constexpr int Columns = 7;
constexpr float KeySide = 115;

// Seven characters such as "12345AB" give "1234 5AB": `substr` cuts the last group short, and no
// space trails. An empty code gives an empty text.
std::string inGroupsOfFour(const std::string& code)
{
    std::string text;
    for (std::size_t start = 0; start < code.size(); start += 4)
        text += (start == 0 ? "" : " ") + code.substr(start, 4);
    return text;
}

void type(Panel& panel, char key)
{
    // Backspace on an empty code, or a character once the code is full, changes nothing and
    // returns before the redraw.
    std::string& code = panel.getExtra<std::string>();
    if (key == Backspace && !code.empty())
        code.pop_back();
    else if (key != Backspace && code.size() < promotion_code::MaxLength)
        code += key;
    else
        return;
    sendCommand(panel, promotion_code::RefreshDisplay);
}

Button* createKey(Panel& panel, char key)
{
    Button* button = createButton("lobby_btn1", {KeySide, KeySide});
    if (key == Enter) {
        addSprite(*button, "icon_action_ok.png");
        panel.addMarkedNode(promotion_code::EnterKey, button);
        // Returns before a click handler is connected, so this key never reaches `type`, which
        // would append the line break to the code.
        return button;
    }

    if (key == Backspace)
        addSprite(*button, "icon_action_play.png")->setScaleX(-1);
    else
        addText(*button, FontId::Title, std::string(1, key), centered().scaled(0.8F));
    button->on_clicked += [&panel, key](Button*) { type(panel, key); };
    return button;
}

void addKeypad(const Dialog& dialog)
{
    engine::Node& keypad = *addGroup(dialog.frame, centered(-KeySide * Columns / 2, -257.5F));
    for (int cell = 0; cell < std::ssize(Keys); ++cell) {
        if (Keys[cell] == Gap)
            continue;
        // The `8` is cell 10, so row 1 and column 3: its corner is at (345, 115) and its id is
        // `FirstKey` + 10.
        const int row = cell / Columns;
        const engine::Vec2 corner{KeySide * static_cast<float>(cell % Columns),
                                  KeySide * static_cast<float>(row)};
        Button* key = place(keypad, createKey(dialog.panel, Keys[cell]),
                            at(corner).anchored(engine::anchor::BottomLeft));
        dialog.panel.addInteractiveNode(promotion_code::FirstKey + cell, key);
    }
}

} // namespace

Panel* NodeBuilder::createPromotionalCodeDialog()
{
    const Dialog dialog("dlg_league.png");
    Panel* panel = &dialog.panel;
    addLocalizedText(dialog.frame, FontId::Title, "promotion_code",
                     at(dialog.frame.getContentCenter().x, 630).scaled(0.8F));
    dialog.addCloseButton(-60, -60);

    engine::Node* display = addSprite(dialog.frame, "dlg_league_row_focused.png", centered(0, 140));
    panel->addMarkedNode(promotion_code::Display, display);
    // `getExtra<std::string>` in `type` and in the handler below relies on this string being
    // there, even while it is empty.
    panel->setExtra(std::string());
    addCommand(*panel, promotion_code::RefreshDisplay, [panel, display] {
        const std::string text = inGroupsOfFour(panel->getExtra<std::string>());
        replaceChild(*display, DisplayTag::Value, buildTextNode(FontId::Title, text),
                     centered().scaled(0.7F));
    });

    addKeypad(dialog);
    return panel;
}
