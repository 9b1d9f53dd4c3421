// Any text is either refused while it is parsed or built, or gives a board that plays on without an error
// until a walk runs off a loose end that leads nowhere, which fails with `std::out_of_range`.

#include "foundation/error.h"
#include "foundation/logprint.h"
#include "game/board/PlayBoard.h"
#include "game/board/StartingItemCodes.h"
#include "game/map/MapData.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

constexpr int Frames = 120;
constexpr float FrameSeconds = 0.05f;

bool tryToParse(MapData& map, const std::string& text)
{
    try {
        map.parse(text.c_str());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool tryToBuild(PlayBoard& board, const MapData& map)
{
    try {
        board.init(&map);
        return true;
    } catch (const libp::error&) {
        return false;
    } catch (const std::out_of_range&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    logprint_off();
    MapData map;
    PlayBoard board;
    board.useFrameClock();
    if (!tryToParse(map, std::string(data, data + size)) || !tryToBuild(board, map))
        return 0;

    board.on_route_changed += [](std::vector<PathSpriteInfo>&) {};
    board.setInitBuff(StartingItemCodes[size % StartingItemCodes.size()].buff);
    board.setEnabled(true);
    try {
        for (int frame = 0; frame < Frames; ++frame) {
            // The text doubles as the player's touches.
            const std::uint8_t touch = data[frame % size];
            if (touch % 5 == 0)
                board.rotateBridge();
            if (touch % 17 == 0)
                board.reversePlayer();
            board.update(FrameSeconds);
        }
    } catch (const std::out_of_range&) {
    }
    return 0;
}
