#pragma once

#include "maps/design/Sketch.h"

#include <array>

namespace maps {

/// A sketch's paths, cut at its bridges into stretches. Without bridges, these are its loops.
class Strands {
public:
    explicit Strands(const Sketch& sketch);

    /// Makes one of the strands that meet at the bridge.
    void joinAt(Sketch::Cell bridge);

    /// In vertices.
    std::vector<int> lengths() const;

private:
    int rootOf(int vertex) const;
    void join(Sketch::Cell a, Sketch::Cell b);

    std::array<int, Sketch::VertexCount> parents{};
    std::array<int, Sketch::VertexCount> sizes{};
};

} // namespace maps
