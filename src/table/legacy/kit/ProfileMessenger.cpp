/*
 * Fills one of two text renderers, both disabled at creation, with a message and enables it, then
 * suspends the routine for `visibleTime` seconds before disabling that renderer again.
 */
#include "table/legacy/kit/ProfileMessenger.h"

namespace Game {

ENGINE_COMPONENT(ProfileMessenger);

void ProfileMessenger::Describe(Fields& fields) {
    fields("myMessage", myMessage);
    fields("otherMessage", otherMessage);
    fields("visibleTime", visibleTime);
}

void ProfileMessenger::OnCreated() {
    myMessage->SetEnabled(false);
    otherMessage->SetEnabled(false);
}

Routine ProfileMessenger::Show(Ref<TextRenderer> text, std::string message) const {
    text->text = std::move(message);
    text->SetEnabled(true);
    co_await Seconds(visibleTime);
    text->SetEnabled(false);
}

} // namespace Game
