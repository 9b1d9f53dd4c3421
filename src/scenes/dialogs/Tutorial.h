#pragma once

#include <functional>
#include <string>
#include <vector>

class BaseSceneEx;

enum class TutorialSpeaker { Coach = 0, Guide = 1, Visitor = 2 };

/// Shows the pages one by one, a press each. `done` may be empty; it runs once the popup has closed, and may
/// open the next dialog. Throws `std::out_of_range` for an unknown speaker or no pages.
void showTutorialDialog(BaseSceneEx& scene, TutorialSpeaker speaker, std::vector<std::string> pages,
                        const std::function<void()>& done);

/// The texts "tutorial_script_<n>" of these numbers, as pages.
std::vector<std::string> tutorialScript(const std::vector<int>& numbers);
