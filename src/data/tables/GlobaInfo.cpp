/*
 * Splits one table by id: rows below 10001 become global values kept here, the others each name a
 * language whose word file is loaded into `WordInfo`.
 */
#include "data/tables/GlobaInfo.h"

#include "data/DataMaster.h"
#include "data/JsonFields.h"
#include "data/tables/TableRows.h"
#include "data/tables/WordInfo.h"

namespace Game {
namespace {

constexpr int kFirstLanguageRow = 10001;

} // namespace

void GlobaInfo::InitGlobalInfo(const Json& tree, WordInfo& words) {
    if (!mGameGlobal.empty()) {
        return;
    }
    ForEachRow(tree["Globaldata"], kFile, [&](const Json& row) {
        const int id = JsonFields::Number<int>(row, "ID");
        const std::string text = JsonFields::Text(row, "c_data");
        if (id < kFirstLanguageRow) {
            AddRow(mGameGlobal, id, text);
        } else {
            // The id doubles as the file name: row 10001 loads the resource `10001` from the word
            // folder and registers the language under that key.
            const std::string key = std::to_string(id);
            words.AddLanguage(
                DataMaster::resourcesLoad(std::string(WordInfo::kFolder) + key, DataMaster::kPlain), text,
                key);
        }
    });
}

std::optional<std::string> GlobaInfo::GetGlobalMsgByID(int id) const {
    const auto found = mGameGlobal.find(id);
    // Callers get an empty optional and choose their own fallback.
    if (found == mGameGlobal.end()) {
        Log::Info("not find the global value from id: {}", id);
        return std::nullopt;
    }
    return found->second;
}

} // namespace Game
