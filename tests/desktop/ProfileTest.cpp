/*
 * Pins down how a player's profile folder keeps its identity: created once with private
 * permissions, open to one user at a time, and checked on each opening. A damaged identity file
 * must raise an error and stay as it was, since replacing it would lose the player's account. The
 * tests open a profile as a temporary, which gives the folder up at the end of the statement, so
 * the next opening succeeds.
 */
#include "desktop/profile/Profile.h"

#include "server/accounts/Identity.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

using desktop::Profile;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

TEST(Profile, KeepsOnePrivateIdThatIsNoGuests)
{
    const TempFolder home;
    // Neither "deep" nor "ada" exists yet, so opening the profile has to create both.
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
    // The block has ended and with it the first profile, so the folder is free again.
    EXPECT_NO_THROW(open());
}

TEST(Profile, ADamagedIdentityIsReportedAndNotReplaced)
{
    const TempFolder folder;
    folder.write("identity", "desktop-12");

    EXPECT_THAT([&] { Profile(folder.path()).getFolder(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("identity")));
    // "desktop-12" has 10 characters, so the size shows that nothing was added or rewritten.
    EXPECT_EQ(fs::file_size(folder.path("identity")), 10);
}

namespace {

std::string contentOf(const std::string& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Each file that one changed character, a flipped bit or another hex digit, makes of `text`.
std::vector<std::string> changedByOneCharacter(const std::string& text)
{
    std::vector<std::string> changed;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Flipping each of the 8 bits also yields control characters and bytes outside ASCII.
        for (int bit = 0; bit < 8; ++bit) {
            changed.push_back(text);
            changed.back()[at] = static_cast<char>(text[at] ^ (1 << bit));
        }
        for (const char digit : std::string_view("0123456789abcdef")) {
            // The digit already there is skipped, since that text would be undamaged. An 'a' thus
            // yields 8 + 15 = 23 texts and a '-' 24; some of them may be equal.
            if (digit != text[at]) {
                changed.push_back(text);
                changed.back()[at] = digit;
            }
        }
    }
    return changed;
}

} // namespace

TEST(Profile, AnIdentityWithOneChangedCharacterIsReportedAndNotReplaced)
{
    const TempFolder folder;
    Profile(folder.path()).getFolder();
    const std::string file = contentOf(folder.path("identity"));
    // The line end is cut off so that only the id and its check are changed; each damaged text
    // gets it back when written.
    const std::string readable = file.substr(0, file.find_last_not_of('\n') + 1);

    int accepted = 0;
    for (const std::string& damaged : changedByOneCharacter(readable)) {
        folder.write("identity", damaged + '\n');
        try {
            Profile(folder.path()).getFolder();
            ++accepted;
            ADD_FAILURE() << "read as a player: " << damaged;
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr("Restore the file, or delete it"));
        }
        // Compared byte for byte after the refusal, as even a repair would overwrite what the
        // player might restore.
        EXPECT_EQ(contentOf(folder.path("identity")), damaged + '\n');
    }
    EXPECT_EQ(accepted, 0);
}

TEST(Profile, AnIdentityOfAnEarlierReleaseIsReadAsItIsAndGainsItsCheck)
{
    const TempFolder folder;
    const std::string id = "desktop-0123456789abcdef0123456789abcdef";
    // The id stands alone here, without the check that newer files carry after a space. Opening
    // the profile adds it.
    folder.write("identity", id + '\n');

    EXPECT_EQ(Profile(folder.path()).getPlayerId(), id);
    EXPECT_THAT(contentOf(folder.path("identity")), testing::StartsWith(id + ' '));
    // This second opening reads the file with its new check, which must lead to the same id.
    EXPECT_EQ(Profile(folder.path()).getPlayerId(), id);
    EXPECT_EQ(fs::status(folder.path("identity")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // A check that is cut short is refused like a changed one.
    const std::string file = contentOf(folder.path("identity"));
    // Three characters fewer takes part of the check even if the last one is a line end.
    folder.write("identity", file.substr(0, file.size() - 3));
    EXPECT_THROW(Profile(folder.path()).getFolder(), std::runtime_error);
}

TEST(Profile, LiesInTheXdgDataFolderByDefault)
{
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Profile::defaultFolder(), "/data/quantiver");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks, and the folder under
    // HOME is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Profile::defaultFolder(), "/home/ada/.local/share/quantiver");
}
