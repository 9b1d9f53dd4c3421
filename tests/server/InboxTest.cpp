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

} // namespace
