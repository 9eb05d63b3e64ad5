/*
 * Gives tests that walk through the game's windows a shared check, run once for each pairing of
 * language and screen size. A test first calls BecomeViewer, then Check for each screen it opens.
 * Check plays the commands, lets the window settle and measures the touch targets and text that
 * are visible.
 */
#pragma once

#include "engine/render/Rendering.h"
#include "framework/localization/LocalizationManager.h"
#include "game/match/MatchTest.h"
#include "widgets/Geometry.h"
#include "widgets/Label.h"

namespace Game {

struct Viewer {
    int language;
    glm::ivec2 screen;
};

// GoogleTest finds this by its name and prints parameters with it. Check also builds file names
// from the text, for example language10_1920x1080, so keep it free of characters a path cannot
// hold.
inline void PrintTo(const Viewer& viewer, std::ostream* out) {
    *out << "language" << viewer.language << '_' << viewer.screen.x << 'x' << viewer.screen.y;
}

/// Every language once.
inline const std::array kViewers{Viewer{10, {1920, 1080}}, Viewer{6, {1440, 1080}},  Viewer{15, {2340, 1080}},
                                 Viewer{30, {1440, 1080}}, Viewer{14, {1920, 1080}}, Viewer{22, {2340, 1080}},
                                 Viewer{28, {1280, 720}},  Viewer{34, {2560, 1440}}};

/// For a walk through windows. With BILLIARDS_SHOTS naming a folder it leaves a picture of each there.
class LayoutWalk : public MatchTest, public testing::WithParamInterface<Viewer> {
protected:
    void BecomeViewer() const {
        Screen::Resize(GetParam().screen);
        LocalizationManager::Instance()->ChangeLanguage(GetParam().language);
    }

    // The name of the screen goes into failure messages and picture names, so it should be unique
    // within a walk or a later picture takes the place of an earlier one.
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
            // Only the part on the screen can be touched: a box 200 wide with 60 of it showing
            // counts as 60 and fails. The shorter side decides.
            const Vec2 reachable = Intersection(hitBox->WorldRect(), UIRoot::ScreenRect()).Size();
            EXPECT_GE(std::min(reachable.x, reachable.y), kSmallestTarget) << object.Path();
        }
        if (const auto label = object.FindComponent<Label>()) {
            // These are expectations, not assertions, so one walk reports each widget that is too
            // small instead of stopping at the first.
            EXPECT_GE(label->Layout().Settings().fontSize, kSmallestText)
                << object.Path() << ": " << label->Text();
        }
    }
};

} // namespace Game
