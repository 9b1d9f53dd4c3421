#pragma once

class BaseSceneEx;

namespace lobby {

/// Notes the achievements that the user's record has newly earned. Once the server has stored them, they are
/// unlocked in the game services.
void synchronizeAchievements(BaseSceneEx& scene);

} // namespace lobby
