/*
 * Keeps the registered tours and plays each with a game driver of its own, turning exceptions into
 * reported problems.
 */
#include "gallery/Tour.h"

namespace gallery {
namespace {

std::vector<Tour>& registry()
{
    static std::vector<Tour> tours;
    return tours;
}

} // namespace

std::set<std::string> Tour::take(const std::string& language, const std::string& folder) const
{
    GameDriver game;
    game.language = language;
    game.pictureFolder = folder;
    std::set<std::string> problems;
    try {
        play(game);
    } catch (const std::exception& failure) {
        problems.insert(failure.what());
    }
    problems.merge(game.takeProblems());
    return problems;
}

bool addTour(const std::string& name, const std::function<void(GameDriver&)>& play)
{
    registry().push_back({name, play});
    // The result lets a global constant's initializer register the tour before main() runs.
    return true;
}

const std::vector<Tour>& allTours()
{
    return registry();
}

} // namespace gallery
