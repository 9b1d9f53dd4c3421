#include "desktop/profile/Profile.h"

#include "server/accounts/Identity.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using desktop::Profile;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

TEST(Profile, KeepsOnePrivateIdThatIsNoGuests)
{
    const TempFolder home;
    const std::string id = Profile(home.path("deep/ada")).getPlayerId();

    EXPECT_EQ(Profile(home.path("deep/ada")).getPlayerId(), id);
    EXPECT_NE(Profile(home.path("bob")).getPlayerId(), id);
    EXPECT_TRUE(server::Identity(id).isValid());
    EXPECT_FALSE(server::Identity(id).isGuest());
    EXPECT_EQ(fs::status(home.path("deep/ada/identity")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Profile, IsOpenOnlyOnceAtATime)
{
    const TempFolder folder;
    const auto open = [&] { Profile(folder.path()).getFolder(); };
    {
        const Profile first(folder.path());
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(open());
}

TEST(Profile, ADamagedIdentityIsReportedAndNotReplaced)
{
    const TempFolder folder;
    folder.write("identity", "desktop-12");

    EXPECT_THAT([&] { Profile(folder.path()).getFolder(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("identity")));
    EXPECT_EQ(fs::file_size(folder.path("identity")), 10);
}

TEST(Profile, LiesInTheXdgDataFolderByDefault)
{
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Profile::defaultFolder(), "/data/quantiver");
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Profile::defaultFolder(), "/home/ada/.local/share/quantiver");
}
