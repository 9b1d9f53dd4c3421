#pragma once

#include "records/LocalUserDataBaseRef.h"

/// Which planets and levels a user's record opens, and the stars that they show.
class LevelProgress {
public:
    /// The tutorial leads through this many levels of the first planet. Once it is finished, they count as
    /// won with every star.
    static constexpr int TutorialLevels = 3;

    /// Of the signed-in player. Keep it no longer than a frame: each reply of the server renews the record.
    static LevelProgress current();

    explicit LevelProgress(LocalUserDataBaseRef<true> record) : user(record) {}

    bool hasCleared(int planet, int level) const;
    bool isPlanetOpen(int planet) const;
    bool isLevelOpen(int planet, int level) const;
    int starsOf(int planet, int level) const;
    bool isHome(int planet) const { return user.planet_level() == planet; }

private:
    bool isGrantedByTutorial(int planet, int level) const;

    LocalUserDataBaseRef<true> user;
};
