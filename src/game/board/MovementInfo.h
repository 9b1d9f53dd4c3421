/*
 * Bundles a segment, a position and a step, taken from a character or a missile, so that both can
 * be described alike.
 */
#pragma once

#include "game/board/CharacterObject.h"
#include "game/board/MissileObject.h"

/// A place on the paths, and a displacement or direction from there.
struct MovementInfo {
    SegmentId segment;
    libp::Point<float> position;
    libp::Point<float> step;

    MovementInfo(SegmentId segment, libp::Point<float> position, libp::Point<float> step)
        : segment(segment), position(position), step(step)
    {
    }

    // The step is the bare heading, without speed or buffs.
    explicit MovementInfo(const CharacterObject& character)
        : MovementInfo(character.segment, character.position, character.heading)
    {
    }

    // The step is the way covered in `dt` seconds: speed 2 with Haste for 0.5 s gives 2 * 2 * 0.5
    // = 2 times the heading.
    MovementInfo(const CharacterObject& character, float dt)
        : MovementInfo(character.segment, character.position, character.getVelocity() * dt)
    {
    }

    MovementInfo(const MissileObject& missile, float dt)
        : MovementInfo(missile.segment, missile.position, missile.getVelocity() * dt)
    {
    }
};
