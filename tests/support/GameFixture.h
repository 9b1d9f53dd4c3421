#pragma once

#include "services/files/TextData.h"
#include "support/GameDriver.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>

/// The base of the scenes' tests and of the journeys; see `GameDriver`. A test that shows a missing text or
/// glyph fails. Link `game_fixture`.
class GameFixture : public testing::Test, public GameDriver {
public:
    using GameDriver::GameDriver;

protected:
    void TearDown() override { EXPECT_THAT(takeProblems(), testing::IsEmpty()); }
};
