/*
 * Derives one timed sprite from the record's time: play() removes it outside its window, and
 * otherwise finds or creates it and sets its opacity and position from the share of the window
 * that has passed.
 */
#include "scenes/level/planets/PlanetAnimationInfo.h"

#include "builders/effects/Motion.h"
#include "ui/Layout.h"

namespace {

engine::Node* addSpriteOf(const PlanetAnimationInfo& info)
{
    engine::Sprite* sprite =
        addSprite(*info.parent, info.texture, at(info.from).layered(info.zOrder).tagged(info.tag));
    sprite->setRotation(info.rotation);
    sprite->setScale(info.scaleX, info.scaleY);
    sprite->setColor(info.color);
    return sprite;
}

} // namespace

void PlanetAnimationInfo::play() const
{
    // With a scale of 0.8, a window from 300 to 1500 runs from 240 to 1200.
    const float first = static_cast<float>(start) * timeScale;
    const float last = static_cast<float>(end) * timeScale;
    const auto time = static_cast<float>(now);
    if (time <= first || time >= last) {
        parent->removeChildByTag(tag);
        return;
    }

    engine::Node* sprite = parent->getChildByTag(tag);
    if (!sprite)
        sprite = addSpriteOf(*this);
    const float ratio = motion::within(time, first, last);
    // Opacity is written just in a half whose flag is set; in the other it keeps its last value.
    if (ratio < 0.5F ? fadeIn : fadeOut)
        sprite->setOpacity(motion::opacity(swell(ratio) * engine::Opaque));
    if (move)
        sprite->setPosition(motion::between(from, to, ratio));
}

float swell(float ratio)
{
    return motion::follow(ratio, 0, {{0.5F, 1, motion::EaseOut}, {1, 0, motion::EaseIn}});
}
