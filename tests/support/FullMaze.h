/*
 * Supplies a maze drawn as text, with a table that gives each letter in the drawing its monster
 * and direction. A cell takes two characters each way and the border one more, so 17 x 9 cells
 * need 19 lines of 35 characters.
 */
#pragma once

#include "support/BoardDrawing.h"

/// A maze of 17 x 9 cells with ten monsters, of all nine kinds, and a way across the side borders.
inline BoardDrawing fullMaze()
{
    using enum libp::QuadDirection;
    // The letters stand between two plus signs, where a dash would be, and each needs its entry
    // below. Turner occurs twice, facing right as e and left as j. Only the seventh line reaches
    // both edges, which makes the way across.
    return {
        .lines =
            {
                "                                   ", "                                   ",
                "  +>+-+ +-+-+ +-+a+ +-+-+ +-+b+-+  ", "  |    H     H     V     H      |  ",
                "  +-+-+ +-+ + +-+-+ +-+ + +-+-+ +  ", "          | |         | |     | |  ",
                "+-+-+-+ +-+ +-+ +-+-+-+ +c+-+-+ +-+", "       H       H                   ",
                "  +-+d+ +-+-+-+ +-+e+-+ +-+-+f+-+  ", "  |                   | |       |  ",
                "  + +-+-+g+-+-+-+-+-+-+ + +-+-+-+  ", "  | |                   | |        ",
                "  + +-+ +-+-+ +-+h+ +-+-+ +-+-+-+  ", "  |    H     V     H            |  ",
                "  +-+-+ +-+ + +-+-+ +-+ +-+*+-+ +  ", "          | |         | |     | |  ",
                "          +i+         +j+     +-+  ", "                                   ",
                "                                   ",
            },
        .monsters =
            {
                {'a', {MonsterKind::Walker, Left}},
                {'b', {MonsterKind::Lurker, Right}},
                {'c', {MonsterKind::Beamer, Right}},
                {'d', {MonsterKind::Sprinter, Left}},
                {'e', {MonsterKind::Turner, Right}},
                {'f', {MonsterKind::Freezer, Left}},
                {'g', {MonsterKind::Charger, Left}},
                {'h', {MonsterKind::Launcher, Right}},
                {'i', {MonsterKind::Hopper, Left}},
                {'j', {MonsterKind::Turner, Left}},
            },
        .margin = 0,
    };
}
