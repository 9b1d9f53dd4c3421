// The real game playing its busiest level: what each frame costs the game itself, and with the rasteriser.

#include "FrameTimes.h"
#include "engine/app/Director.h"
#include "engine/render/Texture.h"
#include "game/map/MapData.h"
#include "game/rules/AppConst.h"
#include "support/PlayDriver.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double AllowedOwnMs = 2;
constexpr double AllowedFrameMs = 16;

struct Level {
    std::string mapName() const { return libp::make_str("single/single_%0_%1", planet, index); }

    /// Monsters count first, then pieces of track.
    std::pair<std::size_t, std::size_t> busyness() const
    {
        // The map is read and parsed on each call, so this belongs outside the measured frames.
        const auto map = MapData::create();
        map->parse(maps::readMap(mapName()).c_str());
        // Pairs compare by their first number and use the second only to break a tie: (10, 5) is
        // busier than (9, 400).
        return {map->getCharH().size() + map->getCharV().size(),
                map->getPathH().size() + map->getPathV().size()};
    }

    int planet;
    int index;
};

Level findBusiestLevel()
{
    std::vector<Level> levels;
    for (int planet = 0; planet < AppConst::PlanetCount; ++planet) {
        for (int index = 0; index < AppConst::LevelsPerPlanet; ++index)
            levels.push_back({planet, index});
    }
    // Of equally busy levels the first wins, so the choice stays the same from run to run.
    return std::ranges::max(levels, {}, &Level::busyness);
}

/// Plays the level's solution, with `playFrame` in charge of each frame.
void playThrough(const Level& level, const std::function<void(GameDriver&)>& playFrame)
{
    GameDriver game;
    // Set before the level is opened, so that its textures are decoded as they load and not during
    // a measured frame.
    engine::Texture::setDecoding(engine::Texture::Decoding::AtLoad);
    PlayDriver play(game);
    game.startEmpty();
    play.openLevel(level.planet, level.index);
    play.payFuel();
    play.start();

    SolutionPlayer solution(level.mapName());
    while (!play.board().isFinished() && !play.board().isDead()) {
        // Buttons fall due by the board's own time, not by the clock on the wall. They are pressed
        // before the frame is played, so that its step already sees them.
        if (const auto button = solution.due(play.board().getBoardTime()))
            play.steer(button == maps::Button::Turn ? Steering::Rotate : Steering::Reverse);
        playFrame(game);
    }
}

void stepAndDraw(GameDriver& game)
{
    game.step();
    engine::Director::instance().draw();
}

void playBusiestLevel(benchmark::State& state)
{
    const Level level = findBusiestLevel();
    FrameTimes own;
    FrameTimes whole;
    int mostCalls = 0;
    for ([[maybe_unused]] const auto round : state) {
        playThrough(level, [&](GameDriver& game) {
            // One frame gives one entry to each list. The inner time ends when the game's calls
            // return; the outer one runs on until the pixel has been read back, so it includes the
            // inner.
            whole.measure([&] { own.measureCalls([&] { stepAndDraw(game); }); });
            mostCalls = std::max(mostCalls, engine::Director::instance().getDrawStats().drawCalls);
        });
        // Manual time is given in seconds. The benchmark thus reports the median frame, not the
        // length of the playthrough.
        state.SetIterationTime(whole.medianMilliseconds() / 1000);
    }

    std::array<char, 240> label{};
    // The 99 % figures are the value at 99 hundredths of the sorted list: of 1,000 frames, index
    // 990, with nine frames after it. The limits are printed for comparison and not enforced.
    std::snprintf(label.data(), label.size(),
                  "%s | game and GL calls %.2f ms, 99%% %.2f (under %.0f) | at most %d draw calls | whole "
                  "frame %.2f ms, 99%% %.2f (under %.0f)",
                  level.mapName().c_str(), own.medianMilliseconds(), own.percentileMilliseconds(99),
                  AllowedOwnMs, mostCalls, whole.medianMilliseconds(), whole.percentileMilliseconds(99),
                  AllowedFrameMs);
    state.SetLabel(label.data());
}

// One iteration is a whole playthrough, which already yields a time for each of its frames.
BENCHMARK(playBusiestLevel)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
