/*
 * Gives the tutorial's steps their common window, bubble and timing. The bubble is made hidden at
 * initialisation; starting a step queues the derived ShowContent for the next frame, and a screen
 * resize queues it again. Lifted fingers reach the step as OnAnyPress, unless it overrides
 * OnUpdate without calling this one.
 */
#include "guides/BaseGuide.h"

#include "data/GlobalData.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/GameUtil.h"
#include "match/hud/GamePlayMultiWindow.h"
#include "match/hud/GamePlaySingleWindow.h"
#include "match/listeners/GameListener.h"
#include "table/GameEvents.h"
#include "table/balls/BallController.h"
#include "ui/core/windows/UIManager.h"

namespace Game {

void BaseGuide::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Top;
    property.bgMaskMode = UIWindowBgMaskMode::None;
}

void BaseGuide::InitBubbleText() {
    const auto bubbleTemplate = ResourceManager::Instance()->Load<SceneObject>("UI/Prefabs/Props/BubbleText");
    const Ref<SceneObject> bubble = Instantiate(bubbleTemplate, sceneObject());
    m_Bubble = bubble->Require<BubbleText>();
    bubble->SetActive(false);
}

void BaseGuide::StartGuide() {
    StartRoutine(DelayShow());
    Screen::Resized().Add(this, [this] { StartRoutine(DelayShow()); });
}

Routine BaseGuide::DelayShow() {
    co_await NextFrame();
    ShowContent();
    m_IsContentShown = true;
}

void BaseGuide::OnUpdate() {
    // Several fingers lifted in the same frame count as one press.
    if (std::ranges::count(Input::Touches(), TouchPhase::Ended, &Touch::phase) > 0) {
        OnAnyPress();
    }
}

void BaseGuide::ShowBubble(ArrowDir arrow, Vec3 point, float gap) {
    // typeid sees the derived class here, so the id is the one that the step's own GUIDE_STEP line
    // attached.
    const int guideId = GameUtil::GetAllTypeWithAttribute<GuideAttribute>().at(typeid(*this)).guideId;
    m_Bubble->sceneObject()->SetActive(true);
    // The gap is taken off against the arrow's heading: with 50, the tip stops 50 units before the
    // point.
    m_Bubble->SetLocalizationText(guideId, arrow, point - BubbleText::Heading(arrow) * gap);
    m_Bubble->KeepOnScreen();
}

// The result is in the table's world, not the interface's. Without a table or a matching ball it
// is the origin.
Vec3 BaseGuide::BallPosition(int ballId) {
    if (const GameRuntimeInfo* table = GameListener::GetGameRuntimeInfo()) {
        for (const Ref<BallController>& ball : *table->bc) {
            if (ball->id == ballId) {
                return ball->transform()->Position();
            }
        }
    }
    return Vec3(0);
}

Vec3 BaseGuide::BallUIPosition(int ballId) {
    return GameUtil::TransformWorldPos_To_UIWorldPos(BallPosition(ballId));
}

Ref<SceneObject> BaseGuide::GamePlayWindow() {
    if (GlobalData::Get().playMode == GameMode::PlayAlone) {
        return UIManager::Instance()->GetWindow<GamePlaySingleWindow>()->sceneObject();
    }
    return UIManager::Instance()->GetWindow<GamePlayMultiWindow>()->sceneObject();
}

} // namespace Game
