/*
 * Makes a sized, centred container; its touch routing comes entirely from ContainerNode.
 */
#include "ui/widgets/Panel.h"

Panel* Panel::create(engine::Size size)
{
    auto* panel = engine::make<Panel>();
    engine::initOrThrow(*panel, "Panel::create() Failed to initialize.");
    panel->setContentSize(size);
    panel->setAnchor(engine::anchor::Center);
    return panel;
}
