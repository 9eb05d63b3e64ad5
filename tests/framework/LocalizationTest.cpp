/*
 * Starts the game with its real texts and checks how the language is chosen, changed and
 * remembered. A change made through the manager is announced as a message and reaches the labels
 * through their agents, while the language picked at the first start has to survive a restart.
 * Texts are looked up by number, so the expected words depend on the shipped tables.
 */
#include "engine/core/Device.h"
#include "framework/localization/LocalizationAgent.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/messages/MessageCenter.h"
#include "support/ScopedVariable.h"
#include "support/StartUpTest.h"
#include "widgets/Label.h"

namespace Game {
namespace {

using LocalizationTest = StartUpTest;

TEST_F(LocalizationTest, LabelsFollowAChangeOfLanguage) {
    Start();
    const Ref<SceneObject> panel = Instantiate(Template(R"(<Object name="panel">
        <Object name="level"><Label/><LocalizationAgent textId="6" prefix="- " param="12"/></Object>
        <Object name="plain"><Label text="as written"/><LocalizationAgent/></Object>
        <Object name="later" active="false"><Label/></Object>
    </Object>)"));
    const auto text = [&](const char* name) { return panel->Require<Label>(name)->Text(); };
    // The template gives this label no agent, so Of() has to supply one. The object is still
    // inactive, yet its text is set at once.
    const Ref<LocalizationAgent> later = LocalizationAgent::Of(panel->Require<Label>("later"));
    // An unknown id empties the label, and the texts around it are dropped too.
    later->SetText("x", 999999, "y");
    EXPECT_EQ(text("later"), "");
    later->SetText(3);
    // Without a parameter the placeholder stays as it is.
    EXPECT_EQ(text("later"), "Stage {0}");
    EXPECT_EQ(text("level"), "- Level 12");

    std::vector<int> announced;
    MessageCenter::Instance()->AddListener(
        MessageType::OnLanguageChanged,
        {panel, [&](const MessageEvent& message) { announced.push_back(message.Get<int>("id").value()); }});
    // The current language and an unknown one are both refused, and neither is announced.
    EXPECT_FALSE(LocalizationManager::Instance()->ChangeLanguage(Device::kEnglish));
    EXPECT_FALSE(LocalizationManager::Instance()->ChangeLanguage(99));
    EXPECT_TRUE(LocalizationManager::Instance()->ChangeLanguage(Device::kRussian));
    EXPECT_THAT(announced, testing::ElementsAre(Device::kRussian));
    EXPECT_EQ(text("level"), "- Уровень 12");
    // An agent without a text id leaves the label's own text alone.
    EXPECT_EQ(text("plain"), "as written");
    later->sceneObject()->SetActive(true);
    EXPECT_EQ(text("later"), "Этап {0}");
    // The text arrives with real line breaks.
    EXPECT_THAT(LocalizationManager::GetWordMsgByID(80), testing::HasSubstr("\n\n"));
}

TEST_F(LocalizationTest, TheFirstStartTakesTheSystemsLanguageAndLaterOnesKeepIt) {
    // Region and encoding fall back to the plain language, the first entry of a list wins, and
    // unsupported locales give English.
    const std::pair<const char*, const char*> cases[] = {{"de_AT.UTF-8", "Spieler"},
                                                         {"zh_TW", "玩家"},
                                                         {"pt:en", "Jogador"},
                                                         {"fi_FI", "Player"},
                                                         {"C", "Player"}};
    for (const auto& [locale, word] : cases) {
        Quit();
        // Without this the choice stored by the previous case would win over the new locale.
        std::filesystem::remove_all(dataFolder.Path() / "brivso");
        {
            const ScopedVariable language("LANGUAGE", locale);
            Start();
        }
        // The variable is gone by now, so the word can only come from the stored choice.
        Start();
        EXPECT_EQ(LocalizationManager::GetWordMsgByID(75), word);
    }
    Player().SetGameLanguage(Device::kChineseTraditional);
    // Traditional Chinese is stored as the one Chinese there is; an unknown language ends up as
    // English.
    EXPECT_EQ(Player().GameLanguage(), Device::kChinese);
    Player().SetGameLanguage(99);
    EXPECT_EQ(LocalizationManager::GetWordMsgByID(75), "Player");
}

} // namespace
} // namespace Game
