#pragma once

class InteractiveNode;

/// Shows the planet of a page as it is at that game time, in milliseconds. Every planet floats; an open one
/// also pulses its glow and plays a loop of its own.
void playPlanetAnimation(int planet, InteractiveNode& page, long long time, bool unlocked);
