#pragma once

#include "framework/Singleton.h"
#include "framework/localization/FormatText.h"

namespace Game {

class LocalizationAgent;

/// Looks up the texts that the player reads, and switches their language.
class LocalizationManager final : public Singleton<LocalizationManager> {
public:
    /// The word in the current language, with its line breaks. Empty if there is no such word.
    static std::string GetWordMsgByID(int textId);

    /// Saves the choice, refreshes every agent and sends "OnLanguageChanged". False, and nothing happens, for
    /// the current language and for an unknown one.
    bool ChangeLanguage(int languageId);

    void Add(const Ref<LocalizationAgent>& agent);
    void Remove(const Ref<LocalizationAgent>& agent);

    /// These know no language; `WordInfo::GetAllLanguageMsg` does.
    static std::vector<int> GetAllLanguageIds() { return {}; }
    static std::string GetLanguageName(int /*languageId*/) { return {}; }

private:
    std::vector<Ref<LocalizationAgent>> m_LocalizationList;
};

} // namespace Game
