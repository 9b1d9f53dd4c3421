#pragma once

#include "ui/widgets/Panel.h"

#include <functional>

namespace desktop {

/// A dialog of the shell. It lies over whatever scene runs, outlasts a change of scene, and keeps all input
/// from the game until it closes.
class Overlay : public engine::Node {
public:
    using Outcome = std::function<void(bool accepted)>;

    /// The button `DialogId::Yes` accepts; `No`, `Close` and the back key decline.
    static Overlay& show(Panel* dialog, Outcome onClosed = {});

    /// Only the first call counts.
    void close(bool accepted);

private:
    void bindButton(const Panel& dialog, int id, bool accepts);
    void captureInput(Panel& dialog);

    Outcome outcome;
};

} // namespace desktop
