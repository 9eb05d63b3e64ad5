/*
 * Keeps two maps from message type to listener list, ordinary and global, that share the code for
 * adding and dispatching. Lists are kept sorted as listeners are added, so a dispatch just walks
 * them. Entries are shared pointers: a running dispatch walks its own copy of the list, and
 * clearing an entry reaches that copy too.
 */
#include "framework/messages/MessageCenter.h"

#include <algorithm>

namespace Game {

// Cancelling the shared entry keeps a dispatch that has already copied the list from delivering to
// it.
void MessageCenter::ListenerInfo::Clear() {
    dispachEvent.Cancel();
    priority = -1;
}

void MessageCenter::AddListener(std::string_view type, Listener listener, int priority) {
    Add(m_DicMessageEvents, type, std::move(listener), priority);
}

void MessageCenter::AddGlobalListener(std::string_view type, Listener listener, int priority) {
    Add(m_DicGlobalMessageEvents, type, std::move(listener), priority);
}

void MessageCenter::Add(ListsByType& lists, std::string_view type, Listener listener, int priority) {
    if (type.empty() || !listener) {
        return;
    }
    List& list = lists[std::string(type)];
    // Ended listeners are dropped here, when another is added, not while dispatching.
    std::erase_if(list, [](const auto& info) { return !info->dispachEvent; });
    // A repeated listener keeps its first priority and place.
    if (std::ranges::none_of(list, [&](const auto& info) { return info->dispachEvent == listener; })) {
        // With priorities 5, 1, -1 in the list, a new 1 goes before the -1 and so after its equal.
        const auto lower =
            std::ranges::find_if(list, [&](const auto& info) { return info->priority < priority; });
        list.insert(lower, std::make_shared<ListenerInfo>(ListenerInfo{std::move(listener), priority}));
    }
}

void MessageCenter::RemoveListener(std::string_view type, const Listener& listener) {
    const auto found = m_DicMessageEvents.find(type);
    if (found == m_DicMessageEvents.end()) {
        return;
    }
    List& list = found->second;
    const auto entry =
        std::ranges::find_if(list, [&](const auto& info) { return info->dispachEvent == listener; });
    if (entry != list.end()) {
        (*entry)->Clear();
        list.erase(entry);
    }
    if (list.empty()) {
        m_DicMessageEvents.erase(found);
    }
}

void MessageCenter::RemoveAllListener() {
    for (const auto& [type, list] : m_DicMessageEvents) {
        for (const auto& info : list) {
            info->Clear();
        }
    }
    m_DicMessageEvents.clear();
}

void MessageCenter::DoMessageDispatcher(std::string_view type, const MessageEvent& message) {
    // If an ordinary listener throws, the global ones are not reached.
    Dispatch(m_DicMessageEvents, type, message);
    Dispatch(m_DicGlobalMessageEvents, type, message);
}

void MessageCenter::Dispatch(const ListsByType& lists, std::string_view type, const MessageEvent& message) {
    const auto found = lists.find(type);
    if (found == lists.end()) {
        return;
    }
    // A copy, because a listener may change the list.
    for (const auto& info : List(found->second)) {
        info->dispachEvent(message);
    }
}

} // namespace Game
