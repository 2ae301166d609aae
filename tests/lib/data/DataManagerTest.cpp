/*
 * Checks that the key-value store survives saving, restarting, damaged files, full disks and
 * sudden death. The fixture writes chosen bytes into a temporary folder, makes the store load
 * them, and compares its dump, its saved bytes and the logged warnings. The store is static, so
 * Restart and Reset separate one life of it from the next: after Restart values come back from the
 * file, while Reset deletes the file too. Damaged files are built by framing JSON text with
 * SaveFile or by joining raw bytes to the constants below.
 */
#include "lib/data/DataManager.h"

#include "host/core/Random.h"
#include "lib/data/SaveFile.h"
#include "support/TestRun.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <filesystem>
#include <fstream>

using namespace KorvanLib::DataManagement;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Store = DataManager;
namespace fs = std::filesystem;

namespace {

// The s suffix matters: without it the string would end at its first zero byte and be empty.
const std::string Header = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s;
const std::string TextRecord = Header + "\6\1\0\0\0"s;

struct DataManagerTest : testing::Test, TestRun {
    static std::string Bytes(const std::string& suffix = "") {
        std::ifstream file(Store::FilePath() + suffix, std::ios::binary);
        // The empty braces make the end-of-stream iterator. A file that does not exist reads as an
        // empty string.
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static std::string Framed(std::string_view text) {
        // Goes through the real writer, so the text may be bad JSON while the bytes around it are
        // right.
        SaveFile::Write(Store::FilePath(), text);
        return Bytes();
    }

    /// Loads a file of those bytes, and returns whether it was taken. One that was not must have been kept.
    bool Load(const std::string& bytes) {
        // Drops values left by an earlier load, so whatever the store holds afterwards came from
        // these bytes.
        Store::Reset();
        warnings.clear();
        folder.Write("korvan.data", bytes);
        Store::Load();
        if (warnings.empty())
            return true;
        EXPECT_THAT(warnings, SizeIs(1));
        EXPECT_EQ(Store::Dump(), emptyStore);
        // Removing the kept copy frees the name .bad for the next call, which would otherwise find
        // its file under .bad.2.
        EXPECT_TRUE(Bytes(".bad") == bytes && fs::remove(Store::FilePath() + ".bad"));
        return false;
    }

    static void FillEveryTable() {
        // Setting "b" again must change its value but not its place: the saved order is b, a with
        // values 2 and -2147483648.
        Store::SetInt("b", 1);
        Store::SetInt("a", INT32_MIN);
        Store::SetInt("b", 2);
        Store::SetBool("a", true);
        Store::SetLong("a", INT64_MAX);
        Store::SetString("a", "\"\\\n\0é"s);
        Store::SetFloat("a", 0.1f);
        Store::GetIntList("a") = {1, 2};
        Store::GetStringList("a") = {"", "x"};
        // The largest float, one that rounds to the smallest above zero, and negative zero.
        Store::GetFloatList("a") = {3.4028235e38f, 1e-45f, -0.0f};
    }

    // Taken while the fixture is being built, after its TestRun base and before a test body can
    // store anything.
    const std::string emptyStore = Store::Dump();
};

} // namespace

TEST_F(DataManagerTest, TheFileHasTheExactBytesThatEarlierVersionsWrote) {
    Store::Save();
    // 22 bytes of header and record start, 2 of length, 273 of JSON with empty tables, and 1
    // closing byte.
    EXPECT_THAT(Bytes(), SizeIs(298));

    Store::SetInt("last_unlocked_level", 3);
    EXPECT_TRUE(Store::GetBool("SoundOn", true));
    // The first read stored its default, so a different default no longer matters, and the key
    // appears in the saved file.
    EXPECT_TRUE(Store::GetBool("SoundOn", false));
    Store::SetBool("vibration_on", false);
    // Still the size of the empty store: setting a value does not write the file, only Save does.
    EXPECT_THAT(Bytes(), SizeIs(298));
    Store::Save();
    // The length is stored seven bits at a time, lowest first, with the high bit set while more
    // follow: 0x49 + 2 * 128 = 329 bytes of JSON.
    EXPECT_EQ(Bytes(), TextRecord + "\xC9\x02" +
                           R"({"intValues":[3],"intKeys":["last_unlocked_level"],"boolValues":[true,false],)"
                           R"("boolKeys":["SoundOn","vibration_on"],"longValues":[],"longKeys":[],"stringValues":[],)"
                           R"("stringKeys":[],"floatValues":[],"floatKeys":[],"intListValues":[],"intListKeys":[],)"
                           R"("stringListValues":[],"stringListKeys":[],"floatListValues":[],"floatListKeys":[]})"
                           "\x0B");
}

TEST_F(DataManagerTest, EveryTableComesBackInItsOrderUntilAReset) {
    // The reference must stay valid while a hundred more lists are added; the 5 pushed through it
    // afterwards has to reach the file.
    std::vector<int>& live = Store::GetIntList("first");
    for (int i = 0; i < 100; ++i)
        Store::GetIntList(std::to_string(i));
    live.push_back(5);
    FillEveryTable();
    Store::Save();
    const std::string saved = Bytes();
    EXPECT_THAT(saved, HasSubstr(R"("intValues":[2,-2147483648],"intKeys":["b","a"])"));
    EXPECT_THAT(saved, HasSubstr(R"("intListValues":[{"list":[5]},{"list":[]},)"));

    Restart();
    EXPECT_EQ(Store::GetLong("a", 0), INT64_MAX);
    EXPECT_EQ(Store::GetString("a", ""), "\"\\\n\0é"s);
    EXPECT_EQ(Store::GetFloat("a", 0), 0.1f);
    EXPECT_THAT(Store::GetFloatList("a"), ElementsAre(3.4028235e38f, 1e-45f, 0));
    Store::Save();
    // Loading and saving again gives identical bytes, which proves that order as well as values
    // came back.
    EXPECT_EQ(Bytes(), saved);

    Store::Reset();
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    EXPECT_EQ(Store::Dump(), emptyStore);
}

TEST_F(DataManagerTest, NoValueOrKeySpoilsTheFile) {
    Store::GetFloatList("odd") = {NAN, INFINITY, -INFINITY};
    Store::SetString("text", "a\xFF\xED\xA0\x80\xC3");
    // Neither key is valid UTF-8. If both were written as the same replacement character, the file
    // would hold a duplicate key and be refused on loading.
    Store::SetInt("\xFE", 1);
    Store::SetInt("\xFF", 2);
    Store::Save();
    Restart();
    EXPECT_THAT(Store::GetFloatList("odd"), ElementsAre(testing::IsNan(), INFINITY, -INFINITY));
    EXPECT_THAT(Store::GetString("text", ""), testing::StartsWith("a\uFFFD"));
    EXPECT_EQ(Store::GetInt("\xFF", 0), 2);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(DataManagerTest, MissingAndSurplusPartsAreNoFault) {
    // Empty text, an empty object, and a file with no text record at all.
    for (const std::string& bytes : {Framed(""), Framed("{}"), Header + "\x0A\x0B"}) {
        EXPECT_TRUE(Load(bytes));
        EXPECT_EQ(Store::Dump(), emptyStore);
    }
    // The nested "intValues" belongs to an unknown member and must be skipped whole. Key "b" has
    // no value and is dropped; a value without a key is refused in the next test.
    EXPECT_TRUE(Load(Framed(R"({"later": [{"intValues": [null]}], "intKeys": ["a", "b"], "intValues": [7]})")));
    EXPECT_THAT(Store::Dump(), HasSubstr(R"("intValues":[7],"intKeys":["a"])"));
}

TEST_F(DataManagerTest, AFileThatCannotBeReadIsKeptAndTheStoreStartsEmpty) {
    for (const char* text : {
             "[]",
             "7",
             "{} {}",
             R"({"intValues": 1})",
             R"({"intValues": [1, 2], "intKeys": ["a"]})",
             R"({"intValues": [1, 2], "intKeys": ["a", "a"]})",
             R"({"intValues": [2147483648], "intKeys": ["a"]})",
             R"({"intValues": [1.5], "intKeys": ["a"]})",
             R"({"intValues": [[1]], "intKeys": ["a"]})",
             R"({"longValues": [9223372036854775808], "longKeys": ["a"]})",
             R"({"boolValues": [1], "boolKeys": ["a"]})",
             R"({"floatValues": ["1"], "floatKeys": ["a"]})",
             R"({"floatValues": [1e39], "floatKeys": ["a"]})",
             R"({"intKeys": [null]})",
             R"({"intListValues": [[1]], "intListKeys": ["a"]})",
         })
        EXPECT_FALSE(Load(Framed(text))) << text;
    // The brackets sit in a member that is otherwise ignored, so skipping needs a depth limit too:
    // one call per bracket could exhaust the stack.
    EXPECT_FALSE(Load(Framed(R"({"later":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}")));

    // Lengths beyond the end of the file. A reader that believed the first would take a gigabyte.
    rusage before, after;
    getrusage(RUSAGE_SELF, &before);
    // The five length bytes mean 4 * 2^28, or 1,073,741,824. The next case sets all 35 bits, more
    // than a 32-bit length can hold.
    EXPECT_FALSE(Load(TextRecord + "\x80\x80\x80\x80\x04{}\x0B"));
    EXPECT_FALSE(Load(TextRecord + "\xFF\xFF\xFF\xFF\x7F{}\x0B"));
    getrusage(RUSAGE_SELF, &after);
    // On Linux ru_maxrss is the peak in kilobytes, so even memory already given back would show
    // here.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100'000) << "kilobytes";
    // The length is 2, which is right for the braces, but it is spread over six bytes. The case
    // after it is well formed except for the first byte of its record.
    EXPECT_FALSE(Load(TextRecord + "\x82\x80\x80\x80\x80\0{}\x0B"s));
    EXPECT_FALSE(Load(Header + "\5\1\0\0\0\2{}\x0B"s));
}

TEST_F(DataManagerTest, AnyTextThatRoundsToAFiniteFloatIsThatFloat) {
    constexpr float Max = std::numeric_limits<float>::max(), Least = std::numeric_limits<float>::denorm_min();
    // Half of the least float is about 7.006E-46, so 8E-46 rounds up to it and 7E-46 down to zero.
    // 16777217 is 2^24 + 1, halfway between two floats, and goes to the even one.
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"3.4028235E+38", Max},
        {"3.40282347E+38", Max},
        {"-3.4028235E+38", -Max},
        // One below the midpoint between the largest float and the next power of two. Through a double it would meet
        // the midpoint, and round once more to infinity.
        {"340282356779733661637539395458142568447", Max},
        {"1.17549435E-38", std::numeric_limits<float>::min()},
        {"1.4E-45", Least},
        {"8E-46", Least},
        {"7E-46", 0},
        {"-1E-400", -0.0f},
        {"16777217", 16777216},
        {"0.1", 0.1f},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_TRUE(Load(Framed(R"({"floatValues": [)"s + text + R"(], "floatKeys": ["a"]})"))) << text;
        // Comparing bits tells -0.0 from 0, which == would not. The default of 1 would expose a
        // value that was not loaded.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Store::GetFloat("a", 1)), std::bit_cast<std::uint32_t>(value)) << text;
    }
    // The first is exactly the midpoint, which rounds to even and so to infinity. It is one more
    // than the integer accepted above.
    for (const char* text : {"340282356779733661637539395458142568448", "3.4028236E+38", "-1E39", "1E400"})
        EXPECT_FALSE(Load(Framed(R"({"floatValues": [)"s + text + R"(], "floatKeys": ["a"]})"))) << text;
}

