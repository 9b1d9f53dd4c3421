/*
 * Shows the dialogs that end a game, cleared, failed or dead, as the topic "result". The figures
 * are not passed to the clear dialog on creation, but sent afterwards as commands to the panel
 * that `showClear` returns.
 */
#include "builders/dialogs/ResultDialogs.h"
#include "gallery/Topic.h"
#include "ui/widgets/Controls.h"

using gallery::Studio;
using namespace NodeBuilder;
using namespace result_dialog;
using enum ClearDialogType;

namespace {

Panel& showClear(Studio& studio, ClearDialogType type, int stars)
{
    Panel& dialog = *studio.showDialog(createClearDialog(stars, 0, 0, type));
    // Lit stars carry consecutive marks, so two stars mean FirstLitStar and FirstLitStar + 1. They
    // are made opaque by hand, because no stamping animation is played here.
    for (int star = 0; star < stars; ++star)
        marked(dialog, FirstLitStar + star).setOpacity(engine::Opaque);
    return dialog;
}

void level(Studio& studio)
{
    sendCommand(showClear(studio, SingleClear, 3), ShowGold, 1200);
}

void tutorial(Studio& studio)
{
    showClear(studio, TutorialClear, 1);
}

void tutorialInvasion(Studio& studio)
{
    Panel& dialog = showClear(studio, TutorialExClear, 3);
    sendCommand(dialog, ShowGold, 3000);
    sendCommand(dialog, ShowTrophies, 9);
}

void invasion(Studio& studio)
{
    Panel& dialog = showClear(studio, InvadeClear, 2);
    sendCommand(dialog, ShowGold, 64'300);
    sendCommand(dialog, ShowTrophies, 24);
    studio.snap();
    // Sends twice the first amount, 2 * 64'300, and hides the bonus, to show the dialog after
    // doubling.
    sendCommand(dialog, ShowGold, 128'600);
    sendCommand(dialog, HideBonus);
    studio.snap("doubled");
}

auto failure(ClearDialogType type)
{
    // Captures the type by value, as the lambda runs after `failure` has returned.
    return [type](Studio& studio) { studio.showDialog(createFailDialog(type)); };
}

const gallery::Topic Results("result",
                             {
                                 {"clear_level", level},
                                 {"clear_tutorial", tutorial},
                                 {"clear_tutorial_invasion", tutorialInvasion},
                                 {"clear_invasion", invasion},
                                 {"fail_level", failure(SingleClear)},
                                 {"fail_invasion", failure(InvadeClear)},
                                 {"fail_without_figures", failure(TutorialClear)},
                                 {"dead", [](Studio& studio) { studio.showDialog(createDeadDialog()); }},
                             });

} // namespace
