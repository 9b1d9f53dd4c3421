#pragma once

// What a request is about. Each comment gives the request's "extra"; kinds are strict.

enum class RemoteBindUploadCategory {
    Flags = 1,         ///< the user's flag bits (long long)
    Achievements = 2,  ///< the achievement bits (long long)
    Map = 4,           ///< the maze as map XML (shared_buf)
    Nickname = 5,      ///< string
    InvadeReplay = 6,  ///< the invasion's replay record (map)
    LoginBlocker = 7,  ///< a user index (long long)
    LoginKind = 8,     ///< 0 for a guest, 1 for game services (long long)
    MonsterSupply = 9, ///< the migrated supply (long long)
};

enum class RemoteBindDownloadCategory {
    LeagueList = 1,    ///< the user's login_last (long long)
    DefenceLog = 2,    ///< login_last for only the attacks since then, else nothing
    DefenceReplay = 3, ///< the row's idx_replay (long long)
};

enum class RemoteBindBuyCategory {
    RubyPack = 100,         ///< 0 after a video, 1 to 6 after a store purchase (int)
    FuelPack = 101,         ///< 0 after a video, 1 or 2 bought (int)
    OutfitUpgrade = 110,    ///< the outfit (int)
    StartingItem = 120,     ///< the item (int)
    StartingItemByAd = 121, ///< the item (int)
    Planet = 130,           ///< the template's map XML (shared_buf)
    SupplyExtend = 140,     ///< 0 (int)
    MonsterNew = 150,       ///< the monster (int)
    MonsterUpgrade = 151,   ///< the roster index (int)
    MineUpgrade = 160,      ///< the kind of upgrade (int)
    PlayFuel = 200,         ///< -1 (long long)
    PlayStartingItem = 201, ///< the item used up by a play (int)
    PlayFree = 202,         ///< the target's user index (long long)
    InvadeFuel = 203,       ///< the target's user index (long long)
    SpecialOffer = 300,     ///< 0 (int)
};

enum class RemoteBindSellCategory {
    Monster = 150, ///< the roster index (int)
};

enum class RemoteBindTakeCategory {
    MineGold = 1,             ///< nothing
    DeadStock = 2,            ///< nothing
    SingleClear = 3,          ///< a single-play reward record (map)
    InvadeClear = 4,          ///< an invasion reward record (map)
    LeagueReward = 5,         ///< nothing
    ProgressEvent = 6,        ///< a ProgressingEventType
    PromotionCode = 7,        ///< the code (string)
    AdReward = 8,             ///< which video was watched (int)
    InvadeChoiceBonus = 9,    ///< the list [target (long long), choice (int)]
    InvadeRouletteBonus = 10, ///< nothing; "ret" holds what the roulette shows (int)
    TutorialClear = 11,       ///< a single-play reward record with planet and level -1
    CurrencyExchange = 12,    ///< the amount (int)
};
