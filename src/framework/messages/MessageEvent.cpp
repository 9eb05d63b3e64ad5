/*
 * Builds messages and hands them to MessageCenter by reference, so a derived message such as
 * EGameEndMsg arrives whole, and the temporary ones of SendMsg live until delivery ends.
 */
#include "framework/messages/MessageEvent.h"

#include "framework/messages/MessageCenter.h"

namespace Game {

MessageEvent::MessageEvent(std::string_view type, Owner sender, std::any content, const Values& values)
    : DataBag(values), type(type), sender(std::move(sender)), content(std::move(content)) {
    // This tests the parameter, which hides the member of the same name.
    if (type.empty()) {
        throw std::invalid_argument("Message() : messageType should not be null !");
    }
}

void MessageEvent::Send() const {
    MessageCenter::Instance()->SendMessage(*this);
}

void MessageEvent::SendMsg(std::string_view type) {
    MessageEvent(type).Send();
}

void MessageEvent::SendMsg(std::string_view type, std::any content) {
    MessageEvent(type, nullptr, std::move(content)).Send();
}

void MessageEvent::SendMsg(std::string_view type, MessageReplyDelegate reply) {
    MessageEvent message(type);
    // Listeners answer through this field; it is empty in messages sent by the other overloads.
    message.reply = std::move(reply);
    message.Send();
}

} // namespace Game
