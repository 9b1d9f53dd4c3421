/*
 * Converts records to and from the serializer's text for storage, and copies raw bytes into a
 * shared buffer.
 */
#include "server/storage/RecordText.h"

#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "server/storage/StorageError.h"

namespace server {

std::string toText(Record record)
{
    libp::shared_buf text;
    DynamicNetTextSerializer::instance()->serialize(std::move(record), text);
    return text.make_str();
}

Record recordFromText(const std::string& text)
{
    // The cast is inside the try as well, so text that parses but holds something other than a
    // Record is also reported as damaged.
    try {
        return std::move(DynamicNetTextSerializer::instance()->deserialize(text.c_str()).cast<Record>());
    } catch (const std::exception&) {
        throw StorageError("a stored record is damaged");
    }
}

libp::shared_buf toBuffer(std::string_view bytes)
{
    libp::shared_buf buffer;
    buffer.print(bytes);
    return buffer;
}

} // namespace server
