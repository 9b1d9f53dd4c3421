#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

/// Picks the figures of a result: none in the tutorial, gold in a level, gold and trophies in an invasion.
enum class ClearDialogType : int {
    TutorialClear = 10,
    /// The invasion of the tutorial.
    TutorialExClear = 11,
    SingleClear = 20,
    SingleClearThreeStars = 21,
    InvadeClear = 30,
    InvadeClearThreeStars = 31,
};

/// The ids of the clear and fail dialogs, and the stars of the dead dialog.
namespace result_dialog {

constexpr int OkButton = DialogId::Close;
/// The three lit stars are marked from here on, left to right. They start transparent.
constexpr int FirstLitStar = 1310000;

/// Each exists only if the dialog's type has that figure.
constexpr Command<int> ShowGold{1160000};
constexpr Command<int> ShowTrophies{1170000};

// Only a cleared invasion has these.
constexpr int BonusButton = 1300000;
/// Marked; holds the grey roulette icon under `DisplayTag::Value`.
constexpr int RouletteAnchor = 1470000;
/// `BonusButton` goes on taking touches until it is hidden itself.
constexpr Command<> HideBonus{1010000};

} // namespace result_dialog

namespace dead_dialog {

constexpr int QuitButton = 1300000;
constexpr int RetryButton = 1300001;

} // namespace dead_dialog

namespace NodeBuilder {

/// Depends on the type alone: the caller lights the stars and sets the figures, which start blank.
Panel* createClearDialog(int stars, int gold, int trophies, ClearDialogType type);
/// Its figures start at 0.
Panel* createFailDialog(ClearDialogType type);
/// In English only.
Panel* createDeadDialog();

} // namespace NodeBuilder
