#pragma once

/// The words that the game and its shell exchange. A signal is a code and a payload: the text form of a map
/// with the keys below, or of no value. The shell answers with a later signal of the same code.
namespace shell {

/// Each comment gives the request's keys and, after the arrow, the answer's.
namespace code {
constexpr int Test = 1000;              ///< -> Return
constexpr int PlayerId = 2000;          ///< -> Return (string)
constexpr int Nickname = 2001;          ///< -> Return (string)
constexpr int Purchase = 2020;          ///< Key (product) -> Return, Key
constexpr int Restore = 2021;           ///< -> Return, Count, an ItemPattern key for each
constexpr int Leaderboard = 2030;       ///< Action, Key (id), Value (long long score)
constexpr int Achievement = 2040;       ///< Action, Key (id)
constexpr int TrackingEvent = 2050;     ///< Category, Action, Label (strings)
constexpr int GameServices = 2060;      ///< Value (a `game_services` value), or none -> Action
constexpr int WebPage = 2070;           ///< Uri
constexpr int AppStore = 2080;          ///< Package
constexpr int Advertisement = 2130;     ///< Category, Key (placement) -> Return, Category, Key
constexpr int Notification = 2140;      ///< Action, Value (text), Time (long long delay in ms)
constexpr int CurrencyExchange = 2150;  ///< unasked -> Return (rubies)
constexpr int ExchangeFinished = 2151;  ///< Value (rubies)
constexpr int Mail = 2160;              ///< Value (address)
constexpr int Quit = 2170;              ///< Value (question) -> no payload, and only to quit
constexpr int GameServicesError = 2180; ///< Value (text)
constexpr int PlaySingle = 2190;        ///< Value (string)
constexpr int PlayInvade = 2200;
constexpr int PlanetBought = 2210; ///< Value (planet)
constexpr int PlayLeft = 2220;
} // namespace code

namespace key {
constexpr auto Action = "action";
constexpr auto Category = "category";
constexpr auto Count = "count";
/// Filled with the item's position.
constexpr auto ItemPattern = "item_%0";
constexpr auto Key = "key";
constexpr auto Label = "label";
constexpr auto Package = "package";
constexpr auto Return = "return";
constexpr auto Time = "time";
constexpr auto Uri = "uri";
constexpr auto Value = "value";
} // namespace key

namespace action {
/// Of leaderboards and achievements.
constexpr int Show = 0;
constexpr int Register = 1;
/// Of the game services' answer.
constexpr int SignedIn = 2;
constexpr int SignedOut = 3;
/// Of notifications.
constexpr int Schedule = 1;
constexpr int CancelAll = 5;
constexpr int ScheduleFinished = 6;
} // namespace action

/// The Value of a request to the game services.
namespace game_services {
constexpr int SignOut = 0;
constexpr int SignIn = 1;
} // namespace game_services

/// Of advertisements.
namespace category {
constexpr int Interstitial = 1000;
constexpr int RewardedVideo = 1001;
} // namespace category

/// The Return of advertisements, purchases and restores.
namespace result {
constexpr int VideoWatched = 1002;
constexpr int Purchased = 1003;
/// The game takes every other value the same way, apart from 0, which its scenes read as no answer yet.
constexpr int Cancelled = 1004;
} // namespace result

/// Where in the game an advertisement is shown.
namespace placement {
constexpr int EventVideo = 1000;
constexpr int LobbyInterstitial = 1100;
constexpr int SecondEventVideo = 1400;
constexpr int RewardVideo = 1500;
} // namespace placement

} // namespace shell
