/*
 * Keeps one id-to-text table per language and serves words from the current one. AddLanguage loads
 * the tables, ChangeLanguage points mGameWords at one of them, and GetWordMsgByID reads through
 * that pointer, so lookups stay empty until a language has been chosen.
 */
#include "data/tables/WordInfo.h"

#include "data/JsonFields.h"
#include "data/tables/TableRows.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"

namespace Game {

using engine::Json;
namespace Log = engine::Log;

void WordInfo::AddLanguage(const Json& tree, std::string_view declaration, const std::string& key) {
    // "English,10" gives the name English and the id 10. Without a comma, npos + 1 wraps to 0, so
    // substr takes the whole text instead of throwing and the check below refuses it.
    const std::size_t comma = declaration.find(',');
    const std::optional<int> language = JsonFields::ParseNumber<int>(declaration.substr(comma + 1));
    if (comma == std::string_view::npos || !language) {
        JsonFields::Refuse("the language's declaration");
    }
    if (HasLanguage(*language)) {
        return;
    }
    mLanguageMap.emplace_back(*language, declaration.substr(0, comma));
    Words& words = mAllGameWords[*language];
    ForEachRow(tree[key], std::string(kFolder) + key, [&words](const Json& row) {
        AddRow(words, JsonFields::Number<int>(row, "c_id"), JsonFields::Text(row, "c_words"));
    });
}

int WordInfo::ChangeLanguage(int type) {
    auto found = mAllGameWords.find(type);
    if (found != mAllGameWords.end()) {
        Log::Info("Change language to {}", type);
    } else {
        found = mAllGameWords.find(engine::Device::kEnglish);
        Log::Info("Have no language name {}, Default Language is English.", type);
    }
    // Null if even English is not loaded. The pointer survives later AddLanguage calls because map
    // nodes do not move.
    mGameWords = found != mAllGameWords.end() ? &found->second : nullptr;
    return type;
}

std::string WordInfo::GetWordMsgByID(int id) const {
    if (mGameWords == nullptr || !mGameWords->contains(id)) {
        Log::Info("not find the words from id: {}", id);
        return {};
    }
    return mGameWords->at(id);
}

} // namespace Game
