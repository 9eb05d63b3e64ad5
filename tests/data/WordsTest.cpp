/*
 * Checks the word tables against the rest of the game's data. One test looks up the characters of
 * each listed language's name and words in both typefaces; the other loads the UI templates and
 * looks up the text ids their LocalizationAgents hold.
 */
#include "engine/core/Assets.h"
#include "engine/render/Font.h"
#include "engine/text/Utf8.h"
#include "framework/localization/LocalizationAgent.h"
#include "framework/localization/LocalizationManager.h"
#include "support/StartUpTest.h"

namespace Game {
namespace {

using WordsTest = StartUpTest;

void ExpectGlyphs(const std::string& text) {
    // The loop has no step of its own: utf8::Next moves at past the character it returns.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = utf8::Next(text, at);
        EXPECT_TRUE(Fonts::Get().Has(Typeface::Heavy, character) &&
                    Fonts::Get().Has(Typeface::Plain, character))
            << fmt::format("U+{:04X} in {}", static_cast<int>(character), text);
    }
}

TEST_F(WordsTest, TheFontsHaveEveryCharacterOfEveryLanguage) {
    // A character the fonts lack must be reported as lacking, or the checks below would prove
    // nothing.
    ASSERT_FALSE(Fonts::Get().Has(Typeface::Heavy, U'🎱'));
    const Json globals = Json::Parse(Assets::Require(GlobaInfo::kFile));
    int words = 0;
    for (const Json& row : globals["Globaldata"].Items()) {
        ExpectGlyphs(row["c_data"].Get<std::string>().value());
        const std::string table = row["ID"].Dump();
        // A language without a file counts as an empty object and adds no words; the count at the
        // end catches the case where none had any.
        const Json language = Json::Parse(Assets::Read("Data/words/" + table).value_or("{}"));
        for (const Json& word : language[table].Items()) {
            ExpectGlyphs(word["c_words"].Get<std::string>().value());
            ++words;
        }
    }
    EXPECT_GT(words, 0);
}

TEST_F(WordsTest, EveryWordThatATemplateNamesExists) {
    Start();
    for (const std::string& path : Assets::List("UI", ".xml")) {
        for (const auto& agent :
             SceneObject::Load(path)->FindComponentsInChildren<LocalizationAgent>(Inactive::Include)) {
            if (agent->textId != LocalizationAgent::kNoWord) {
                EXPECT_NE(LocalizationManager::GetWordMsgByID(agent->textId), "")
                    << path << ": " << agent->textId;
            }
        }
    }
}

} // namespace
} // namespace Game
