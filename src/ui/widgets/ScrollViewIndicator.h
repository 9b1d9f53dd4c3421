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

private:
    float contentPosition() const;
    void placeBar();

    engine::Node* bar = nullptr;
    engine::Ref<ScrollView> view;
    Axis axis;
    engine::Rgba colour;
    float last_pos = 0;
    long long last_move_time = 0; ///< On the wall clock.
};
