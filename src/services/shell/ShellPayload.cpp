/*
 * Builds the map that a signal carries and converts payloads to and from the text that crosses the
 * bridge.
 */
#include "services/shell/ShellPayload.h"

#include "foundation/buffers/shared_buf.h"
#include "foundation/serializer/DynamicNetTextSerializer.h"

namespace shell {

libp::Dynamic makePayload(std::initializer_list<Field> fields)
{
    Payload payload;
    // If a key is given twice, the later value wins.
    for (const Field& field : fields)
        payload.insert_override(field.key, field.value);
    return {std::move(payload)};
}

std::string encode(const libp::Dynamic& payload)
{
    libp::shared_buf text;
    DynamicNetTextSerializer::instance()->serialize(payload, text);
    return text.make_str();
}

libp::Dynamic decode(const std::string& bytes)
{
    // Empty text never reaches the deserializer, so a signal without a payload is not taken for a
    // malformed one.
    return bytes.empty() ? libp::Dynamic() : DynamicNetTextSerializer::instance()->deserialize(bytes.c_str());
}

} // namespace shell
