/*
 * Puts up a screen from a template and reports how it ended. Open stores the callback and pauses
 * the app if the template asks for it. Both buttons, the back key, the end of the playing time and
 * destruction lead to Close, which empties m_OnClose first, so the outcome is reported once at
 * most.
 */
#include "host/Sheet.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "widgets/UIRoot.h"
#include "widgets/input/EventListener.h"

namespace host {

using namespace engine;
using namespace widgets;

ENGINE_COMPONENT(Sheet);

Ref<SceneObject> ShowTemplate(std::string_view path) {
    return Instantiate(SceneObject::Load(path), UIRoot::Current()->sceneObject());
}

Ref<Sheet> Sheet::Open(std::string_view templatePath, std::function<void(bool)> onClose) {
    Ref<Sheet> sheet = ShowTemplate(templatePath)->Require<Sheet>();
    sheet->m_OnClose = std::move(onClose);
    if (sheet->m_PausesApp) {
        World::SetAppPaused(true);
    }
    return sheet;
}

void Sheet::Describe(Fields& fields) {
    fields("pausesApp", m_PausesApp);
    fields("seconds", m_Seconds);
    fields("progress", m_Progress);
}

void Sheet::OnCreated() {
    if (const Ref<SceneObject> confirm = sceneObject()->Find("bg/host_ok")) {
        EventListener::Get(confirm)->onClick.Add(this, [this](EventListener::Sender) { Close(true); });
    }
    EventListener::Get(Require("bg/host_cancel"))->onClick.Add(this, [this](EventListener::Sender) {
        Close(false);
    });
    Phases().input.Add(this, &Sheet::TakeBackKey);
}

void Sheet::TakeBackKey() {
    if (Input::TakeKey(Key::Escape)) {
        Close(false);
    }
}

void Sheet::OnFrame() {
    // A sheet without a playing time waits for the player. This also keeps the division below away
    // from zero.
    if (m_Seconds <= 0) {
        return;
    }
    // Time spent minimised arrives as one long frame, and is not time spent watching.
    constexpr float kLongestFrame = 0.25F;
    m_Played += std::min(Time::RealDelta(), kLongestFrame);
    m_Progress->SetValue(m_Played / m_Seconds);
    if (m_Played >= m_Seconds) {
        Close(true);
    }
}

void Sheet::OnDestroyed() {
    if (!World::IsQuitting()) {
        Close(false);
    }
}

void Sheet::Close(bool confirmed) {
    // Taken out before the object is destroyed, because destruction leads to OnDestroyed and back
    // here; that inner call finds nothing and returns.
    const std::function<void(bool)> onClose = std::exchange(m_OnClose, nullptr);
    if (!onClose) {
        return;
    }
    DestroyImmediately(sceneObject());
    if (m_PausesApp) {
        World::SetAppPaused(false);
    }
    // Comes last, so the callback finds the sheet gone and the app running again.
    onClose(confirmed);
}

} // namespace host
