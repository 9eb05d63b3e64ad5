#pragma once

#include "engine/core/Json.h"

#include <map>

namespace Game {

/// The texts of every language, by word id.
class WordInfo {
public:
    /// Language ids with their display names, in the order they were declared.
    using Languages = std::vector<std::pair<int, std::string>>;

    static constexpr std::string_view kFolder = "Data/words/";

    /// `declaration` is "name,language id" and `key` names the table. A language that is known already is
    /// ignored. Throws for a damaged declaration or table.
    void AddLanguage(const engine::Json& tree, std::string_view declaration, const std::string& key);

    /// Makes that language current, or English if there is none such. Returns `type` either way.
    int ChangeLanguage(int type);

    bool HasLanguage(int type) const { return mAllGameWords.contains(type); }
    const Languages& GetAllLanguageMsg() const { return mLanguageMap; }

    /// The word as it is stored, with "\n" as two characters. A missing one is logged and empty.
    std::string GetWordMsgByID(int id) const;

private:
    using Words = std::map<int, std::string>;

    const Words* mGameWords = nullptr;
    std::map<int, Words> mAllGameWords;
    Languages mLanguageMap;
};

} // namespace Game
