/*
 * Draws small debug texts through the overlay pass. The base class registers Draw on activation
 * and removes it on deactivation, and the virtual call leads to the derived class's text.
 */
#include "framework/components/DebugOverlays.h"

#include "data/GamePlayData.h"
#include "data/GlobalData.h"
#include "engine/core/World.h"
#include "engine/render/Overlay.h"

namespace Game {

ENGINE_COMPONENT(FPS);
ENGINE_COMPONENT(ShowInfo_Test);

void DebugOverlay::OnActivated() {
    Overlay::Pass().Add(this, &DebugOverlay::Draw);
}

void DebugOverlay::OnDeactivated() {
    Overlay::Pass().RemoveAll(this);
}

void FPS::UpdateFPS(float deltaTime) {
    constexpr float kShortestInterval = 0.001F;
    ++m_FramesCount;
    m_FpsTimer += deltaTime;
    if (m_FpsTimer >= timeInterval) {
        // With an interval of 0.5, 30 counted frames read as 60.0. The lower bound keeps an
        // interval of 0 from dividing by zero: each frame then gives 1 / 0.001 = 1000.
        m_Fps = static_cast<float>(m_FramesCount) / std::max(kShortestInterval, timeInterval);
        m_FpsTimer = 0;
        m_FramesCount = 0;
    }
}

void FPS::Draw(Overlay& overlay) {
    constexpr Vec2 kSize{100, 50};
    const float left = static_cast<float>(Screen::Width()) - kSize.x;
    overlay.Label({left, 0, kSize.x, kSize.y}, Text(), {.color = kWhite, .fontSize = 20});
}

void ShowInfo_Test::Draw(Overlay& overlay) {
    constexpr std::array kStrengths{"normal", "Low", "High"};
    if (GlobalData::Get().playMode == GameMode::PlayWithNetPlayer) {
        const auto strength = static_cast<std::size_t>(GamePlayData::Get().matchedAIType);
        // The AI type is the index, so 0 shows "normal" and 2 "High"; at() throws for a value
        // outside the array.
        overlay.Label({}, kStrengths.at(strength), {.color = {1, 0, 0}, .fontSize = 40});
    }
}

} // namespace Game
