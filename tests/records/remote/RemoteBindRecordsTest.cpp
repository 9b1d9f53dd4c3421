/*
 * Checks the records exchanged with the server: which integer width or text a field holds, how a
 * token is serialized, and which codes have names. The views refer to a list or map that the test
 * keeps, so they see what is put into it later.
 */
#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "records/remote/RemoteBindPayloadBaseRef.h"
#include "records/remote/RemoteBindResultBaseRef.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

TEST(RemoteBindToken, HasFivePositionsOfFixedKinds)
{
    libp::DynamicList list;
    const RemoteBindTokenBaseRef<false> token(list);
    EXPECT_TRUE(token.is_empty());
    EXPECT_FALSE(token.is_handshake());
    // Setting does not grow the list, so a token must start from create() before a field is
    // written.
    EXPECT_ERROR(token.ctr_tr(1), "DynamicList::set() out of range.");

    list = RemoteBindTokenBaseRef<false>::create();
    ASSERT_EQ(list.size(), 5);
    EXPECT_FALSE(token.is_handshake());
    token.platform("android");
    token.ctr_tr(7);
    EXPECT_TRUE(token.is_handshake());
    EXPECT_EQ(list.get<std::string>(1), "");
    EXPECT_EQ(list.get<long long>(2), -1);
    EXPECT_EQ(list.get<int>(3), -1);
    EXPECT_EQ(list.get<int>(4), 7);
}

TEST(RemoteBindToken, ANewOneTravelsAsTheServerReadsIt)
{
    libp::shared_buf text;
    DynamicNetTextSerializer::instance()->serialize(RemoteBindTokenBaseRef<false>::create(), text);
    // i8 is the long long and i4 the ints: a field of another width would change this text.
    EXPECT_EQ(text.make_str(), "[list:[as:][as:][i8:-1][i4:-1][i4:-1]]");
}

TEST(RemoteBindRecords, CodesTravelAs32BitIntegers)
{
    libp::DynamicMap<std::string> map;
    RemoteBindPayloadBaseRef<false>(map).signal(RemoteBindSignal::Take);
    EXPECT_EQ(map.get<int>("signal"), 105);

    const RemoteBindResultBaseRef<true> result(map);
    EXPECT_THROW(result.code(), std::out_of_range);
    map.insert_override("code", 121LL);
    EXPECT_THROW(result.code(), std::bad_cast);
    map.insert_override("code", 121);
    EXPECT_STREQ(nameOf(result.code()).get(), "RubyNotEnough");
}

TEST(RemoteBindRecords, SomeValuesHaveNoName)
{
    EXPECT_STREQ(nameOf(RemoteBindSignal::DeleteID).get(), "DeleteID");
    // A declared signal can be unnamed too, so this text does not prove that a value is invalid.
    EXPECT_STREQ(nameOf(RemoteBindSignal::Heartbeat).get(), "(unknown)");
    EXPECT_STREQ(nameOf(static_cast<RemoteBindResultCode>(111)).get(), "(unknown)");
}