TEST_F(DataManagerTest, ADamagedFileNeverOverwritesAnEarlierOne) {
    for (const char* bytes : {"one", "two", "three"}) {
        Restart();
        folder.Write("korvan.data", bytes);
        // Save has to look at the file on disk before replacing it, even though nothing was read
        // since the restart.
        Store::Save();
    }
    EXPECT_EQ(Bytes(".bad") + Bytes(".bad.2") + Bytes(".bad.3"), "onetwothree");
    EXPECT_THAT(Bytes(), SizeIs(298));
}

TEST_F(DataManagerTest, EveryTruncationIsRefusedAndNoCorruptionCrashes) {
    FillEveryTable();
    Store::Save();
    const std::string whole = Bytes();
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(Load(whole.substr(0, size))) << size;

    // A fixed seed repeats the same corruptions on each run, so a failure can be reproduced.
    Host::Random random(5);
    int taken = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = whole;
        // One to three bytes change, as Range leaves out its upper bound; the index below relies
        // on that too.
        for (int count = random.Range(1, 4); count > 0; --count)
            bytes[random.Range(0, static_cast<int>(bytes.size()))] = static_cast<char>(random.Range(0, 256));
        taken += Load(bytes);
        // Whatever was accepted must also be fit to write out again.
        Store::Dump();
    }
    // Some changes merely alter a digit or a letter and still load, but more than half of the
    // files must be refused.
    EXPECT_TRUE(taken > 0 && taken < 1000) << taken;
}

