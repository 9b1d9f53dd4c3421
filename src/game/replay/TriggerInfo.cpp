/*
 * Writes and reads a trigger's four numbers in one order, with '#' only between them; whoever
 * embeds the text in a longer line, as `ReplayEvent` does, has to close it.
 */
#include "game/replay/TriggerInfo.h"

#include "foundation/buffers/shared_buf.h"
#include "foundation/error.h"
#include "game/replay/FieldReader.h"

int TriggerInfo::serialize(libp::shared_buf& out) const
{
    return out.printf("%0#%1#%2#%3", kind, time, state, value);
}

int TriggerInfo::deserialize(const char* text)
{
    if (!text)
        throw libp::error("TriggerInfo::deserialize() input is null.");
    FieldReader reader(text);
    if (!reader.read(kind, time, state, value))
        throw libp::error(libp::make_str("TriggerInfo::deserialize() input is not valid - %0", text));
    return reader.used();
}
