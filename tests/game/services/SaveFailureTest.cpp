#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "framework/localization/LocalizationManager.h"
#include "game/menus/MenuTest.h"
#include "support/Process.h"

#include <fstream>

namespace Game {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::SizeIs;

namespace fs = std::filesystem;

constexpr int kWordCannotSave = 103;
constexpr int kWordLostAtQuit = 104;

/// A small disk in a mount namespace of its own, held by a process and reached through that process's view
/// of the files, so that nothing else sees it and it goes with the process.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& at)
        : m_Holder({"unshare", "--mount", "sh", "-c",
                    "mount -t tmpfs -o size=300k tmpfs \"$0\" && echo $$ && exec sleep 3600", at}) {
        EXPECT_TRUE(
            Eventually([this] { return m_Holder.Output().ends_with('\n') || !m_Holder.IsRunning(); }));
        EXPECT_TRUE(m_Holder.IsRunning()) << "no small disk: " << m_Holder.Errors();
        const std::string holder = m_Holder.Output();
        m_Path = fs::path("/proc") / holder.substr(0, holder.find('\n')) / "root" / at.relative_path();
    }

    const fs::path& Path() const { return m_Path; }

    /// Takes all the room that is left, or gives it back.
    void Fill() const { std::ofstream(m_Path / "filler") << std::string(std::size_t{1} << 20, 'x'); }
    void Free() const { fs::remove(m_Path / "filler"); }

private:
    Process m_Holder;
    fs::path m_Path;
};

/// The whole game while its save cannot be written. Tests run as root, whom a read-only folder does not stop,
/// so a folder takes the place of the temporary file that every save is written through: the write fails in
/// the file system as it would on a full disk, and the save file itself is not touched.
class SaveFailureTest : public MenuTest {
protected:
    /// Both wait for the writes in flight, such as a new player's first save, which would otherwise meet the
    /// change halfway or fail after it.
    void BlockSaves() const {
        FinishWrites();
        std::filesystem::create_directories(dataFolder.Path() / kBlocker);
    }
    void AllowSaves() const {
        FinishWrites();
        std::filesystem::remove_all(dataFolder.Path() / kBlocker);
    }

    /// The writer belongs to a run, so there is nothing to wait for between runs.
    void FinishWrites() const {
        if (game) {
            Files::FinishWrites();
        }
    }

    std::string SaveBytes() const {
        Files::FinishWrites();
        return Files::Read(dataFolder.Path() / "brivso/plca.txt").value_or("(none)");
    }

    /// Whether the warning comes up once the writes so far have been tried, and if so closes it.
    bool Warns() {
        Files::FinishWrites();
        Do("wait 0.5");
        if (!IsShown("GenericMessageBoxWindow")) {
            return false;
        }
        EXPECT_EQ(TextOf("label_content"), LocalizationManager::GetWordMsgByID(kWordCannotSave));
        Do("until GenericMessageBoxWindow; tap btn_ok; wait 0.5");
        return true;
    }

    /// The last save, at quit, fails too.
    void QuitWhileSavesFail() {
        options.now = engine::Time::UnixNow();
        game.reset();
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("cannot write")));
    }

    /// Quits as the window does, and gives what the player is told afterwards.
    std::optional<std::string> QuitAndHearWhatIsLost() {
        options.now = engine::Time::UnixNow();
        std::optional<std::string> lost = game->Application().Quit();
        game.reset();
        return lost;
    }

    static constexpr const char* kBlocker = "brivso/plca.txt.new";
};

