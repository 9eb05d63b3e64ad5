/*
 * Tests what is kept on disk and the JSON it is written in. The storage tests plant or write files
 * in the data folder and use Restart() to end one run and begin another, so that values have to
 * come back from the disk. The Json tests need no world and check typed reading, output and the
 * refusal of bad text.
 */
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Preferences.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Storage = WorldTest;

TEST_F(Storage, PreferencesOutlastTheRunAndKeepTheirKinds) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("share", 0.1F);
    Preferences::SetString("name", "玩家\n\"one\"");
    Preferences::SetInt("dropped", 1);
    Preferences::DeleteKey("dropped");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("share"), 0.1F);
    EXPECT_EQ(Preferences::GetString("name"), "玩家\n\"one\"");
    // A value of another kind counts as absent, so the default comes back.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("dropped"));
}

TEST_F(Storage, DamagedPreferencesAreSetAside) {
    // An empty file, one cut short, and valid JSON that is not an object. The run ends before the
    // file is planted, so the next run is the one that reads it.
    for (const std::string damage : {"", "{\"count\": 1", "[1]"}) {
        world.reset();
        dataFolder.Write("preferences.json", damage);
        Restart();
        EXPECT_EQ(Preferences::GetInt("count", 5), 5);
        EXPECT_EQ(Files::Read(dataFolder.Path() / "preferences.json.damaged"), damage);
    }
}

TEST_F(Storage, DamagedPreferencesThatCannotBeSetAsideAreSaidToStay) {
    world.reset();
    dataFolder.Write("preferences.json", "[1]");
    // A folder with something in it takes the name the damaged file would move to, so the move
    // fails and the original must stay as it was.
    dataFolder.Write("preferences.json.damaged/older", "");
    Restart();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                  "preferences.json was damaged (not a JSON object) but cannot be kept as")));
    EXPECT_EQ(Files::Read(dataFolder.Path() / "preferences.json"), "[1]");
}

TEST_F(Storage, TheLastWriteWinsAndAFailedOneLeavesTheOldFile) {
    const std::filesystem::path file = dataFolder.Path() / "deep" / "file";
    std::vector<std::error_code> outcomes; // the writer has finished before they are read
    const Files::WriteDone note = [&outcomes](std::error_code outcome) { outcomes.push_back(outcome); };
    for (int version = 0; version <= 50; ++version) {
        // Only the last of the 51 writes reports back, so outcomes gets one entry here and a
        // second from the failing write below.
        Files::ReplaceInBackground(file, std::to_string(version), version == 50 ? note : nullptr);
    }
    Restart();
    EXPECT_EQ(Files::Read(file), "50");

    // A folder where the temporary file should go makes the write fail before the real file is
    // touched, so it still reads 50.
    std::filesystem::create_directory(file.string() + ".new");
    Files::ReplaceInBackground(file, "lost", note);
    Files::FinishWrites();
    EXPECT_EQ(Files::Read(file), "50");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("cannot write " + file.string() + ".new: ")));
    EXPECT_THAT(outcomes, testing::ElementsAre(std::error_code(), std::errc::is_a_directory));
}

TEST(Json, ValuesAreGivenOnlyAsWhatTheyAre) {
    const Json json = Json::Parse(R"({"whole":3.0,"part":3.5,"huge":4294967296,"text":"3","vast":1e300})");
    EXPECT_EQ(json["whole"].Get<int>(), 3);
    EXPECT_EQ(json["huge"].Get<std::int64_t>(), 4294967296);
    // A fraction, a number of 2^32 that is too large for int, a text that looks like a number, a
    // vast number and a missing key all give nothing, with no rounding or conversion.
    for (const char* key : {"part", "huge", "text", "vast", "absent"}) {
        EXPECT_EQ(json[key].Get<int>(), std::nullopt) << key;
    }
    EXPECT_EQ(json["vast"].Get<float>(), std::nullopt);
}

TEST(Json, ItWritesInOrderAndRefusesHostileText) {
    // Members keep the order given, a float is written in its shortest form, and a byte that is
    // not UTF-8 becomes the replacement character.
    EXPECT_EQ(Json(Json::Members{{"z", 0.1F}, {"a", std::vector{1, 2}}, {"bad", "\xFF"}}).Dump(),
              "{\"z\":0.1,\"a\":[1,2],\"bad\":\"\xEF\xBF\xBD\"}");
    // Nesting this deep must end in a JsonError; unlimited recursion would exhaust the stack.
    EXPECT_THROW(Json::Parse(std::string(100000, '[') + std::string(100000, ']')), JsonError);
    // The text begins with an escaped quote, so a depth count that took it for the end of the text
    // would count the brackets.
    const std::string brackets(100, '[');
    EXPECT_EQ(Json::Parse("[\"\\\"" + brackets + "\"]"), Json(Json::Array{Json("\"" + brackets)}))
        << "brackets in a text are no nesting";
    EXPECT_THAT([] { Json::Parse("{\n oops"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("line 2")));
}

} // namespace
} // namespace engine
