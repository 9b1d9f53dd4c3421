#pragma once

namespace libp {
class shared_buf;
}

/// The state of one character's behaviour: a small machine whose states end at deadlines.
struct TriggerInfo {
    int kind = 0;       ///< Its place among the character's triggers.
    long long time = 0; ///< Board time at which the state ends; for the lurker, of its last step.
    int state = 0;
    int value = 0; ///< The launcher's salvos so far, or how visible the lurker is.

    TriggerInfo() = default;
    explicit TriggerInfo(int kind) : kind(kind) {}

    /// Both return the number of characters of "kind#time#state#value".
    int serialize(libp::shared_buf& out) const;
    int deserialize(const char* text);
};
