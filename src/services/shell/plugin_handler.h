#pragma once

class IPluginReceivable;

namespace libp {
class Dynamic;
}

/// What the game does with a signal of its shell: it notes who is signed in, quits, or tells `scene`, which
/// may be null. The start-up scene wraps it with the current scene for `Plugin::init`.
///
/// A payload without the values that it reads throws as the map does, and changes nothing.
void plugin_handler(int code, const libp::Dynamic& payload, IPluginReceivable* scene);
