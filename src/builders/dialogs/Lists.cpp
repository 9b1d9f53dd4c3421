#include "builders/dialogs/Lists.h"

#include "foundation/log.h"
#include "ui/widgets/ScrollViewIndicator.h"

ScrollView& addList(const Dialog& dialog, int id, engine::Node* content, float height, const Place& where)
{
    const engine::Size size = content->getContentSize();
    ScrollView* list = place(
        dialog.frame, ScrollView::create({size.width, height}, content, {0, height - size.height}), where);
    // Registered once it is in the frame, so that a refused id leaves the list where it was put.
    dialog.panel.addInteractiveNode(id, list);
    return *list;
}

void addScrollBar(ScrollView& list, float dx, float height)
{
    auto* bar =
        ScrollViewIndicator::create(&list, {255, 255, 255, 128}, libp::Orientation::Vertical, {4, height});
    // At the default z. Where a list is raised over a page, as the league's is, the page's picture leaves the
    // bar a slot.
    place(*list.getParent(), bar, at(list.getPosition() + engine::Vec2{dx, 0}));
}

engine::Node* ListRows::tryBuild(const libp::Dynamic& entry, const RowBuilder& build)
{
    ++entries;
    try {
        return build(entry.cast<libp::DynamicMap<std::string>>());
    } catch (const std::exception& failure) {
        if (leftOut++ == 0)
            firstFault = failure.what();
        return nullptr;
    }
}

void ListRows::logLeftOut() const
{
    if (leftOut > 0)
        libp::log("The %0 leaves out %1 of %2 entries; the first: %3", list, leftOut, entries, firstFault);
}
