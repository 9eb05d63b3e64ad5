/*
 * Serves words from the game data and keeps the list of agents to refresh. A language change goes
 * in a fixed order: store the choice, redraw the labels, then tell the listeners, who thus find
 * the labels already updated.
 */
#include "framework/localization/LocalizationManager.h"

#include "data/DataMgr.h"
#include "framework/localization/LocalizationAgent.h"
#include "framework/messages/MessageEvent.h"

#include <algorithm>

namespace Game {

std::string LocalizationManager::GetWordMsgByID(int textId) {
    // Two characters, a backslash and an n, which the loop replaces with one real line break.
    constexpr std::string_view kStoredBreak = "\\n";
    std::string word = DataMgr::Instance()->GameWordInfo().GetWordMsgByID(textId);
    for (std::size_t at = word.find(kStoredBreak); at != std::string::npos;
         at = word.find(kStoredBreak, at)) {
        word.replace(at, kStoredBreak.size(), 1, '\n');
    }
    return word;
}

bool LocalizationManager::ChangeLanguage(int languageId) {
    if (languageId == Player().GameLanguage() ||
        !DataMgr::Instance()->GameWordInfo().HasLanguage(languageId)) {
        return false;
    }
    Player().SetGameLanguage(languageId);
    // Loops over a copy, so an agent added or removed during a refresh does not invalidate the
    // iteration.
    for (const Ref<LocalizationAgent>& agent : std::vector(m_LocalizationList)) {
        if (agent) {
            agent->DoLocalization();
        }
    }
    MessageEvent changed(MessageType::OnLanguageChanged);
    changed.Add("id", languageId);
    changed.Send();
    return true;
}

void LocalizationManager::Add(const Ref<LocalizationAgent>& agent) {
    // An agent is held once, so it is refreshed once per change.
    if (agent && std::ranges::count(m_LocalizationList, agent) == 0) {
        m_LocalizationList.push_back(agent);
    }
}

void LocalizationManager::Remove(const Ref<LocalizationAgent>& agent) {
    std::erase(m_LocalizationList, agent);
}

} // namespace Game
