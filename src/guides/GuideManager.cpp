/*
 * Keeps a table from step id to window class and runs steps from it. ExecuteGuide opens the
 * window, records the id and starts the step; when the step calls onFinish, its window is
 * destroyed and its successor goes through ExecuteGuide in turn. The running list serves
 * notifications and forced stops, while the record outlives the steps and blocks repeats until it
 * is cleared.
 */
#include "guides/GuideManager.h"

#include "framework/messages/MessageCenter.h"
#include "framework/scenes/SceneLoader.h"
#include "guides/BaseGuide.h"
#include "ui/core/windows/UIManager.h"

#include <algorithm>

namespace Game {

void GuideManager::OnInit() {
    for (const auto& [type, attribute] : GameUtil::GetAllTypeWithAttribute<GuideAttribute>()) {
        if (!m_GuideTypeMap.emplace(attribute.guideId, attribute.windowClass).second) {
            throw std::logic_error(fmt::format("two guides have the id {}", attribute.guideId));
        }
    }
    MessageCenter::Instance()->AddGlobalListener(MessageType::GuideNotify,
                                                 {this, &GuideManager::OnGuideNotifyMsg});
    SceneLoader::onBeforeLoadScene().Add(this, &GuideManager::OnBeforeLoadScene);
}

void GuideManager::ExecuteGuide(int guideId) {
    if (m_RecordGuideList.contains(guideId)) {
        return;
    }
    const Ref<IGuideUI> guide = CreateGuide(guideId);
    // An id that could not be opened is not recorded, so a later request tries it again.
    if (!guide) {
        Log::Error("GuideManager : ExecuteGuide() failed! guide == null! guideId = {0}", guideId);
        return;
    }
    if (std::ranges::count(m_CurrentExecutedGuideList, guide) > 0) {
        return;
    }
    m_CurrentExecutedGuideList.push_back(guide);
    m_RecordGuideList.insert(guideId);
    // The handler is set before the start, so that a step may finish from within StartGuide.
    guide->onFinish = {this, &GuideManager::OnGuideFinish};
    guide->StartGuide();
}

Ref<IGuideUI> GuideManager::CreateGuide(int guideId) const {
    const auto found = m_GuideTypeMap.find(guideId);
    return found != m_GuideTypeMap.end() ? UIManager::Instance()->ShowWindow(*found->second).As<IGuideUI>()
                                         : nullptr;
}

void GuideManager::OnGuideFinish(IGuideUI& guide) {
    // The successor's id is read first, because the step must not be used once its window is
    // destroyed.
    const int next = guide.NextGuide();
    UIManager::Instance()->DestroyWindow(Ref<BaseWindow>(dynamic_cast<BaseWindow*>(&guide)));
    std::erase(m_CurrentExecutedGuideList, &guide);
    if (next != kNoGuide) {
        ExecuteGuide(next);
    }
}

void GuideManager::ForceStopGuide() {
    // The list is emptied before the loop, so closing a step cannot change what is being walked.
    // Cancelling onFinish first keeps a closing step from starting its successor.
    for (const Ref<IGuideUI>& guide : std::exchange(m_CurrentExecutedGuideList, {})) {
        if (guide) {
            guide->onFinish.Cancel();
            guide->ForceStop();
        }
    }
}

void GuideManager::NotifyEvent(GuideNotifyType type, const std::any& param1, const std::any& param2) {
    // The loop walks a copy, since a step may finish inside OnNotify, which erases it from the
    // list and may append its successor.
    for (const Ref<IGuideUI>& guide : std::vector(m_CurrentExecutedGuideList)) {
        if (guide) {
            guide->OnNotify(type, param1, param2);
        }
    }
}

void GuideManager::OnGuideNotifyMsg(const MessageEvent& message) {
    if (const auto* notification = dynamic_cast<const EGuideMsg*>(&message)) {
        NotifyEvent(notification->notifyType, notification->notifyParam1, notification->notifyParam2);
    }
}

} // namespace Game
