/*
 * Forwards tutorial requests to the manager, either directly or, for notifications, as a message.
 * Turning the switch off does not end a running step; that takes StopGuide.
 */
#include "guides/GuideHelper.h"

#include "guides/GuideManager.h"

namespace Game::GuideHelper {
namespace {

struct Switch {
    bool active = true;
};

} // namespace

bool& activeGuide() {
    return PerRun<Switch>().active;
}

void PlayGuide(int guideId) {
    if (activeGuide()) {
        GuideManager::Instance()->ExecuteGuide(guideId);
    }
}

void StopGuide() {
    // Stopping must not create a manager just to find that it has nothing to stop.
    if (GuideManager* manager = GuideManager::InstanceNotAutoCreate()) {
        manager->ForceStopGuide();
    }
}

void ClearRecord() {
    if (GuideManager* manager = GuideManager::InstanceNotAutoCreate()) {
        manager->ClearRecord();
    }
}

void NotifyGuide(GuideNotifyType type, std::any param1, std::any param2) {
    EGuideMsg message(MessageType::GuideNotify);
    message.notifyType = type;
    message.notifyParam1 = std::move(param1);
    message.notifyParam2 = std::move(param2);
    message.Send();
}

} // namespace Game::GuideHelper
