#pragma once

#include "ui/widgets/ScrollView.h"

/// A thin bar that shows which part of a scroll view's content is visible, and fades within a second once
/// that rests. It holds the view, so it goes beside it, not inside.
class ScrollViewIndicator : public engine::Node {
public:
    static ScrollViewIndicator* create(ScrollView* view, engine::Rgba colour, libp::Orientation orientation,
                                       engine::Size size);

    /// Fits the bar to the content's present size. Content that needs no scrolling gets none.
    void rebind();
    void update(float seconds) override;

    /// Place the bar for the content's position on that axis.
    void update_horizontal();
    void update_vertical();
    /// Run every frame, one by orientation: the bar shows while the content moves and fades once it rests.
    void update_horizontal_fade();
    void update_vertical_fade();

private:
    void fadeOrFollow(Axis axis, void (ScrollViewIndicator::*place)());
    float contentPosition(Axis axis) const;
    /// The bar's centre on the axis: it stays inside the indicator while the content is pulled past an edge.
    float barCentre(Axis axis) const;

    engine::Node* bar = nullptr;
    engine::Ref<ScrollView> view;
    libp::Orientation orientation = libp::Orientation::Horizontal;
    engine::Rgba colour;
    float last_pos = 0;
    long long last_move_time = 0; ///< On the wall clock.
    /// One of the fading updates, or null while there is no bar.
    void (ScrollViewIndicator::*updater)() = nullptr;
};
