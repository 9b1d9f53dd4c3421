#include "foundation/geometry/OverlayAligner.h"

#include "support/ErrorMatchers.h"

#include <gmock/gmock.h>

using namespace libp;
using Order = std::vector<OverlayObject>;
using PointF = Point<float>;

TEST(OverlayAligner, WhatARayMeetsFirstGetsTheHigherLayer)
{
    constexpr int Top = OverlayAligner::TopLayer;
    OverlayAligner aligner;
    aligner.init(40);
    aligner.add(1, Rect(0, 0, 1, 1));
    aligner.add(2, Rect(1, 1, 1, 1));
    aligner.add(3, Rect(9, 0, 2, 1));
    aligner.sort();
    EXPECT_EQ(aligner.getOrder(), (Order{{2, Top}, {3, Top}, {1, Top - 256}}));

    aligner.remove(2);
    aligner.remove(99);
    aligner.sort();
    EXPECT_EQ(aligner.getOrder(), (Order{{1, Top}, {3, Top}}));
}

TEST(OverlayAligner, ARectangleIsCrossedByTheRaysBetweenItsCorners)
{
    OverlayAligner aligner;
    const auto edges = OverlayAligner::getSegmentsForObject(Rect(2, 1, 3, 2));
    ASSERT_EQ(edges.size(), 2u);
    const auto [top, right] = std::pair(edges[0], edges[1]);
    EXPECT_EQ(top.getVertices(), std::pair(PointF(4.9998f, 2.9998f), PointF(2, 2.9998f)));
    EXPECT_EQ(right.getVertices(), std::pair(PointF(4.9998f, 2.9998f), PointF(4.9998f, 1)));

    EXPECT_EQ(aligner.getRaycastRange(right), std::pair(-4, -2));
    EXPECT_EQ(aligner.getRaycastRange(top), std::pair(-2, 1));
    aligner.init(10);
    EXPECT_EQ(aligner.getRaycastRange(top), std::pair(8, 11));
}

TEST(OverlayAligner, ObjectsThatPrecedeEachOtherAreDumpedAndRefused)
{
    OverlayAligner aligner;
    aligner.add(1, Segment({0, 2}, {4, 2}));
    aligner.add(2, Segment({2, 0}, {2, 4}));

    testing::internal::CaptureStdout();
    EXPECT_ERROR(aligner.sort(), "OverlayAligner::sort() failed!");
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::HasSubstr(">>>> for index 0\n>>>>>> key: 2, point: 2.000000, 2.500000\n"));
}

TEST(OverlayAligner, ACastThatFailsKeepsItsEarlierRaysAndOnlyObjectsWithSegmentsAreRemoved)
{
    // Rays -2 and -1 cross the piece at x = 2 and 1; ray 0 meets only its end.
    OverlayAligner aligner;
    EXPECT_ERROR(aligner.raycast(9, -2, 3, Segment({0, 0.5f}, {3, 0.5f})),
                 "OverlayAligner::raycast() failed!");
    aligner.remove(9);

    testing::internal::CaptureStdout();
    aligner.dump();
    const std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_THAT(dump, testing::HasSubstr(">>>> for index -2\n>>>>>> key: 9, point: 2.000000, 0.500000\n"));
    EXPECT_THAT(dump, testing::HasSubstr(">>>> for index -1\n>>>>>> key: 9, point: 1.000000, 0.500000\n"));
    EXPECT_THAT(dump, testing::Not(testing::HasSubstr("index 0")));
}

TEST(OverlayAligner, RefusesWhatRaysCannotCross)
{
    OverlayAligner aligner;
    EXPECT_ERROR(aligner.add(1, Rect(-200, 0, 1, 1)), "OverlayAligner::raycast() failed!");
    EXPECT_ERROR(aligner.add(2, Segment({0, 1}, {2, 0})),
                 "OverlayAligner::getUpperPoint() slope should not be negative zero.");
    EXPECT_ERROR(aligner.add(3, Segment({0, 0}, {2, 2})),
                 "OverlayAligner::getUpperPoint() slope should not be identical to segment.");
}
