/*
 * Keeps a label's word id, prefix, suffix and arguments so that the text can be built again. The
 * agent registers with LocalizationManager on creation, and the manager calls DoLocalization after
 * a language change.
 */
#include "framework/localization/LocalizationAgent.h"

#include "framework/localization/LocalizationManager.h"
#include "widgets/Label.h"

namespace Game {

ENGINE_COMPONENT(LocalizationAgent);

Ref<LocalizationAgent> LocalizationAgent::Of(const Ref<EngineComponent>& label) {
    return label->sceneObject()->FindOrAddComponent<LocalizationAgent>();
}

void LocalizationAgent::Describe(Fields& fields) {
    fields("textId", textId);
    fields("prefix", prefix);
    fields("suffix", suffix);
    fields("param", param);
}

void LocalizationAgent::OnCreated() {
    LocalizationManager::Instance()->Add(this);
    DoLocalization();
}

void LocalizationAgent::OnDestroyed() {
    LocalizationManager::Instance()->Remove(this);
}

void LocalizationAgent::DoLocalization() {
    // An agent without a word leaves the label's existing text untouched.
    if (textId != kNoWord) {
        // The fields are passed by value, so SetText can move the copies back into them.
        SetText(prefix, textId, suffix, param);
    }
}

void LocalizationAgent::SetText(int id, Arguments arguments) {
    SetText("", id, "", std::move(arguments));
}

void LocalizationAgent::SetText(std::string before, int id, std::string after, Arguments arguments) {
    // Looked up each time, because a window may fill in a label that has not been active yet.
    const Ref<Label> label = FindComponent<Label>();
    // Without a label nothing is stored either, and the earlier word stays.
    if (!label) {
        return;
    }
    prefix = std::move(before);
    textId = id;
    suffix = std::move(after);
    param = std::move(arguments);

    const std::string word = LocalizationManager::GetWordMsgByID(textId);
    // Formatting comes after joining, so placeholders in the prefix and suffix are filled too.
    label->SetText(word.empty() ? "" : FormatText(prefix + word + suffix, param));
}

} // namespace Game
