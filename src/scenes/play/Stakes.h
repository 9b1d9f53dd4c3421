#pragma once

struct CharacterInfo;
struct PlaySceneConf;

/// The life and the gold that a play is about. They last over its attempts, so they are kept in the payload.
namespace stakes {

/// Gives a play that has not begun the full life of the payload's outfit.
void begin();

/// Notes that the item has been bought for this play.
void addStartingItem(int item);

/// What a clear would earn with the life that is left.
int stars();
int reward();

/// Takes what a death by that monster costs, and returns it. Life does not fall below 0.
int takeDamage(const PlaySceneConf& conf, const CharacterInfo& killer);

} // namespace stakes
