#pragma once

class BaseSceneEx;
namespace engine {
class Node;
}

namespace lobby {

/// Shows the interstitial if one is due, and adds the buttons that apply at this moment: the floating gift,
/// the rubies for a video, the newcomers' special offer and the quests.
void initOffers(BaseSceneEx& scene, engine::Node& hud);

} // namespace lobby