TEST_F(SaveFailureTest, ThePlayerIsToldOnceAndTheCoinsOutlastTheFailure) {
    Start();
    const int coins = Coins();
    const std::string before = SaveBytes();
    BlockSaves();
    Player().SetPlayerHealth(coins + 100);
    EXPECT_TRUE(Warns());
    Player().SetPlayerHealth(coins + 200);
    EXPECT_FALSE(Warns()) << "once is enough";
    EXPECT_EQ(SaveBytes(), before);
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("cannot write"))));
    EXPECT_EQ(Coins(), coins + 200);

    // A save that works ends the warning, so the next failure tells again.
    AllowSaves();
    Player().SetPlayerHealth(coins + 300);
    EXPECT_FALSE(Warns());
    BlockSaves();
    Player().SetPlayerHealth(coins + 400);
    EXPECT_TRUE(Warns());
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    // The quit tries again.
    AllowSaves();
    Start();
    EXPECT_EQ(Coins(), coins + 400);
}

TEST_F(SaveFailureTest, AFirstRunWhoseSavesAllFailIsRestoredFromTheBackupsNextTime) {
    BlockSaves();
    Start();
    EXPECT_TRUE(Warns());
    EXPECT_EQ(SaveBytes(), "") << "an empty save, made before the first save";
    Player().SetPlayerHealth(Coins() + 100);
    const int coins = Coins();
    QuitWhileSavesFail();

    AllowSaves();
    Start();
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("the stored PlayerPassLvMax preference is empty"));
}

// The quit follows a failed save at once, before the in-game warning has come up.
TEST_F(SaveFailureTest, AQuitWhoseSaveFailsLeavesTheWarningInThePlayersLanguage) {
    Start();
    ASSERT_TRUE(LocalizationManager::Instance()->ChangeLanguage(engine::Device::kGerman));
    const std::string before = SaveBytes();
    BlockSaves();
    Player().SetPlayerHealth(Coins() + 100);
    const std::string lost = LocalizationManager::GetWordMsgByID(kWordLostAtQuit);
    ASSERT_THAT(lost, HasSubstr("Fortschritt"));
    EXPECT_THAT(QuitAndHearWhatIsLost(), Optional(lost));
    // The save for the coins may still have been waiting, and then the quit's overtook it.
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("cannot write"))));
    EXPECT_EQ(SaveBytes(), before);
}

// What failed before does not count once the quit has kept the record.
TEST_F(SaveFailureTest, OnlyTheSaveAtQuitDecidesWhetherTheQuitWarns) {
    Start();
    BlockSaves();
    Player().SetPlayerHealth(Coins() + 100);
    EXPECT_TRUE(Warns());
    AllowSaves();
    Player().SetPlayerHealth(Coins() + 100);
    EXPECT_EQ(QuitAndHearWhatIsLost(), std::nullopt);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

// A damaged save, or a file in the place of its folder, is restored from the backups while the disk is full:
// the record cannot be written, and the next start with room to write must find the backups' progress.
TEST_F(SaveFailureTest, ARestoreOnAFullDiskLeavesTheProgressToTheNextStart) {
    const TemporaryFolder mountPoint;
    const SmallDisk disk(mountPoint.Path());
    options.dataFolder = disk.Path();
    StartWithLevelsPassed(2);
    Player().SetPlayerHealth(4321);
    Quit();
    const struct {
        const char* what;
        std::function<void()> damage;
    } damages[] = {
        {"a damaged save", [&] { std::ofstream(disk.Path() / "brivso/plca.txt") << "damaged"; }},
        {"a plain file as the save's folder",
         [&] {
             fs::remove_all(disk.Path() / "brivso");
             std::ofstream(disk.Path() / "brivso") << "{}";
         }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        damage();
        disk.Fill();
        Start();
        EXPECT_EQ(Coins(), 4321);
        EXPECT_TRUE(Warns());
        EXPECT_EQ(QuitAndHearWhatIsLost(), LocalizationManager::GetWordMsgByID(kWordLostAtQuit));
        EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("cannot write"))));

        disk.Free();
        Start();
        EXPECT_EQ(Coins(), 4321);
        EXPECT_EQ(Game::Player().PlayerPassLvMax(), Game::kFirstLevelId + 1);
        Quit();
    }
}

} // namespace
} // namespace Game
