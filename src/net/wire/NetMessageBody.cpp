#include "net/wire/NetMessageBody.h"

#include "foundation/codecs/lz4.h"
#include "foundation/error.h"
#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "net/socket/UdpSocket.h"
#include "net/wire/NetMessageHeader.h"

#include <limits>

static_assert(NetMessageHeader::Size + NetMessageBody::ChunkSize == libp::UdpSocket::Mtu);

namespace {

using LengthPrefix = std::uint32_t;

/// An empty buffer for a message's text. An ordinary one is used again, which spares the heap from growing
/// and shrinking with every long message.
libp::shared_buf scratchText()
{
    constexpr int LargestKept = 256 << 10;
    thread_local libp::shared_buf scratch;
    if (scratch.capacity() > LargestKept)
        scratch.init();
    scratch.length(0);
    return scratch;
}

} // namespace

NetMessageBody::NetMessageBody(const libp::Dynamic& value)
{
    libp::shared_buf text = scratchText();
    DynamicNetTextSerializer::instance()->serialize(value, text);

    std::array<char, sizeof(LengthPrefix)> prefix{};
    libp::store_little_endian<LengthPrefix>(prefix.data(), text.length());
    buffer.print(prefix.data(), prefix.size());
    libp::lz4_compress(text.get(), buffer, text.length());
    chunk_count_for(buffer.length());
    // The compressor reserves the bound of its input, at least some kilobytes: a queued reply holds only
    // what it sends.
    buffer.extend(buffer.length());
}

libp::Dynamic NetMessageBody::decode(std::string_view body, const Limits& limits)
{
    if (body.size() <= sizeof(LengthPrefix))
        throw libp::error("NetMessageBody::decode() body is too short.");
    const auto textLength = libp::load_little_endian<LengthPrefix>(body.data());
    const std::string_view block = body.substr(sizeof(LengthPrefix));
    if (textLength > static_cast<LengthPrefix>(limits.text_bytes))
        throw libp::error("NetMessageBody::decode() text is too long.");
    if (textLength > block.size() * static_cast<std::size_t>(limits.ratio))
        throw libp::error("NetMessageBody::decode() text is too long for its block.");

    // This refuses a length that the block cannot expand to, before it reserves anything.
    libp::shared_buf text = scratchText();
    libp::lz4_decompress(block.data(), text, static_cast<int>(block.size()), static_cast<int>(textLength));
    text.print('\0');
    return DynamicNetTextSerializer::instance()->deserialize(text.get(), limits.binary_bytes);
}

std::size_t NetMessageBody::text_length(std::string_view body)
{
    return body.size() < sizeof(LengthPrefix) ? 0 : libp::load_little_endian<LengthPrefix>(body.data());
}

std::uint16_t NetMessageBody::chunk_count_for(int length)
{
    const int count = length / ChunkSize + 1;
    if (count > std::numeric_limits<std::uint16_t>::max())
        throw libp::error("NetContract::send() packet size is too large");
    return static_cast<std::uint16_t>(count);
}
