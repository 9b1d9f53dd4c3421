#pragma once

#include "ui/widgets/ContainerNode.h"

/// The plain container of dialogs and bars, anchored at its centre. Panels nest to any depth.
class Panel : public ContainerNode {
public:
    static Panel* create(engine::Size size);

    bool init() override { return initWidget(); }
};
