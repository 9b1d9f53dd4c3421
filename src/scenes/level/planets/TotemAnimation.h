#pragma once

namespace engine {
class Node;
}

/// Totem's glowing mask and flying embers at a phase from 0 to 1. The first call adds their sprites to the
/// face, where they stay.
void playTotemAnimation(engine::Node& face, float phase);
