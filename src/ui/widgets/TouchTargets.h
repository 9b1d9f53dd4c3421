#pragma once

#include "ui/widgets/InteractiveNode.h"

#include <map>
#include <optional>

/// The nodes that a container or a scene offers its touches to, by id.
using TouchTargets = std::map<int, engine::Ref<InteractiveNode>>;

/// The id of the touchable target under a world point; of several, the one drawn on top. Targets that have
/// left the tree of `owner` are passed over.
std::optional<int> findTouchTarget(const engine::Node& owner, const TouchTargets& targets,
                                   engine::Vec2 point);
