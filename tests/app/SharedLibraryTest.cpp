#include "engine/core/PostQueue.h"
#include "foundation/time/Clock.h"
#include "net/NetContract.h"
#include "services/shell/ShellPayload.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

namespace {

template <typename Function>
std::string homeOf(Function* function)
{
    Dl_info found{};
    return dladdr(reinterpret_cast<void*>(function), &found) ? found.dli_fname : "";
}

// This program is also told to link the archives of these folders, as one with the server is.
TEST(SharedLibrary, AProgramGetsNoSecondCopyOfTheLowerFolders)
{
    for (const std::string& home : {homeOf(libp::now), homeOf(NetContract::create), homeOf(engine::post)})
        EXPECT_THAT(home, testing::HasSubstr("libquantiver.so"));
}

TEST(SharedLibrary, ValuesKeepTheirKindsAcrossItsBorder)
{
    EXPECT_TRUE(shell::decode("[i8:1]").cast_check<long long>());
    EXPECT_EQ(shell::encode(1.5F), "[f4:1.50]");
}

} // namespace
