/*
 * Assembles a wheel panel with a marked pointer on a higher layer and a video button, and leaves
 * all motion to its callers.
 */
#include "builders/gauges/SpinCircle.h"

#include "ui/widgets/Controls.h"

Panel* NodeBuilder::createSpinCircle()
{
    Panel* circle = Panel::create({500, 700});
    addSprite(*circle, "play_clear_circle.png");
    circle->addMarkedNode(spin_circle::Pointer, addSprite(*circle, "play_clear_cursor.png",
                                                          centered().anchored({0.5F, 0.46F}).layered(1)));

    engine::Node* video = addGroup(*circle, centered(-75, -266));
    addSprite(*video, "play_clear_ad_icon.png");
    // The button stands in the video group but is marked on the circle, where callers look it up.
    Button* button = addControl(*circle, spin_circle::VideoButton, *video,
                                Button::create(engine::Size{200, 150}), at(103, -13));
    addSprite(*button, "play_clear_ad1_btn.png");
    addSprite(*button, "play_clear_ad1_front.png");
    return circle;
}
