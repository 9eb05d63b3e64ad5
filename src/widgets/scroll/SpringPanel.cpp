/*
 * Keeps one spring component on a panel's object and reuses it for later moves, with its enabled
 * state saying whether a move is running.
 */
#include "widgets/scroll/SpringPanel.h"

#include "engine/core/Time.h"
#include "widgets/scroll/Spring.h"

namespace widgets {

using namespace engine;

namespace {

constexpr float kArrivalDistance = 0.1F;

} // namespace

Ref<SpringPanel> SpringPanel::Begin(const Ref<SceneObject>& panelObject, Vec3 target, float strength) {
    const auto spring = panelObject->FindOrAddComponent<SpringPanel>();
    spring->m_Target = target;
    spring->m_Strength = strength;
    // Handlers belong to one move, so callers must add theirs after Begin.
    spring->onFinished.Clear();
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Stop(const Ref<SceneObject>& panelObject) {
    if (const auto spring = panelObject->FindComponent<SpringPanel>()) {
        spring->SetEnabled(false);
    }
}

bool SpringPanel::IsRunning(const Ref<SceneObject>& panelObject) {
    const auto spring = panelObject->FindComponent<SpringPanel>();
    return spring && spring->IsEnabled();
}

void SpringPanel::OnFrame() {
    const Vec3 next = SpringLerp(transform()->LocalPosition(), m_Target, m_Strength, Time::RealDelta());
    // Each step covers a share of the rest, so the last bit has to be jumped.
    const bool arrived = glm::distance(next, m_Target) < kArrivalDistance;
    // Set before the handlers run, so that one calling Begin can enable the spring again.
    SetEnabled(!arrived);
    Require<Panel>()->ScrollTo(arrived ? m_Target : next);
    if (arrived) {
        onFinished();
    }
}

} // namespace widgets
