#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace desktop {

/// The scores and achievements that the game has registered, by their ids in `LaunchSettings`. They are kept
/// in the game's writable folder.
class Honours {
public:
    static constexpr const char* FileName = "honours.txt";

    /// Skips the lines that it cannot read.
    static Honours load();
    void save() const;

    /// Only the best score of a leaderboard is kept.
    void addScore(const std::string& leaderboard, long long score);
    std::optional<long long> findScore(const std::string& leaderboard) const;

    void addAchievement(const std::string& id) { achievements.insert(id); }
    bool hasAchievement(const std::string& id) const { return achievements.contains(id); }

private:
    void readLine(const std::string& line);

    std::map<std::string, long long> scores;
    std::set<std::string> achievements;
};

} // namespace desktop
