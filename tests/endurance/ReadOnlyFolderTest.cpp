/*
 * Checks that the game plays on when it cannot write its save file, first with no progress saved
 * and then with a save from level 1 in place. The guard at the top locks the folder for one scope,
 * and the fixture restarts the game inside that scope, wins a level and changes a setting. A
 * second start under the same lock then shows that neither change was kept.
 */
#include "game/GameRun.h"
#include "game/flow/VibrationManager.h"
#include "host/content/SceneLoading.h"
#include "lib/data/DataManager.h"
#include "play/Levels.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace Host;
using KorvanLib::DataManagement::DataManager;
namespace fs = std::filesystem;

namespace {

/// Makes a folder read-only for as long as it lives. That binds root too, whose right to override it is laid down.
class ReadOnly {
public:
    explicit ReadOnly(const fs::path& folder) : folder(folder) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        syscall(SYS_capget, &header, rights.data());
        // Only the effective set shrinks. The permitted set keeps the right, which is what lets
        // the destructor raise it again.
        auto fewer = rights;
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, fewer.data());
    }

    ~ReadOnly() {
        syscall(SYS_capset, &header, rights.data());
        fs::permissions(folder, fs::perms::owner_all);
    }

private:
    fs::path folder;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
};

struct ReadOnlyFolder : testing::Test, GameRun {
    void WinAndContinue(int level) {
        ASSERT_EQ(OpenScenePath(), Levels::Scene(level));
        Play(Levels::WinningScript(level));
        Tap("Continue");
        WaitForLoad();
        ASSERT_EQ(OpenScenePath(), Levels::Scene(level + 1));
    }

    /// Plays that level and the settings with the folder read-only. Only the next start has forgotten it.
    void PlaysOnFrom(int level) {
        const ReadOnly readOnly(folder.Path());
        // Without this probe, a lock that did not take hold would show up only later, as missing
        // save errors.
        ASSERT_FALSE(std::ofstream(folder.Path() + "/probe")) << "the folder can still be written";
        Restart();
        Boot();
        WinAndContinue(level);
        Play("tap Settings\nwait 1\ntap Vibration\nwait 1\ntap Close\nwait 1\ntap Retry");
        WaitForLoad();
        EXPECT_EQ(OpenScenePath(), Levels::Scene(level + 1));
        EXPECT_FALSE(VibrationManager::VibrationOn());
        const auto cannotSave = testing::StartsWith("Cannot save " + DataManager::FilePath());
        // The list must match exactly: two failed saves from the win, the setting and the retry
        // together, and no other error.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(cannotSave, cannotSave));

        // The lock still holds here, so this start finds the folder as the first one did and opens
        // the same level again.
        Restart();
        Boot();
        EXPECT_EQ(OpenScenePath(), Levels::Scene(level));
        EXPECT_TRUE(VibrationManager::VibrationOn());
    }
};

} // namespace

TEST_F(ReadOnlyFolder, TheGamePlaysOnWithoutASaveFileAndWithOne) {
    PlaysOnFrom(1);
    // The lock has ended, so this win is saved. The next call needs that, as its first start must
    // open level 2.
    WinAndContinue(1);
    PlaysOnFrom(2);
}
