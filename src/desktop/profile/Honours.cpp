/*
 * Keeps the best scores and the achievements in memory and in a small text file. Loading feeds
 * each line through the same add methods that the game's requests use, so a repeated line does no
 * harm. Additions stay in memory until `save` rewrites the whole file.
 */
#include "desktop/profile/Honours.h"

#include "services/files/IoHandle.h"

#include <iomanip>
#include <sstream>

namespace desktop {
namespace {

// A line is one of these words, the quoted id and, for a score, the number.
constexpr std::string_view ScoreWord = "score";
constexpr std::string_view AchievementWord = "achievement";

} // namespace

Honours Honours::load()
{
    Honours honours;
    // With no file to read, the honours start empty.
    if (const libp::shared_buf file = IoHandle::instance()->readBinaryFile(FileName)) {
        std::istringstream lines(file.make_str());
        for (std::string line; std::getline(lines, line);)
            honours.readLine(line);
    }
    return honours;
}

void Honours::readLine(const std::string& line)
{
    std::istringstream fields(line);
    std::string word;
    std::string id;
    // Reads back what `save` quoted, so an id may contain spaces or quotes.
    if (!(fields >> word >> std::quoted(id)))
        return;
    if (word == AchievementWord)
        addAchievement(id);
    else if (long long score = 0; word == ScoreWord && fields >> score)
        addScore(id, score);
}

void Honours::save() const
{
    std::ostringstream lines;
    for (const auto& [id, score] : scores)
        lines << ScoreWord << ' ' << std::quoted(id) << ' ' << score << '\n';
    for (const std::string& id : achievements)
        lines << AchievementWord << ' ' << std::quoted(id) << '\n';
    const std::string text = lines.str();
    IoHandle::instance()->writeBinaryFile(FileName, text.data(), static_cast<int>(text.size()));
}

void Honours::addScore(const std::string& leaderboard, long long score)
{
    // A new 90 leaves a stored 120 alone. A first score is compared with itself, so even -5 is
    // kept as it is. The right side is evaluated before `scores[...]` inserts its 0, which
    // `findScore` would otherwise find.
    scores[leaderboard] = std::max(score, findScore(leaderboard).value_or(score));
}

std::optional<long long> Honours::findScore(const std::string& leaderboard) const
{
    const auto found = scores.find(leaderboard);
    return found == scores.end() ? std::nullopt : std::optional(found->second);
}

} // namespace desktop
