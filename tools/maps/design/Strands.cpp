/*
 * Groups the vertices of a sketch into connected strands with a union-find. The constructor joins
 * the ends of the pieces that are no arms, and joinAt later merges what meets at a bridge. A
 * strand's size is kept at its root and is 0 elsewhere, which is how lengths finds one entry for
 * each strand.
 */
#include "maps/design/Strands.h"

#include <numeric>
#include <utility>

namespace maps {

Strands::Strands(const Sketch& sketch)
{
    std::iota(parents.begin(), parents.end(), 0);
    sizes.fill(1);
    for (int index = 0; index < Sketch::VertexCount; ++index) {
        const Sketch::Cell vertex = Sketch::cellAt(index);
        const unsigned exits = sketch.exits(vertex);
        // Vertices without paths must not show up as strands of length 1.
        if (exits == 0)
            sizes[index] = 0;
        // Looking right and up alone meets each piece once, from its left or lower end.
        if ((exits & Sketch::Right) != 0 && !sketch.isArmBelow(vertex))
            join(vertex, {vertex.x + 1, vertex.y});
        // Column 0 is the right end of the board as well as the left one.
        const Sketch::Cell onBoard(vertex.x == 0 ? Sketch::Width : vertex.x, vertex.y);
        if ((exits & Sketch::Up) != 0 && !sketch.isArmLeftOf(onBoard))
            join(vertex, {vertex.x, vertex.y + 1});
    }
}

void Strands::joinAt(Sketch::Cell bridge)
{
    // With the bridge's own vertex, these are the four corners of its cell.
    for (const Sketch::Cell corner : {Sketch::Cell(1, 0), Sketch::Cell(0, 1), Sketch::Cell(1, 1)})
        join(bridge, bridge + corner);
}

std::vector<int> Strands::lengths() const
{
    std::vector<int> found;
    for (const int size : sizes) {
        if (size > 0)
            found.push_back(size);
    }
    return found;
}

int Strands::rootOf(int vertex) const
{
    while (parents[vertex] != vertex)
        vertex = parents[vertex];
    return vertex;
}

void Strands::join(Sketch::Cell a, Sketch::Cell b)
{
    const int first = rootOf(Sketch::indexOf(a));
    const int second = rootOf(Sketch::indexOf(b));
    // Happens when the last piece of a loop closes it.
    if (first == second)
        return;
    parents[second] = first;
    sizes[first] += std::exchange(sizes[second], 0);
}

} // namespace maps
