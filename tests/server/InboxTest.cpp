#include "server/requests/Inbox.h"

#include <gmock/gmock.h>

namespace {

using server::Inbox;

libp::IPEndPoint endpoint(unsigned char host, unsigned short port)
{
    return {{10, 0, 0, host}, port};
}

Inbox::Entry request(const libp::IPEndPoint& sender, int number, std::size_t bytes = 100)
{
    return {.sender = sender,
            .request = libp::Dynamic(number),
            .bytes = bytes,
            .address = sender.get_ipv4_addr()};
}

std::vector<int> numbersIn(const std::vector<Inbox::Entry>& batch)
{
    std::vector<int> numbers;
    for (const Inbox::Entry& entry : batch)
        numbers.push_back(entry.request ? entry.request->cast<int>() : 0);
    return numbers;
}

TEST(Inbox, EachSenderHasOneEntryInABatchAndThoseWhoWaitedLongestGoFirst)
{
    Inbox inbox;
    for (int number = 1; number <= 3; ++number)
        inbox.post(request(endpoint(1, 1), number));
    inbox.post(request(endpoint(2, 1), 11));
    inbox.post({.sender = endpoint(2, 1)});

    EXPECT_THAT(numbersIn(inbox.takeBatch()), testing::ElementsAre(1, 11));
    inbox.post(request(endpoint(3, 1), 21));
    EXPECT_THAT(numbersIn(inbox.takeBatch()), testing::ElementsAre(2, 0, 21));
    EXPECT_THAT(numbersIn(inbox.takeBatch()), testing::ElementsAre(3));
}

TEST(Inbox, WhatDoesNotFitWaitsForALaterBatchOrIsDropped)
{
    Inbox inbox;
    for (int number = 1; number <= 20; ++number)
        inbox.post(request(endpoint(1, 1), number));
    for (int port = 1; port <= static_cast<int>(Inbox::MaxBatchPerAddress) + 1; ++port)
        inbox.post(request(endpoint(2, static_cast<unsigned short>(port)), 100 + port));
    inbox.post(request(endpoint(3, 1), 200, Inbox::MaxBatchBytes));
    inbox.post(request(endpoint(4, 1), 300, Inbox::MaxWaitingBytes));

    EXPECT_EQ(inbox.takeBatch().size(), 1 + Inbox::MaxBatchPerAddress);
    EXPECT_THAT(numbersIn(inbox.takeBatch()), testing::ElementsAre(133, 2));
    EXPECT_THAT(numbersIn(inbox.takeBatch()), testing::ElementsAre(200));
    for (int number = 3; number <= static_cast<int>(Inbox::MaxWaitingPerSender); ++number)
        ASSERT_THAT(numbersIn(inbox.takeBatch()), testing::ElementsAre(number));
    inbox.post(request(endpoint(5, 1), 400));
    EXPECT_THAT(numbersIn(inbox.takeBatch()), testing::ElementsAre(400));

    inbox.post(request(endpoint(5, 1), 401));
    inbox.close();
    EXPECT_TRUE(inbox.takeBatch().empty());
}

TEST(Inbox, RoomGoesByAddressThenBySenderSoThatOneMoreAddressAlwaysFits)
{
    Inbox inbox;
    // Forty addresses of thirty senders each post all that they may.
    std::size_t accepted = 0;
    for (std::size_t round = 0; round < Inbox::MaxWaitingPerSender; ++round) {
        for (unsigned char host = 1; host <= 40; ++host) {
            for (unsigned short port = 1; port <= 30; ++port)
                accepted += inbox.post(request(endpoint(host, port), 1)) ? 1 : 0;
        }
    }
    EXPECT_LT(accepted, Inbox::MaxWaiting);
    EXPECT_TRUE(inbox.post(request(endpoint(99, 1), 2)));
    EXPECT_TRUE(inbox.post(request(endpoint(99, 1), 3)));

    // Within its address's share, a sender may hold only its part of it.
    Inbox quiet;
    constexpr std::size_t MiB = 1 << 20;
    for (int number = 0; number < 12; ++number)
        ASSERT_TRUE(quiet.post(request(endpoint(1, 1), number, MiB)));
    EXPECT_TRUE(quiet.post(request(endpoint(1, 2), 100, MiB)));
    EXPECT_FALSE(quiet.post(request(endpoint(1, 1), 12, 12 * MiB)));
    EXPECT_TRUE(quiet.post(request(endpoint(1, 2), 101, MiB)));
    EXPECT_TRUE(quiet.post({.sender = endpoint(1, 1), .address = endpoint(1, 1).get_ipv4_addr()}));
}

TEST(Inbox, TheSendersThatHoldTheMostMakeWayForANewPlayerOfTheirAddress)
{
    Inbox inbox;
    constexpr std::size_t KiB = 1 << 10;
    // While another address waits, two sockets of one address fill its share with long requests.
    ASSERT_TRUE(inbox.post(request(endpoint(2, 1), 1)));
    for (std::size_t round = 0; round < Inbox::MaxWaitingPerSender; ++round) {
        for (unsigned short port = 1; port <= 2; ++port)
            inbox.post(request(endpoint(1, port), 10, 1536 * KiB));
    }

    // A new player there gets in, and so does its next request; a socket of the flood does not.
    EXPECT_TRUE(inbox.post(request(endpoint(1, 99), 20, 1024 * KiB)));
    EXPECT_TRUE(inbox.post(request(endpoint(1, 99), 21, 1024 * KiB)));
    EXPECT_FALSE(inbox.post(request(endpoint(1, 1), 11, 1536 * KiB)));
    std::vector<int> taken;
    for (int batch = 0; batch < 3; ++batch)
        std::ranges::copy(numbersIn(inbox.takeBatch()), std::back_inserter(taken));
    EXPECT_THAT(taken, testing::IsSupersetOf({20, 21}));

    // While hundreds of addresses wait, so many sockets of one address that each holds its only request
    // leave room for one more there.
    Inbox crowded;
    for (unsigned char host = 2; host < 250; ++host)
        ASSERT_TRUE(crowded.post(request(endpoint(host, 1), 1)));
    for (unsigned short port = 1; port <= 40; ++port)
        crowded.post(request(endpoint(1, port), 10));
    EXPECT_TRUE(crowded.post(request(endpoint(1, 99), 20)));
}

} // namespace
