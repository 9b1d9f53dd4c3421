/*
 * Keeps a character's timed buffs and turns heading, base speed and buffs into a velocity.
 */
#include "game/board/CharacterObject.h"

#include <algorithm>

namespace {

float speedFactor(BuffType type)
{
    switch (type) {
    case BuffType::Rush: return 3.0f;
    case BuffType::Haste: return 2.0f;
    case BuffType::BladeRush: return 2.75f;
    case BuffType::Slow: return 0.6f;
    case BuffType::SlowLight: return 0.75f;
    default: return 1.0f;
    }
}

} // namespace

bool CharacterObject::hasBuff(BuffType type) const
{
    return hasAnyBuff({type});
}

bool CharacterObject::hasAnyBuff(std::initializer_list<BuffType> types) const
{
    return std::ranges::find_first_of(buffs, types, {}, &Buff::type) != buffs.end();
}

void CharacterObject::setBuff(BuffType type, int ms)
{
    // Taking the old entry out first keeps one per type and puts a renewed buff at the end, as the
    // newest.
    removeBuff(type);
    buffs.push_back({type, static_cast<float>(ms * 0.001)});
}

void CharacterObject::removeBuff(BuffType type)
{
    std::erase_if(buffs, [type](const Buff& buff) { return buff.type == type; });
}

std::vector<BuffType> CharacterObject::updateBuffs(float dt)
{
    std::vector<BuffType> expired;
    for (Buff& buff : buffs) {
        buff.secondsLeft -= dt;
        // A buff at exactly zero lasts until a later call takes it below.
        if (buff.secondsLeft < 0)
            expired.push_back(buff.type);
    }
    // Removed only now, since erasing inside the loop would invalidate its iterators.
    for (const BuffType type : expired)
        removeBuff(type);
    return expired;
}

libp::Point<float> CharacterObject::getVelocity() const
{
    float factor = 1;
    // The factors multiply: Rush with Slow gives 3.0 * 0.6 = 1.8 times the speed.
    for (const Buff& buff : buffs)
        factor *= speedFactor(buff.type);
    return heading * (speed * factor);
}
