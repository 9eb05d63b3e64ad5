#pragma once

#include "framework/Singleton.h"
#include "framework/messages/MessageEvent.h"

namespace Game {

/// Delivers messages at once: to the ordinary listeners of their type by falling priority, equal ones in the
/// order they came, and then to the global listeners in the same way. A listener ends with its object.
///
///     MessageCenter::Instance()->AddListener(MessageType::EnableMoveCue, {this, &Hud::OnEnableMoveCue});
class MessageCenter : public Singleton<MessageCenter> {
public:
    using Listener = Handler<const MessageEvent&>;

    /// Adding the same object and method to a type again changes nothing.
    void AddListener(std::string_view type, Listener listener, int priority = -1);
    void AddGlobalListener(std::string_view type, Listener listener, int priority = -1);

    /// Global listeners cannot be removed.
    void RemoveListener(std::string_view type, const Listener& listener);
    void RemoveAllListener();

    /// A listener that is added meanwhile gets the next message; one that is removed gets no more.
    /// What a listener throws reaches the sender.
    void SendMessage(const MessageEvent& message) { DoMessageDispatcher(message.type, message); }
    void DoMessageDispatcher(std::string_view type, const MessageEvent& message);

private:
    struct ListenerInfo {
        void Clear();

        Listener dispachEvent;
        int priority = -1;
    };

    using List = std::vector<std::shared_ptr<ListenerInfo>>;
    using ListsByType = std::map<std::string, List, std::less<>>;

    static void Add(ListsByType& lists, std::string_view type, Listener listener, int priority);
    static void Dispatch(const ListsByType& lists, std::string_view type, const MessageEvent& message);

    ListsByType m_DicMessageEvents;
    ListsByType m_DicGlobalMessageEvents;
};

} // namespace Game
