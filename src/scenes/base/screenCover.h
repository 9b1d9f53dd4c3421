#pragma once

namespace engine {
class Node;
}

/// The opacity of the shadow behind a dialog.
constexpr int DimOpacity = 128;

/// A black rectangle that covers the screen when it is added at the origin.
engine::Node* createScreenCover(int opacity = DimOpacity);
