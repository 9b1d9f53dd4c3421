#include "foundation/geometry/OverlayAligner.h"

#include "support/ErrorMatchers.h"

#include <gmock/gmock.h>

using namespace libp;
using Order = std::vector<OverlayObject>;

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

TEST(OverlayAligner, RefusesWhatRaysCannotCross)
{
    OverlayAligner aligner;
    EXPECT_ERROR(aligner.add(1, Rect(-200, 0, 1, 1)), "OverlayAligner::raycast() failed!");
    EXPECT_ERROR(aligner.add(2, Segment({0, 1}, {2, 0})),
                 "OverlayAligner::getUpperPoint() slope should not be negative zero.");
    EXPECT_ERROR(aligner.add(3, Segment({0, 0}, {2, 2})),
                 "OverlayAligner::getUpperPoint() slope should not be identical to segment.");
}
