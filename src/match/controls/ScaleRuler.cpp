/*
 * Turns vertical drags into small turns of the cue while three scale pictures scroll along as an
 * endless strip. Each stay takes the difference to the last touch position, scrolls by it and
 * hands both points to GameResponse. Scroll raises the begin, move and end events together with
 * OnTouchEnd, and the nested sound player listens to them to tick.
 */
#include "match/controls/ScaleRuler.h"

#include "framework/sound/SoundManager.h"
#include "table/GameResponse.h"

namespace Game {
namespace {

constexpr float kAwayX = -152;
constexpr std::string_view kStripPath = "ruler_clip_range/bg_ruler";
constexpr float kMaxStepInScales = 0.9F;
constexpr float kPixelsPerTick = 12;

} // namespace

ENGINE_COMPONENT(ScaleRuler);

ScaleRuler::ScaleRuler() : ShotControl(kAwayX, kStripPath) {}

void ScaleRuler::OnCreated() {
    ShotControl::OnCreated();
    const Ref<SceneObject> strip = Require(kStripPath);
    for (const char* name : {"scale_0", "scale_1", "scale_2"}) {
        m_Scales.pictures.push_back(strip->Require<Widget>(name));
    }
    m_Scales.top = strip->Require("pos_range_top")->LocalPosition().y;
    m_Scales.bottom = strip->Require("pos_range_bottom")->LocalPosition().y;
    // Measured between the first two pictures only, so the third has to lie at the same distance.
    m_Scales.spacing = std::abs(m_Scales.pictures[0]->transform()->LocalPosition().y -
                                m_Scales.pictures[1]->transform()->LocalPosition().y);
    m_Scales.maxStep = kMaxStepInScales * m_Scales.pictures.front()->Height();
    // The player looks for the ruler on its own object, hence it is added to this one.
    sceneObject()->AddComponent<RularSoundPlayer>();
}

void ScaleRuler::OnTouchBegin(const TouchInfo& touch) {
    m_LastScreenPos = touch.currentPoint;
}

void ScaleRuler::OnTouchStay(const TouchInfo& touch) {
    // Kept up to date while the ruler is locked too, or the cue would jump when the turn comes back.
    const Vec2 last = std::exchange(m_LastScreenPos, touch.currentPoint);
    if (IsUsable() && touch.currentPoint != last) {
        Scroll(touch.currentPoint.y - last.y);
        GameResponse::Instance()->ControllCueLookAtPrecise({last, 0}, {touch.currentPoint, 0}, true);
    }
}

void ScaleRuler::OnTouchEnd(const TouchInfo& touch) {
    if (IsUsable()) {
        GameResponse::Instance()->ControllCueLookAtPrecise({m_LastScreenPos, 0}, {touch.currentPoint, 0},
                                                           false);
    }
    // Outside the IsUsable check, so a scroll that began before a lock still gets its end event. A
    // tap without movement raises neither begin nor end.
    if (std::exchange(m_IsBeginScroll, false)) {
        onScrollEnd();
    }
}

void ScaleRuler::Scroll(float move) {
    m_Scales.Move(move);
    // Begin is raised on the first real move and ahead of onScroll, so the sound player clears its
    // distance before it counts that move.
    if (!std::exchange(m_IsBeginScroll, true)) {
        onScrollBegin();
    }
    onScroll(move);
}

void ScaleRuler::RularSoundPlayer::OnCreated() {
    const Ref<ScaleRuler> ruler = Require<ScaleRuler>();
    ruler->onScrollBegin.Add(this, [this] { m_TotalDist = 0; });
    ruler->onScroll.Add(this, &RularSoundPlayer::OnScroll);
}

void ScaleRuler::RularSoundPlayer::OnScroll(float move) {
    m_TotalDist += std::abs(move);
    // Moves of 5, 5 and 5 reach 15, which ticks once and starts again from 0; the 3 left over are
    // dropped. A long single move also ticks just once.
    if (m_TotalDist > kPixelsPerTick) {
        m_TotalDist = 0;
        SoundManager::Instance()->PlaySound2D(SoundDefine::ScaleRulerScroll);
    }
}

} // namespace Game
