/*
 * Turns an event into one line of numbers, each closed by '#', and back again. Writing and reading
 * both go through `visitDetails`, which picks the fields by the event's type, so their order
 * cannot differ between the two directions. The enumerators are written as their numbers, so
 * changing one changes the meaning of replays already stored.
 */
#include "game/replay/ReplayEvent.h"

#include "foundation/buffers/shared_buf.h"
#include "foundation/error.h"
#include "foundation/values/Dynamic.h"
#include "game/replay/FieldReader.h"

namespace {

/// Hands `visit` the fields that follow the type and the time in the event's line.
template <typename Event, typename Visitor>
auto visitDetails(Event& event, Visitor visit)
{
    // In "130#5230#1#100#" the type 130 is `Collision`, so what follows the time is read as index
    // 1 and flag 100, `Dead`.
    switch (event.type) {
    case ReplayEventType::ConsumeableItem:
    case ReplayEventType::PermanentItem:
    case ReplayEventType::Collision: return visit(event.index, event.flag);
    case ReplayEventType::GemTaken: return visit(event.position);
    case ReplayEventType::ItemTaken: return visit(event.index, event.position);
    case ReplayEventType::Trigger: return visit(event.index, event.trigger);
    case ReplayEventType::Snapshot: return visit(event.index, event.position, event.heading, event.origin);
    default: return visit();
    }
}

template <typename Field>
void writeField(libp::shared_buf& line, const Field& field)
{
    // Points and triggers write themselves; numbers and enumerators go out as integers. A
    // trigger's own text has no '#' at its end, so the one added below closes it like any other
    // field.
    if constexpr (std::is_class_v<Field>)
        field.serialize(line);
    else
        line.print(static_cast<long long>(field));
    line.print('#');
}

} // namespace

ReplayEvent::ReplayEvent(long long time, ReplayEventType type) : time(time), type(type) {}

ReplayEvent::ReplayEvent(long long time, int index, ReplayEventType type)
    : time(time), index(index), type(type)
{
}

ReplayEvent::ReplayEvent(long long time, int index, ReplayEventFlag flag, ReplayEventType type)
    : time(time), index(index), flag(flag), type(type)
{
}

ReplayEvent::ReplayEvent(long long time, int index, Point point, ReplayEventType type)
    : time(time), index(index), type(type), position(point)
{
}

ReplayEvent::ReplayEvent(long long time, int index, Point position, Point heading, Point origin)
    : time(time), index(index), type(ReplayEventType::Snapshot), position(position), heading(heading),
      origin(origin)
{
}

ReplayEvent::ReplayEvent(long long time, int index, const TriggerInfo& info)
    : time(time), index(index), type(ReplayEventType::Trigger), trigger(info)
{
}

libp::Dynamic ReplayEvent::serialize() const
{
    libp::shared_buf line;
    const auto write = [&](const auto&... fields) { (writeField(line, fields), ...); };
    write(type, time);
    visitDetails(*this, write);
    return line.make_str();
}

void ReplayEvent::deserialize(const libp::Dynamic& line)
{
    const auto& text = line.cast<std::string>();
    FieldReader reader(text.c_str());
    const auto read = [&](auto&... fields) { return reader.read(fields...); };
    // The type has to be read before `visitDetails` can switch on it. Fields that the type does
    // not use keep their old values, so start from a fresh event.
    if (!read(type, time) || !visitDetails(*this, read))
        throw libp::error(libp::make_str("ReplayEvent::deserialize() input is not valid - %0", text));
}
