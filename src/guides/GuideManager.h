#pragma once

#include "framework/Singleton.h"
#include "framework/scenes/SceneType.h"
#include "guides/IGuideUI.h"

#include <set>

namespace Game {

struct WindowClass;

/// Starts the tutorial's steps by id, chains them, and stops them when the scene changes.
class GuideManager final : public Singleton<GuideManager> {
public:
    /// Does nothing for a step that has started since the record was cleared.
    void ExecuteGuide(int guideId);

    /// No successor starts.
    void ForceStopGuide();
    void ClearRecord() { m_RecordGuideList.clear(); }

    /// A step that starts because of this notification does not get it.
    void NotifyEvent(GuideNotifyType type, const std::any& param1, const std::any& param2);

private:
    void OnInit() override;
    Ref<IGuideUI> CreateGuide(int guideId) const;
    void OnGuideFinish(IGuideUI& guide);
    void OnGuideNotifyMsg(const MessageEvent& message);
    void OnBeforeLoadScene(SceneType /*willLoadScene*/) { ForceStopGuide(); }

    std::map<int, const WindowClass*> m_GuideTypeMap;
    std::vector<Ref<IGuideUI>> m_CurrentExecutedGuideList;
    std::set<int> m_RecordGuideList;
};

} // namespace Game
