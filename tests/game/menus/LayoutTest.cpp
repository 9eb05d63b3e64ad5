#include "engine/render/Rendering.h"
#include "framework/localization/LocalizationManager.h"
#include "game/menus/MenuTest.h"
#include "menus/settings/CommentRemindWindow.h"
#include "menus/settings/RuleWindow.h"
#include "ui/core/windows/UIManager.h"
#include "widgets/Geometry.h"
#include "widgets/UIRoot.h"

namespace Game {
namespace {

struct Viewer {
    int language;
    glm::ivec2 screen;
};

void PrintTo(const Viewer& viewer, std::ostream* out) {
    *out << "language" << viewer.language << '_' << viewer.screen.x << 'x' << viewer.screen.y;
}

/// Walks through every menu. With BILLIARDS_SHOTS naming a folder it leaves a picture of each there.
class MenuLayoutTest : public MenuTest, public testing::WithParamInterface<Viewer> {
protected:
    void Check(std::string_view screen, std::string_view commands) {
        SCOPED_TRACE(screen);
        Do(commands);
        Do("wait 1");
        for (const VisibleWidget& seen : UIRoot::Current()->VisibleWidgets()) {
            CheckObject(*seen.object);
        }
        if (const char* folder = std::getenv("BILLIARDS_SHOTS")) {
            Rendering::Get().SaveScreenshot(
                fmt::format("{}/{}_{}.png", folder, testing::PrintToString(GetParam()), screen));
        }
    }

    static void CheckObject(const SceneObject& object) {
        constexpr float kSmallestTarget = 88;
        constexpr float kSmallestText = 20;
        if (const auto hitBox = object.FindComponent<HitBox>()) {
            const Vec2 reachable = Intersection(hitBox->WorldRect(), UIRoot::ScreenRect()).Size();
            EXPECT_GE(std::min(reachable.x, reachable.y), kSmallestTarget) << object.Path();
        }
        if (const auto label = object.FindComponent<Label>()) {
            EXPECT_GE(label->Layout().Settings().fontSize, kSmallestText)
                << object.Path() << ": " << label->Text();
        }
    }
};

TEST_P(MenuLayoutTest, TargetsAreLargeAndTextStaysReadable) {
    StartWithLevelsPassed(11);
    Screen::Resize(GetParam().screen);
    LocalizationManager::Instance()->ChangeLanguage(GetParam().language);
    Player().SetPlayerEnergy(3);

    Check("lobby", "wait 3");
    Check("portraits", "tap bg_portrait");
    Check("settings", "tap bg_portrait; wait 0.5; tap btn_setting");
    Check("languages", "tap btn_Language");
    Check("levels", "tap btn_close; tap btn_close; wait 0.5; tap btn_Arcade; until LevelListWindow");
    Check("briefing", "tap level_10012");
    Check("energy", "tap btn_close; wait 0.5; tap btn_add_energy");
    Check("offer", "tap btn_freecoins");
    Check("reward", "tap btn_video; until GetCoinWindow");
    Check("coins", "tap btn_ok; wait 0.5; tap btn_add_coin");
    Do("tap btn_back; tap btn_close; wait 0.5");

    UIManager::Instance()->ShowWindow<RuleWindow>();
    Check("rules", "until RuleWindow");
    Do("tap btn_close; wait 0.5");
    for (const std::string answer : {"btn_yes", "btn_no"}) {
        UIManager::Instance()->ShowWindow<CommentRemindWindow>();
        Check("rate", "until CommentRemindWindow");
        Check("rate_" + answer, "tap " + answer);
        Do("tap btn_close; wait 0.5");
    }
}

INSTANTIATE_TEST_SUITE_P(, MenuLayoutTest,
                         testing::Values(Viewer{10, {1920, 1080}}, Viewer{6, {1440, 1080}},
                                         Viewer{15, {2340, 1080}}, Viewer{30, {1440, 1080}},
                                         Viewer{14, {1920, 1080}}, Viewer{22, {2340, 1080}},
                                         Viewer{28, {1280, 720}}, Viewer{34, {2560, 1440}}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Game
