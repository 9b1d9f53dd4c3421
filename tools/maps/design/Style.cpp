/*
 * Holds the table of styles that the drafts choose from, built on the first call and shared from
 * then on. A field left out keeps its default from Style, so a style without mostLoops allows 3 to
 * 6 loops. Symmetries are lists of folds that imagesOf combines, and a draft picks one entry at
 * random.
 */
#include "maps/design/Style.h"

namespace maps {

const std::map<std::string, Style>& styles()
{
    const Symmetry mirror{Fold::LeftRight};
    // Two mirrors combine to four images: cell 3,2 also gives 13,2, 3,6 and 13,6.
    const Symmetry quarters{Fold::LeftRight, Fold::TopBottom};
    const Symmetry turn{Fold::HalfTurn};
    // Cell 3,2 also gives 13,2, 11,2 and 5,2. Repeat pairs column 0 with column 8, so a draft
    // without tunnels gets no land in column 8 either.
    const Symmetry frieze{Fold::LeftRight, Fold::Repeat};
    const Symmetry twins{Fold::HalfTurn, Fold::Repeat};

    // Listing a symmetry twice doubles its chance: "speedways" gets the half turn in two drafts of
    // three. The fields must follow the order of their declaration in Style.
    static const std::map<std::string, Style> all{
        {"orbits",
         {.symmetries = {quarters, mirror},
          .mostLoops = 5,
          .horizontals = 0.3,
          .verticals = 0.3,
          .hairpins = -0.8,
          .stairs = -0.3,
          .echoes = 0.6}},
        {"speedways",
         {.symmetries = {turn, turn, quarters},
          .mostLoops = 5,
          .tunnels = 2,
          .horizontals = 0.25,
          .hairpins = -0.6,
          .stairs = -0.1,
          .echoes = 0.5}},
        {"citadels",
         {.symmetries = {mirror}, .verticals = 0.6, .hairpins = -0.1, .stairs = -0.4, .rim = 0.2}},
        {"crystals",
         {.symmetries = {quarters, quarters, mirror},
          .mostLoops = 7,
          .tunnels = 2,
          .hairpins = -0.5,
          .stairs = 0.5,
          .echoes = 0.3}},
        {"whirlpools",
         {.symmetries = {turn},
          .fewestLoops = 2,
          .mostLoops = 4,
          .horizontals = 0.3,
          .verticals = 0.3,
          .hairpins = -0.6,
          .stairs = -1.3,
          .echoes = 1.1}},
        {"totems",
         {.symmetries = {mirror},
          .fewestLoops = 5,
          .mostLoops = 8,
          .horizontals = 0.1,
          .hairpins = -0.3,
          .echoes = 0.3,
          .rim = 0.2}},
        {"circuits",
         {.symmetries = {frieze, twins},
          .fewestLoops = 4,
          .mostLoops = 8,
          .tunnels = 4,
          .horizontals = 0.2,
          .hairpins = -0.3,
          .stairs = -0.2,
          .echoes = 0.3}},
        {"mandalas",
         {.symmetries = {quarters},
          .fewestLoops = 4,
          .mostLoops = 9,
          .tunnels = 4,
          .hairpins = -0.2,
          .echoes = 0.3}},
    };
    return all;
}

} // namespace maps
