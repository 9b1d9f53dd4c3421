/*
 * Steps a PlayBoard frame by frame and turns its events into short text lines that tests can count
 * or wait for. The constructor subscribes to the board's events, and each handler appends a line
 * to the log. runUntil steps the board while it watches that log, whereas recorded reads the
 * board's own replay data. The two matchers at the end allow for the movement or time of a frame
 * or two.
 */
#pragma once

#include "foundation/values/Dynamic.h"
#include "support/BoardDrawing.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

/// A board that is stepped in frames of 10 ms, with a log of what its events told.
class BoardPlay {
public:
    static constexpr int FrameMs = 10;

    explicit BoardPlay(const BoardDrawing& drawing) : BoardPlay(drawing.board()) {}

    explicit BoardPlay(PlayBoard start) : board(std::move(start))
    {
        board.on_dead += [this](CharacterObject& killer) { note("killed by %0", killer.index); };
        board.on_finished += [this] { note("finished"); };
        board.on_replay_next += [this] { note("next attempt"); };
        board.on_gem_taken += [this](PlayBoard::Point gem) { note("gem %0,%1", gem.x, gem.y); };
        board.on_item_taken += [this](ItemObject& item) { note("item %0 taken", item.index); };
        board.on_item_expired += [this](ItemObject& item) { note("item %0 expired", item.index); };
        board.on_bridge_rotated += [this](int bridge) { note("bridge %0 turns", bridge); };
        board.on_focus_changed += [this](int bridge) { note("bridge %0 rests", bridge); };
        board.on_bridge_entered += [this](CharacterObject& who, BridgeObject* bridge) {
            note("%0 enters %1", who.index, bridge->index);
        };
        board.on_bridge_left += [this](CharacterObject& who, BridgeObject* bridge) {
            note("%0 leaves %1", who.index, bridge->index);
        };
        board.on_triggered +=
            [this](CharacterObject& who, TriggerInfo&, int phase) { note("%0 acts %1", who.index, phase); };
        board.on_missile_created +=
            [this](CharacterObject& who, MissileObject&) { note("%0 fires", who.index); };
        board.on_missile_removed +=
            [this](CharacterObject& who, MissileObject&) { note("missile of %0 goes", who.index); };
    }

    // The handlers hold the address of this object, so it has to stay where it was built. With the
    // copy deleted there is no implicit move either.
    BoardPlay(const BoardPlay&) = delete;
    BoardPlay& operator=(const BoardPlay&) = delete;

    void run(int ms, int skipIndex = PlayBoard::SkipNobody)
    {
        // A time that is not a multiple of 10 rounds up: 25 ms runs three frames, 30 ms in all.
        // Zero or less runs none.
        for (int passed = 0; passed < ms; passed += FrameMs)
            board.update(FrameMs / 1000.0f, skipIndex);
    }

    /// Runs until the log gains that entry and returns the board time, or -1 if it doesn't within a minute.
    long long runUntil(const std::string& entry)
    {
        // Only entries that come after the call count. With one "finished" already in the log, it
        // takes a second one to end the wait.
        const auto before = count(entry);
        for (int passed = 0; passed < 60'000; passed += FrameMs) {
            run(FrameMs);
            if (count(entry) > before)
                return board.getBoardTime();
        }
        return -1;
    }

    long count(const std::string& entry) const { return std::ranges::count(log, entry); }

    CharacterObject& player() { return board.getPlayer(); }
    CharacterObject& character(int index) { return board.getCharacter(index); }

    /// The lines of the recording that begin with `prefix`.
    std::vector<std::string> recorded(const std::string& prefix = "")
    {
        std::vector<std::string> lines;
        for (const ReplayEvent& event : board.getReplayData().events) {
            if (const std::string line = event.serialize().cast<std::string>(); line.starts_with(prefix))
                lines.push_back(line);
        }
        return lines;
    }

    PlayBoard board;
    std::vector<std::string> log;

private:
    // Taking the format as an array reference keeps its length N in the type on the way to
    // make_str, where a pointer would lose it.
    template <std::size_t N, typename... Arguments>
    void note(const char (&format)[N], const Arguments&... arguments)
    {
        log.push_back(libp::make_str(format, arguments...));
    }
};

/// Matches a point within what a character covers in a frame or so.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // The limit holds for each axis by itself, so a point that is 0.05 off in both still matches,
    // though it is about 0.07 away.
    return std::abs(arg.x - x) < 0.06 && std::abs(arg.y - y) < 0.06;
}

/// Matches a board time within two frames.
inline auto IsAbout(long long ms)
{
    // Both ends are included: IsAbout(1000) accepts 980 to 1020.
    return testing::AllOf(testing::Ge(ms - 2 * BoardPlay::FrameMs), testing::Le(ms + 2 * BoardPlay::FrameMs));
}
