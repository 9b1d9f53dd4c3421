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
    EXPECT_EQ(header.bytes(), "\x02\x01\x04\x03\x08\x07\x06\x05\x02\x04\x64\x00\x90\x1F\x01\x00\x00\x0A"s +
                                  std::string(12, '\0'));
}

TEST(NetMessageBody, IsTheTextsLengthAndOneBlock)
{
    EXPECT_EQ(NetMessageBody(7).bytes(), "\x06\0\0\0\x60[i4:7]"s);
}

TEST(NetMessageBody, AFullLastChunkIsFollowedByAnEmptyOne)
{
    EXPECT_EQ(NetMessageBody::chunk_count_for(1409), 1);
    EXPECT_EQ(NetMessageBody::chunk_count_for(2820), 3);
    EXPECT_EQ(NetMessageBody::chunk_count_for(65535 * 1410 - 1), 65535);
    EXPECT_ERROR(NetMessageBody::chunk_count_for(65535 * 1410),
                 "NetContract::send() packet size is too large");

    std::string text = randomText(1410);
    while (NetMessageBody(std::as_const(text)).bytes().size() > 1410)
        text.pop_back();
    const NetMessageBody full(std::move(text));
    ASSERT_EQ(full.chunk_count(), 2);
    EXPECT_EQ(full.chunk(0), full.bytes());
    EXPECT_EQ(full.chunk(1), "");
}

TEST(NetMessageBody, RefusesWhatIsBrokenOrClaimsTooMuch)
{
    constexpr int Limit = 1 << 30;
    EXPECT_EQ(NetMessageBody::decode("\x06\0\0\0\x60[i4:7]"s, 6).cast<int>(), 7);
    EXPECT_THROW(NetMessageBody::decode("\x06\0\0\0\x60[i4:7]"s, 5), libp::error);

    for (const auto& body : {""s, "\x06\0\0"s, "\0\0\0\0\x60[i4:7]"s, "\x05\0\0\0\x60[i4:7]"s,
                             "\x06\0\0\0\x60[i4:77"s, "\0\0\0\x20\x60[i4:7]"s, "\xFF\xFF\xFF\xFF\x60[i4:7]"s})
        EXPECT_THROW(NetMessageBody::decode(body, Limit), libp::error);
}
