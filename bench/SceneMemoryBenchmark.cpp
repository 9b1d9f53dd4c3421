// The real game, with its server inside, taken through the scenes a player goes through, by taps alone: what
// the process holds at the start, after the first round (a play on each of three planets) and after every
// 50 changes of scene.

#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/render/Texture.h"
#include "foundation/time/Clock.h"
#include "game/rules/AppConst.h"
#include "scenes/editor/EditIds.h"
#include "scenes/level/LevelIds.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/planets/PlanetPage.h"
#include "scenes/lobby/LobbyIds.h"
#include "support/PlayDriver.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double AllowedMegabytes = 300;
constexpr int SceneChanges = 200;
constexpr int ChangesBetweenReadings = 50;
/// The planets whose levels are played in turn, and after the first the planets that are previewed; their
/// boards use each of the track sets.
constexpr int PlayedPlanets = 3;
constexpr long long PlayMs = 3000;

/// What the process holds, in megabytes.
struct Reading {
    int changes = 0;
    double resident = 0;
    /// The most that has been resident so far.
    double peak = 0;
    /// Handed out by malloc and not yet freed, from the heap or mapped alone.
    double heap = 0;

    static Reading take(int changes)
    {
        Reading reading{.changes = changes};
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:"))
                reading.resident = kilobytesIn(line) / 1024;
            else if (line.starts_with("VmHWM:"))
                reading.peak = kilobytesIn(line) / 1024;
        }
        const struct mallinfo2 heap = mallinfo2();
        reading.heap = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
        return reading;
    }

    static double kilobytesIn(const std::string& line) { return std::stod(line.substr(line.find(':') + 1)); }
};

/// Goes from scene to scene as a player does, and counts the changes.
class Tour {
public:
    Tour() : play(game)
    {
        // As the real game: every texture is in graphics memory from its load on.
        engine::Texture::setDecoding(engine::Texture::Decoding::AtLoad);
        game.server.edit(game.player.id, [](server::User user) {
            user.ufuel_expire(libp::now() + 365LL * 24 * 60 * 60 * 1000);
            user.gold(50'000);
        });
        for (int planet = 0; planet < PlayedPlanets; ++planet) {
            for (int level = 0; level < AppConst::LevelsPerPlanet; ++level)
                game.server.setStars(game.player.id, planet, level, AppConst::MaxStars);
        }
        // Their rewards have been claimed before.
        for (int quest = 0; quest < UserFlag::QuestCount; ++quest)
            game.server.setFlag(game.player.id, UserFlag::quest(quest));
    }

    void start()
    {
        game.start();
        game.settle();
        look();
    }

    /// Ten changes: the planets, a level's entry and ready screens, the lobby, the editor and back, the
    /// planets again, a preview, the planets and the lobby. A round of visits has played each of the planets.
    void visit(int number)
    {
        const int planet = number % PlayedPlanets;
        enter(lobby::InvadeButton, Route::Level);
        turnTo(planet);
        enter(levelButton(planet, number % AppConst::LevelsPerPlanet), Route::Play);
        enter(PlayId::StartButton, Route::Play);
        playAWhile();
        play.quit();
        arrive(Route::Lobby);

        enter(lobby::EditorButton, Route::Editor);
        enter(EditId::BackButton, Route::Lobby);

        enter(lobby::InvadeButton, Route::Level);
        const int previewed = 1 + number % PlayedPlanets;
        turnTo(previewed);
        enter(planetButton(previewed), Route::Preview);
        enter(preview_scene::BackButton, Route::Level);
        enter(level_scene::BackButton, Route::Lobby);
    }

    int changes = 0;

private:
    void enter(int id, Route route)
    {
        game.tap(id);
        arrive(route);
    }

    void enter(const engine::Node& button, Route route)
    {
        game.tap(button);
        arrive(route);
    }

    void arrive(Route route)
    {
        game.waitForScene(route);
        game.settle();
        look();
        ++changes;
    }

    /// Draws and shows the frame as the game's loop does, so that what drawing takes is counted too.
    static void look()
    {
        engine::Director::instance().draw();
        engine::Director::instance().getWindow().present();
    }

    void turnTo(int planet)
    {
        while (game.scene<LevelScene>().current_page > planet) {
            game.drag({700, 375}, {900, 375}, 3);
            game.stepFor(1000);
        }
        while (game.scene<LevelScene>().current_page < planet) {
            game.tap(level_scene::NextButton);
            game.stepFor(1000);
        }
        look();
    }

    engine::Node& page(int planet) const
    {
        return *game.node<Pivot>(level_scene::Carousel).getPivotNode(planet);
    }

    engine::Node& levelButton(int planet, int level) const
    {
        return *page(planet).getChildByTag(planet_page::levelTag(level));
    }

    engine::Node& planetButton(int planet) const
    {
        return *dynamic_cast<InteractiveNode&>(page(planet)).getMarkedNode(planet_page::PlanetButton);
    }

    void playAWhile()
    {
        play.start();
        for (const long long end = libp::monotonic_now() + PlayMs; libp::monotonic_now() < end;) {
            game.step();
            look();
        }
    }

    GameDriver game;
    PlayDriver play;
};

std::string describe(const Reading& reading)
{
    std::array<char, 120> text{};
    std::snprintf(text.data(), text.size(), "%d changes %.0f MB (heap %.0f)", reading.changes,
                  reading.resident, reading.heap);
    return text.data();
}

void changeScenes(benchmark::State& state)
{
    std::vector<Reading> readings;
    for ([[maybe_unused]] const auto run : state) {
        Tour tour;
        tour.start();
        readings.push_back(Reading::take(0));
        for (int visit = 0; tour.changes < SceneChanges; ++visit) {
            tour.visit(visit);
            if (visit == PlayedPlanets - 1 || tour.changes % ChangesBetweenReadings == 0)
                readings.push_back(Reading::take(tour.changes));
        }
    }

    const Reading& afterFirst = readings[1];
    const Reading& last = readings.back();
    const double growthKilobytes =
        1024 * (last.resident - afterFirst.resident) / (last.changes - afterFirst.changes);
    std::string label;
    for (const Reading& reading : readings)
        label += describe(reading) + " | ";
    std::array<char, 160> summary{};
    std::snprintf(summary.data(), summary.size(),
                  "peak %.0f MB (under %.0f) | after the first round %+.1f kB a change (none)", last.peak,
                  AllowedMegabytes, growthKilobytes);
    state.SetLabel(label + summary.data());
}

BENCHMARK(changeScenes)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
