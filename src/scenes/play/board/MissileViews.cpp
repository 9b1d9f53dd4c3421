#include "scenes/play/board/MissileViews.h"

#include "builders/effects/Motion.h"
#include "engine/nodes/Sprite.h"
#include "scenes/play/board/BoardSpace.h"
#include "scenes/play/effects/Particles.h"
#include "ui/Layout.h"

namespace {

/// A launcher's missile fades in as it swells, and then dwindles at the opacity that its last frame of
/// swelling gave it. `age` runs from 0 to 1.
void showAge(engine::Node& missile, float age)
{
    constexpr float Grown = 0.3F;
    missile.setScale(motion::follow(age, 0.3F, {{Grown, 0.5F}, {1, 0.3F, motion::EaseIn}}),
                     motion::follow(age, 0.4F, {{Grown, 0.5F}, {1, 0.4F, motion::EaseIn}}));
    if (age < Grown)
        missile.setOpacity(motion::opacity(motion::follow(age, 0, {{Grown, engine::Opaque}})));
}

} // namespace

void MissileViews::handlePlayBoardCreateMissile(const CharacterObject& shooter, const MissileObject& missile)
{
    if (shooter.info.type == CharacterType::Player)
        nodes.emplace(missile.id, addCannonShot());
    else if (shooter.info.monster_type() == MonsterKind::Launcher)
        nodes.emplace(missile.id, addLauncherMissile());
}

engine::Node* MissileViews::addCannonShot()
{
    engine::Node* shot = addSprite(layers.underCharacters, "ani_cannon_p0.png");
    addSprite(*shot, "ani_cannon_p1.png", centered(-40, 0))->setRotation(90);
    return shot;
}

engine::Node* MissileViews::addLauncherMissile()
{
    engine::Node* missile = addSprite(layers.overCharacters, "ani_wizard_missile.png");
    missile->setScale(0.3F, 0.4F);
    missile->setOpacity(0);
    missile->addChild(createParticleMissile(layers.underCharacters, *missile));
    return missile;
}

void MissileViews::remove(const MissileObject& missile)
{
    // From the layer that holds it: a cannon shot lies beneath the characters, and taken only from the
    // layer above them it would stay where it stopped for the rest of the play.
    if (const auto entry = nodes.extract(missile.id))
        entry.mapped()->removeFromParent();
}

void MissileViews::update()
{
    for (const auto& [id, node] : nodes) {
        const MissileObject& missile = board.getMissile(id);
        node->setPosition(toSpritePos(missile.position));
        node->setRotation(toMissileRotation(missile.heading.angle()));
        if (missile.shooter != board.getPlayerIdx())
            showAge(*node, 1 - missile.life / missile.lifetime);
    }
}

void MissileViews::setVisible(bool visible)
{
    for (const auto& [id, node] : nodes)
        node->setVisible(visible);
}
