#pragma once

#include "builders/dialogs/Dialog.h"
#include "foundation/values/DynamicMap.h"
#include "ui/widgets/ScrollView.h"

#include <string>

// What the dialogs with a scrolling list share.

/// Shows the top of `content` in a view of that height, which takes touches under `id`.
ScrollView& addList(const Dialog& dialog, int id, engine::Node* content, float height, const Place& where);

/// The position bar of a list, `dx` to the right of its middle.
void addScrollBar(ScrollView& list, float dx, float height);

using RowBuilder = std::function<engine::Node*(const libp::DynamicMap<std::string>& entry)>;

/// Builds the rows of one list of entries from the server. Those that cannot be shown are left out and
/// logged together in one line, so that a list of junk costs the log no more than one bad entry.
class ListRows {
public:
    /// `list` names the list in the log.
    explicit ListRows(std::string list) : list(std::move(list)) {}

    /// The row of an entry; null for one that cannot be shown.
    engine::Node* tryBuild(const libp::Dynamic& entry, const RowBuilder& build);
    /// The line of the entries left out, if there were any.
    void logLeftOut() const;

private:
    std::string list;
    int entries = 0;
    int leftOut = 0;
    std::string firstFault;
};
