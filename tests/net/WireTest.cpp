/*
 * Checks the exact bytes of a message's header and body, and what decoding refuses. A body is the
 * length of its serialized text followed by that text as one compressed block, and is cut into
 * chunks of 1410 bytes. The caller's limits bound the text, its ratio to the block and its binary
 * data.
 */
#include "net/wire/NetMessageBody.h"
#include "net/wire/NetMessageHeader.h"
#include "support/ErrorMatchers.h"
#include "support/RandomText.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(NetMessageHeader, IsThirtyLittleEndianBytes)
{
    NetMessageHeader header(NetMessageSignal::ChunkReceived, 0x05060708, 0x0304);
    header.chunk_count(0x0102);
    header.redirect_endpoint(libp::IPEndPoint({10, 0, 0, 1}, 8080));
    // Numbers lie low byte first: 8080 is 0x1F90 and appears as 90 1F. Eighteen bytes and twelve
    // zeros make the thirty.
    EXPECT_EQ(header.bytes(), "\x02\x01\x04\x03\x08\x07\x06\x05\x02\x04\x64\x00\x90\x1F\x01\x00\x00\x0A"s +
                                  std::string(12, '\0'));
}

TEST(NetMessageBody, IsTheTextsLengthAndOneBlock)
{
    EXPECT_EQ(NetMessageBody(7).bytes(), "\x06\0\0\0\x60[i4:7]"s);
}

TEST(NetMessageBody, AFullLastChunkIsFollowedByAnEmptyOne)
{
    // The count is size / 1410 + 1, so 2820 gives 3. At 65535 * 1410 it would be 65536, which 16
    // bits cannot hold.
    EXPECT_EQ(NetMessageBody::chunk_count_for(1409), 1);
    EXPECT_EQ(NetMessageBody::chunk_count_for(2820), 3);
    EXPECT_EQ(NetMessageBody::chunk_count_for(65535 * 1410 - 1), 65535);
    EXPECT_ERROR(NetMessageBody::chunk_count_for(65535 * 1410),
                 "NetContract::send() packet size is too large");

    std::string text = randomText(1410);
    // Random text barely shrinks, so this stops at a body of exactly 1410 bytes; a smaller one
    // would have a single chunk.
    while (NetMessageBody(std::as_const(text)).bytes().size() > 1410)
        text.pop_back();
    const NetMessageBody full(std::move(text));
    ASSERT_EQ(full.chunk_count(), 2);
    EXPECT_EQ(full.chunk(0), full.bytes());
    EXPECT_EQ(full.chunk(1), "");
}

TEST(NetMessageBody, RefusesWhatIsBrokenOrClaimsTooMuch)
{
    constexpr NetMessageBody::Limits Loose{.text_bytes = 1 << 30, .binary_bytes = 1 << 30, .ratio = 255};
    const std::string seven = "\x06\0\0\0\x60[i4:7]"s;
    EXPECT_EQ(NetMessageBody::decode(seven, Loose).cast<int>(), 7);
    EXPECT_ERROR(NetMessageBody::decode(seven, {.text_bytes = 5, .binary_bytes = 0, .ratio = 255}),
                 "NetMessageBody::decode() text is too long.");

    // 0x20000000 is below the text limit of 1 << 30, so that claim has to be refused for its
    // seven-byte block.
    for (const auto& body : {""s, "\x06\0\0"s, "\0\0\0\0\x60[i4:7]"s, "\x05\0\0\0\x60[i4:7]"s,
                             "\x06\0\0\0\x60[i4:77"s, "\0\0\0\x20\x60[i4:7]"s, "\xFF\xFF\xFF\xFF\x60[i4:7]"s})
        EXPECT_THROW(NetMessageBody::decode(body, Loose), libp::error);
}

TEST(NetMessageBody, RefusesBeforeUnpackingABlockThatClaimsTooMuch)
{
    // 40 KB of zeros fit in a block of 168 bytes, and their text in the binary form in about 2 KB more.
    const libp::shared_buf zeros = [] {
        libp::shared_buf bytes;
        bytes.print(std::string(40'000, '\0'));
        return bytes;
    }();
    const NetMessageBody squeezed(std::string(40'000, 'z'));
    const NetMessageBody binary{libp::Dynamic(zeros)};
    const auto limits = [](int ratio, long long binaryBytes) {
        return NetMessageBody::Limits{.text_bytes = 1 << 20, .binary_bytes = binaryBytes, .ratio = ratio};
    };

    EXPECT_EQ(NetMessageBody::decode(squeezed.bytes(), limits(255, 0)).cast<std::string>().size(), 40'000u);
    // For a block of about 168 bytes, a ratio of 255 allows 42,840 bytes of text and 32 allows
    // 5,376.
    EXPECT_ERROR(NetMessageBody::decode(squeezed.bytes(), limits(32, 0)),
                 "NetMessageBody::decode() text is too long for its block.");
    EXPECT_EQ(NetMessageBody::decode(binary.bytes(), limits(32, 40'000)).cast<libp::shared_buf>().length(),
              40'000);
    // The binary form's text is short enough for a ratio of 32, so the bytes it unpacks to have a
    // limit of their own.
    EXPECT_ERROR(NetMessageBody::decode(binary.bytes(), limits(32, 39'999)),
                 "DynamicNetTextSerializer::deserialize() input holds too much binary data.");
}
