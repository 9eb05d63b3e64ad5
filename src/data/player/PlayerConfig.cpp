#include "data/player/PlayerConfig.h"

#include "data/tables/TableRows.h"

#include <algorithm>

#include <fmt/format.h>

namespace Game {

using engine::Json;
using JsonFields::Number;

void PlayerConfig::LoadConfig(const Json& tree) {
    const Json::Array& rows = tree["Configdata"].Items();
    const Json firstRow = rows.empty() ? Json() : Json(Json::Array(1, rows.front()));
    ForEachRow(firstRow, kFile, [this](const Json& row) { ReadRow(row); });
}

void PlayerConfig::ReadRow(const Json& row) {
    dGB = Number<int>(row, "c_gold");
    dTl = Number<int>(row, "c_tlmax");
    mPlayerAdTl = Number<float>(row, "c_adtl") / AppConst::MemeryFloatDisturb;
    mPlayerEnergyMax = Number<int>(row, "c_tlmax");
    mPlayerTltTime = Number<int>(row, "c_tltime");
    mPlayerAdGold = Number<int>(row, "c_adgold");
    mPlayerPlayerGrl = Number<int>(row, "c_grl");
    mPlayerJbgmtl = Number<int>(row, "c_jbgmtl");
    mPlayerIaptl = Number<int>(row, "c_iaptl");
    mPlayerGfu = Number<int>(row, "c_gfu");
    mPlayerRelive = Number<int>(row, "c_relive");
    mPlayerRtime = Number<int>(row, "c_rtime");
    mPlayerRnum = Number<int>(row, "c_rnum");
    mPlayerSnum = Number<int>(row, "c_snum");
    mPlayerPsc = Number<int>(row, "c_psc");
    mPlayerLjs = Number<int>(row, "c_ljs");
    mPlayerLhs = Number<int>(row, "c_lhs");
    mPlayerJfqd = Number<int>(row, "c_jfqd");
    if (PlayerTltTime() <= 0) {
        JsonFields::Refuse("c_tltime");
    }

    int number = 0;
    for (CoinPack& pack : mPlayerIapjb) {
        const std::string column = fmt::format("c_iapjb{}", ++number);
        const std::vector<float> numbers = JsonFields::Numbers<float>(row, column);
        if (numbers.size() < pack.size()) {
            JsonFields::Refuse(column);
        }
        std::copy_n(numbers.begin(), pack.size(), pack.begin());
    }
}

} // namespace Game
