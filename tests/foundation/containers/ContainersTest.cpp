#include "foundation/containers/Bag.h"
#include "foundation/containers/StandardContainerRef.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using namespace libp;

std::vector<int> walk(StandardContainerRef<int> sequence)
{
    std::vector<int> seen;
    for (const int element : sequence)
        seen.push_back(element);
    EXPECT_EQ(sequence.empty(), seen.empty());
    return seen;
}

TEST(StandardContainerRef, WalksAVectorOrTheKeysOfAMap)
{
    const std::vector elements{3, 1, 2};
    const std::unordered_map<int, char> map{{5, 'a'}};
    const auto keys = StandardContainerRef<int>::make_keys(map);
    EXPECT_EQ(walk(elements), elements);
    EXPECT_EQ(walk(std::vector<int>()), std::vector<int>());
    EXPECT_EQ(walk(keys), std::vector{5});
    EXPECT_FALSE(keys.end() == StandardContainerRef<int>(elements).end());
    EXPECT_TRUE(StandardContainerRef<int>(elements).begin() == StandardContainerRef<int>(elements).begin());

    const std::unordered_map<long long, int> peers{{5, 0}, {9, 0}};
    std::vector<long long> peerKeys;
    for (const long long key : StandardContainerRef<long long>::make_keys(peers))
        peerKeys.push_back(key);
    std::sort(peerKeys.begin(), peerKeys.end());
    EXPECT_EQ(peerKeys, (std::vector<long long>{5, 9}));
    EXPECT_TRUE(StandardContainerRef<long long>::make_keys(std::unordered_map<long long, int>()).empty());
}

TEST(Bag, GivesEverythingBackOnceInAnotherOrder)
{
    seed_random(1);
    std::vector<int> pushed(30);
    std::iota(pushed.begin(), pushed.end(), 0);
    Bag<int> bag;
    for (const int value : pushed)
        bag.push(value);

    std::vector<int> popped;
    while (bag.size() > 0)
        popped.push_back(bag.pop());
    EXPECT_NE(popped, pushed);
    std::sort(popped.begin(), popped.end());
    EXPECT_EQ(popped, pushed);
    EXPECT_ERROR(bag.pop(), "Bag::pop() Bag is empty!");
}

} // namespace
