#pragma once

#include "foundation/containers/StandardContainerRef.h"
#include "ui/widgets/Axis.h"
#include "ui/widgets/ContainerNode.h"

/// A carousel of equal pages behind a window. It follows the finger and settles on a page when released; a
/// short flick turns one page. Taps reach the registered widgets on the pages.
///
/// Page k is centred at the offset −k × the page's extent.
class Pivot : public ContainerNode {
public:
    static Pivot* create(engine::Size viewSize, engine::Size pageSize, libp::Orientation orientation,
                         int index, bool loop, libp::StandardContainerRef<engine::Node*> pages);

    bool init() override { return initWidget(); }
    /// Closes a quarter of the gap to the target page each frame, however long that is.
    void update(float seconds) override;

    /// The page that is shown, or is being settled on.
    int getPivotIndex() const;
    int getPivotIndex(engine::Vec2 atOffset) const;
    /// Jumps there; a settling motion goes on to its own target.
    void setPivotIndex(int index);

    engine::Vec2 getPivotPos() const { return offset; }
    /// From 0 on the first page to −1 on the last. Throws for a looping carousel.
    float getPivotNormalizedPos() const;
    engine::Node* getPivotNode(int index) const { return pages.at(index); }

private:
    void touchBegan(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchFinished(engine::Vec2 point) override;
    void touchCanceled(engine::Vec2 point) override;

    void finalizeTouch(engine::Vec2 point);
    void updateChildrenPos();
    void wrapOffset();
    engine::Vec2 getChildPosition(int index) const;
    int slotOf(int index) const;

    int pageCount() const { return static_cast<int>(pages.size()); }
    float extent() const { return axis.of(page_size); }
    float totalExtent() const { return extent() * static_cast<float>(pageCount()); }
    engine::Vec2 margins() const { return getContentCenter() - page_size.center(); }

    engine::Vec2 drag_start_offset;
    engine::Vec2 target;
    engine::Vec2 offset;
    bool loop = false;
    bool settling = false;
    bool dragging = false;
    engine::Size page_size;
    engine::Vec2 touch_start;
    Axis axis;
    std::vector<engine::Ref<engine::Node>> pages;
};
