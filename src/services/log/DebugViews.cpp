/*
 * Draws debug text in the overlay pass: one component prints lines gathered in per-run state, the
 * other the log hub's cached errors in red. Each checks on every pass whether it is active, so
 * disabling it hides the text without unregistering.
 */
#include "services/log/DebugViews.h"

#include "engine/render/Overlay.h"
#include "services/log/CueLog.h"

namespace Game {
namespace {

/// Six lines down, clear of the other read-outs.
constexpr Rect kDebugArea{0, 6 * 20, 0, 0};
constexpr OverlayStyle kErrorStyle{.color = {1, 0, 0, 1}, .fontSize = 20};

struct ScreenText {
    std::string debugSTR;
};

} // namespace

ENGINE_COMPONENT(Debuger);
ENGINE_COMPONENT(CueLogGUI);

void Debuger::DebugOnScreen(std::string_view line) {
    PerRun<ScreenText>().debugSTR.append("\n").append(line);
}

void Debuger::OnCreated() {
    Overlay::Pass().Add(this, [this](Overlay& overlay) {
        if (IsActiveAndEnabled()) {
            overlay.Label(kDebugArea, PerRun<ScreenText>().debugSTR);
        }
    });
}

void CueLogGUI::OnInit() {
    // Brings the hub into being, because `Draw` looks it up without creating it.
    CueLog::Instance();
    Overlay::Pass().Add(this, &CueLogGUI::Draw);
}

void CueLogGUI::Draw(Overlay& overlay) {
    const Ref<CueLog> cueLog = CueLog::InstanceNotAutoCreate();
    if (!cueLog || !IsActiveAndEnabled()) {
        return;
    }
    Rect area;
    for (const LogData& entry : cueLog->cacheError) {
        // The level is forced to `ERROR` so that `Format` adds the rules and the trace; the
        // returned value moves the next label down.
        area.y += overlay.Label(area, LogData{entry.Log, entry.Track, LogLevel::ERROR}.Format(), kErrorStyle);
    }
}

} // namespace Game
