#pragma once

#include "ui/widgets/Axis.h"
#include "ui/widgets/ContainerNode.h"

#include <deque>

/// A window onto larger content, which follows the finger, glides on for a moment and springs back from
/// beyond its edges. Taps reach the registered widgets in the content.
class ScrollView : public ContainerNode {
public:
    /// The content is placed by its lower left corner: y = view height − content height shows its top.
    static ScrollView* create(engine::Size viewSize, engine::Node* content, engine::Vec2 contentPosition);

    bool init() override { return initWidget(); }
    void update(float seconds) override;

    engine::Node* getContentNode() const { return content; }
    /// Whether the touched widget also hears the finger's moves.
    void setTouchMoveEvent(bool value) { touch_move_event = value; }
    /// Lets content that was moved or resized from outside return within the edges.
    void renewSlidingState();

private:
    enum class Slide { Still, Gliding, Returning };

    struct Motion {
        Axis axis;
        Slide state = Slide::Still;
    };

    void touchBegan(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchFinished(engine::Vec2 point) override;
    void touchCanceled(engine::Vec2 point) override;

    void letGo();
    /// The content's next coordinate. `progress` runs from 0 to 1 over the glide.
    float slide(Motion& motion, float progress, float seconds) const;
    float springBack(Axis axis) const;
    /// The content's coordinate when its far edge meets the view's; negative if it can scroll.
    float lowestPosition(Axis axis) const;
    bool isOutOfBounds(Axis axis) const;

    engine::Ref<engine::Node> content;
    engine::Vec2 content_start;
    engine::Vec2 touch_start;
    std::deque<engine::Vec2> samples; ///< The latest points of the drag, oldest first.
    bool dragging = false;
    bool touch_move_event = false;
    Motion horizontal{{libp::Orientation::Horizontal}};
    Motion vertical{{libp::Orientation::Vertical}};
    long long release_time = 0;
};
