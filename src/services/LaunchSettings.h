#pragma once

#include "net/socket/IPEndPoint.h"
#include "records/AchievementsBaseRef.h"

#include <array>
#include <string>

/// What differs between installations and releases. The shell hands it to `services::start`.
struct LaunchSettings {
    static constexpr unsigned short DefaultServerPort = 8080;

    std::string packageFolder;
    /// Where the settings file is kept; created if it is missing.
    std::string profileFolder;

    libp::IPEndPoint server{libp::IPEndPoint::Loopback, DefaultServerPort};
    /// Only the server check and the second handshake go here.
    libp::IPEndPoint secondServer{libp::IPEndPoint::Loopback, DefaultServerPort};

    /// The game's own id in the app store.
    std::string storeId = "com.trevask.quantiver";
    /// These two may be empty; the shell then tells the player that the link leads nowhere.
    std::string publisherPage;
    std::string supportAddress;

    // The ids that the game services know these by.

    std::string trophyLeaderboard = "leaderboard_trophies";
    std::string stolenGoldLeaderboard = "leaderboard_stolen_gold";
    std::array<std::string, Achievement::PlanetCount> planetAchievements{
        "achievement_planet_1", "achievement_planet_2", "achievement_planet_3",
        "achievement_planet_4", "achievement_planet_5", "achievement_planet_6",
        "achievement_planet_7", "achievement_planet_8", "achievement_planet_9"};
    std::array<std::string, Achievement::LeagueStepCount> leagueAchievements{
        "achievement_league_3", "achievement_league_6", "achievement_league_9", "achievement_league_12",
        "achievement_league_15"};
};
