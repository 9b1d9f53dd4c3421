#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

#include <string>

/// Rows are numbered as in `AppConst::LocaleList`.
namespace language_dialog {

/// For touches: the scroll view, on that the panel of the rows, and on that the first row.
constexpr int List = 1300000;
constexpr int Rows = 1300000;
constexpr int FirstRow = 1300000;
/// A PushButtonGroup, which is also marked as `List`.
constexpr int Group = 1310000;

constexpr Command<void, int> GetCheckedRow{1010000};

} // namespace language_dialog

namespace NodeBuilder {

/// Starts on the row of `language`, or on the first if it has none. Closes with `DialogId::Close`.
Panel* createLanguageDialog(const std::string& language);

} // namespace NodeBuilder
