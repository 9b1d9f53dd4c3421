#pragma once

#include "ui/widgets/Commands.h"

class BaseSceneEx;
class Panel;

/// The wheel of ruby prizes beside the dialog of a perfect invasion. It only shows what the server has drawn
/// and paid already.
namespace ruby_roulette {

/// The sector without a prize, which offers a second spin for watching a video.
constexpr int SpinAgain = 0;

/// Of the wheel: spins the needle on from where it stands to the sector given.
constexpr Command<int> Spin{1010000};

/// After the dialog's stars have landed, moves it aside and spins the wheel to that sector.
void schedule(BaseSceneEx& scene, Panel& dialog, int sector);

/// Closes the wheel, if there is one.
void hideSpinCircle(BaseSceneEx& scene);

} // namespace ruby_roulette