TEST_F(DataManagerTest, AFullDiskLeavesTheOldFileWhole) {
    Store::Save();
    const std::string old = Bytes();
    FillEveryTable();

    // Unlike a folder's permissions, this limit binds the superuser too.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // The limit of 100 bytes is below even an empty store's 298. The hard limit is kept, because
    // an ordinary user could not raise it again.
    const rlimit tight{100, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Store::Save();
    // Restored before the checks, so that the test program's own output is not cut short by the
    // limit.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save " + Store::FilePath())));
    EXPECT_EQ(Bytes(), old);
    EXPECT_FALSE(fs::exists(Store::FilePath() + ".tmp"));
}

TEST_F(DataManagerTest, AnUnusableFolderIsLoggedAndAMissingOneIsMade) {
    std::string& dataFolder = Host::RunLocal<Host::Platform>().dataFolder;
    const std::string obstacle = folder.Write("plain-file", "");
    // A path below a plain file cannot be created as a folder, whatever the user's rights.
    dataFolder = obstacle + "/data";
    Store::SetInt("level", 4);
    Store::Save();
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    fs::remove(obstacle);
    // The failed save left the value in memory, so a second one writes it once the folder can be
    // made.
    Store::Save();
    EXPECT_THAT(Bytes(), HasSubstr(R"([4],"intKeys":["level"])"));
}

TEST_F(DataManagerTest, WithoutADataFolderTheWorkingFolderIsLeftAlone) {
    const fs::path workingFolder = fs::current_path(), file = Store::FilePath();
    Store::SetInt("level", 4);
    Store::Save();
    Restart();
    Host::RunLocal<Host::Platform>().dataFolder.clear();

    // The working folder now holds a real store. If an empty data folder meant a relative path,
    // the read would find 4 and Reset would delete the file.
    fs::current_path(folder.Path());
    EXPECT_EQ(Store::GetInt("level", 0), 0);
    Store::Save();
    Store::Reset();
    fs::current_path(workingFolder);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no data folder")));
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(DataManagerTest, AProcessKilledWhileSavingLeavesTheOldStoreOrTheNew) {
    const auto saveNext = [] {
        const int version = Store::GetInt("version", 0) + 1;
        Store::SetInt("version", version);
        // The padding makes each write long enough to be interrupted, and its ending ties it to
        // the version, so a mixture of two saves would show.
        Store::SetString("padding", std::string(50'000, 'x') + std::to_string(version));
        Store::Save();
    };
    Host::Random random(1);
    int last = 0;
    for (int round = 0; round < 60; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saved[0]);
            do
                saveNext();
            while (write(saved[1], "x", 1) == 1);
            // Leaves without running the destructors and exit handlers that the child inherited
            // from the test program.
            _exit(1);
        }
        // The child must hold the only write end. Otherwise the counting loop below would wait
        // forever instead of meeting the end of the pipe.
        close(saved[1]);
        char mark;
        // Waits for the first finished save, so the kill lands at a random moment in the later
        // ones.
        int finished = static_cast<int>(read(saved[0], &mark, 1));
        usleep(random.Range(0, 3000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(saved[0], &mark, 1) == 1)
            ++finished;
        close(saved[0]);

        Restart();
        const int version = Store::GetInt("version", 0);
        ASSERT_THAT(warnings, IsEmpty());
        // The child can die after a save took effect but before its mark was written. With 3 marks
        // after version 4, both 7 and 8 are right.
        ASSERT_THAT(version - last, testing::AnyOf(finished, finished + 1));
        ASSERT_EQ(Store::GetString("padding", "").substr(50'000), std::to_string(version));
        last = version;
    }
}
