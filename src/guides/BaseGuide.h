#pragma once

#include "framework/util/ClassAttributes.h"
#include "guides/IGuideUI.h"
#include "ui/core/controls/BubbleText.h"
#include "ui/core/windows/BaseWindow.h"

/// Makes a class the step with this id. Its text is the word of that id, and its template
/// "UI/Prefabs/Guides/Panel_Guide" with the id added.
#define GUIDE_STEP(Class, id)                                                                                \
    UI_WINDOW(Class, "UI/Prefabs/Guides/Panel_Guide" #id);                                                   \
    [[maybe_unused]] static const bool kIsGuide##Class =                                                     \
        ::Game::AttachAttribute<Class>(::Game::GuideAttribute{id, &::Game::WindowClass::Of<Class>()})

namespace Game {

struct GuideAttribute {
    int guideId = 0;
    const WindowClass* windowClass = nullptr;
};

/// A step of the tutorial: a window over everything else, with a speech bubble that appears a frame after
/// the step starts. It takes no touches away from the game.
class BaseGuide : public BaseWindow, public IGuideUI {
public:
    using ArrowDir = BubbleText::ArrowDir;

    /// An override calls this one.
    void StartGuide() override;
    void OnNotify(GuideNotifyType /*type*/, const std::any& /*param1*/, const std::any& /*param2*/) override {
    }
    void ForceStop() override { Close(); }
    int NextGuide() const override { return m_NextGuide; }

protected:
    /// How far from the middle of a button, a pocket or a ball the arrow stops, so that it covers none.
    static constexpr float kBesideButton = 50;
    static constexpr float kBesidePocket = 44;
    static constexpr float kBesideBall = 26;

    explicit BaseGuide(int nextGuide) : m_NextGuide(nextGuide) {}

    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override { InitBubbleText(); }
    void OnUpdate() override;

    /// Puts the bubble, and whatever else the step shows, in its place: a frame after the start, and again
    /// whenever the screen has changed its size.
    virtual void ShowContent() = 0;

    /// A finger was lifted, anywhere.
    virtual void OnAnyPress() {}

    bool IsContentShown() const { return m_IsContentShown; }
    void Finish() { onFinish(*this); }

    /// The arrow's tip stops `gap` short of `point`, which is in the interface's world.
    void ShowBubble(ArrowDir arrow, Vec3 point, float gap = 0);

    /// Where a ball shows in the interface's world; the middle of the table for one that is not on it.
    static Vec3 BallPosition(int ballId);
    static Vec3 BallUIPosition(int ballId);

    /// The heads-up window of the running match.
    static Ref<SceneObject> GamePlayWindow();

private:
    void InitBubbleText();
    Routine DelayShow();

    int m_NextGuide;
    Ref<BubbleText> m_Bubble;
    bool m_IsContentShown = false;
};

} // namespace Game
