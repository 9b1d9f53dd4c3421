#pragma once

#include "server/Types.h"

namespace server {

/// Records are stored in the serializer's text form.
std::string toText(Record record);

/// Throws `StorageError` for a damaged text.
Record recordFromText(const std::string& text);

libp::shared_buf toBuffer(std::string_view bytes);

} // namespace server
