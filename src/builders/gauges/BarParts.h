#pragma once

#include "ui/widgets/ClippingView.h"

#include <string>

// What the gauges have in common: a picture that stays in place, and a window that slides over it.

/// A panel of no size with the sprite at its origin, ready to be clipped.
Panel* holdInPanel(engine::Sprite* sprite);

/// The frame behind a window of its own size; full at first.
ClippingView* createBar(const std::string& frame);

/// Fills the bar from the left, as far as `value` is of `maximum`, whatever their signs. It is empty for a
/// maximum of 0.
void fillBar(ClippingView& bar, float width, long long value, long long maximum);
