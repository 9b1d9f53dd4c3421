#include "scenes/startup/StartupFiles.h"

#include <gtest/gtest.h>

#include <set>

namespace {

bool hasRepeats(const std::vector<std::string>& names)
{
    return std::set(names.begin(), names.end()).size() != names.size();
}

// The percentage of the loading screen counts these steps: one a name, the eight later fonts and the sign-in.
TEST(StartupFiles, EachPhaseLoadsItsNamesOnceAndThePercentageCountsThemAll)
{
    const std::vector<std::string> phases[]{StartupFiles::sounds(), StartupFiles::tablesAndMaps(),
                                            StartupFiles::textures()};
    const std::size_t expectedSizes[]{26, 162, 21};
    for (std::size_t phase = 0; phase < std::size(phases); ++phase) {
        EXPECT_EQ(phases[phase].size(), expectedSizes[phase]) << "phase " << phase;
        EXPECT_FALSE(hasRepeats(phases[phase])) << "phase " << phase;
    }
    EXPECT_EQ(StartupFiles::stepCount(), 218);
}

} // namespace
