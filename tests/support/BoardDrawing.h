#pragma once

#include "foundation/text/make_str.h"
#include "game/board/PlayBoard.h"
#include "game/map/MapData.h"
#include "game/map/MapFormat.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A map drawn as text, with vertices on the even rows and columns:
///
///     +>+-+ +-+        - |      a piece             H V    a horizontal or vertical bridge, in its cell
///     |    H  a        > ^ < v  the player          1..9   a pair of warp pieces
///     +*+-+ +-+        *        a star              a..u   a monster of `monsters`
///
/// Bridges bring their own arms; a character drawn on an active arm stands on it. Characters are numbered in
/// reading order, those heading left or right first; a monster's roster index is its letter's, from 0.
struct BoardDrawing {
    struct Monster {
        int kind;
        libp::QuadDirection heading;
    };

    std::vector<std::string> lines;
    std::map<char, Monster> monsters;

    /// Cells of room round the drawing, so its lower left vertex is (1, 1). With none, paths cross the
    /// borders.
    int margin = 1;

    std::string mapText() const
    {
        const int width = static_cast<int>(std::ranges::max(lines, {}, &std::string::size).size());
        const int height = static_cast<int>(lines.size());

        std::string text = libp::make_str("<MapData rows=\"%0\" cols=\"%1\" version=\"6\">\n",
                                          height / 2 + 2 * margin, width / 2 + 2 * margin);
        for (int row = 0; row < height; ++row) {
            for (int column = 1 - row % 2; column < width; column += 2)
                text += edgeRecords(row, column);
        }
        return text + "</MapData>";
    }

    /// Enabled, and on the frame clock.
    PlayBoard board() const { return PlayBoard::fromMapText(mapText()); }

private:
    char at(int row, int column) const
    {
        const bool drawn =
            row >= 0 && row < std::ssize(lines) && column >= 0 && column < std::ssize(lines[row]);
        return drawn ? lines[row][column] : ' ';
    }

    bool isArm(int row, int column) const
    {
        if (row % 2 == 0)
            return at(row - 1, column) == 'H' || at(row + 1, column) == 'H';
        return at(row, column - 1) == 'V' || at(row, column + 1) == 'V';
    }

    std::string edgeRecords(int row, int column) const
    {
        const char mark = at(row, column);
        const auto record = [&](const char* name, auto type, const std::string& more = "") {
            return libp::make_str("  <%0 pos=\"%1#%2\" ori=\"%3\" type=\"%4\" %5/>\n", name,
                                  (column + 1) / 2 - 1 + margin, (row + 1) / 2 - 1 + margin, row % 2,
                                  static_cast<int>(type), more);
        };
        const auto character = [&](CharacterType type, libp::QuadDirection heading, int index) {
            const auto dir = std::ranges::find(map_format::Headings, heading) - map_format::Headings.begin();
            return record("Character", type,
                          libp::make_str("dir=\"%0\" index=\"%1\" ", static_cast<int>(dir), index));
        };

        if (std::isdigit(mark))
            return record("Path", PathType::Warp, libp::make_str("warp=\"%0\" ", mark - '0'));
        if (mark == ' ' && !isArm(row, column))
            return "";

        std::string text = record("Path", isArm(row, column) ? PathType::Bridge : PathType::Path);
        if (const auto heading = std::string_view(">^<v").find(mark); heading != std::string_view::npos)
            text += character(CharacterType::Player, libp::quad_directions[heading],
                              CharacterInfo::NoRosterIndex);
        else if (const auto monster = monsters.find(mark); monster != monsters.end())
            text += character(monsterType(monster->second.kind), monster->second.heading, mark - 'a');
        else if (mark == '*')
            text += record("Item", ItemType::Star, "dur=\"0\" ");
        return text;
    }
};
