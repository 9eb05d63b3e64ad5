/*
 * Fills the economy settings from one row of the configuration table. LoadConfig cuts the table
 * down to that row, and ReadRow converts each column and refuses values the game cannot run with.
 */
#include "data/player/PlayerConfig.h"

#include "data/tables/TableRows.h"

#include <algorithm>

#include <fmt/format.h>

namespace Game {

using engine::Json;
using JsonFields::Number;

void PlayerConfig::LoadConfig(const Json& tree) {
    const Json::Array& rows = tree["Configdata"].Items();
    // Testing for an empty table first keeps front() from being called on an empty array, which is
    // undefined.
    const Json firstRow = rows.empty() ? Json() : Json(Json::Array(1, rows.front()));
    ForEachRow(firstRow, kFile, [this](const Json& row) { ReadRow(row); });
}

void PlayerConfig::ReadRow(const Json& row) {
    dGB = Number<int>(row, "c_gold");
    // The same column gives both the starting energy and, below, the maximum, so a new player
    // starts full.
    dTl = Number<int>(row, "c_tlmax");
    SetPlayerAdTl(Number<float>(row, "c_adtl"));
    SetPlayerEnergyMax(Number<int>(row, "c_tlmax"));
    SetPlayerTltTime(Number<int>(row, "c_tltime"));
    SetPlayerAdGold(Number<int>(row, "c_adgold"));
    SetPlayerPlayerGrl(Number<int>(row, "c_grl"));
    SetPlayerJbgmtl(Number<int>(row, "c_jbgmtl"));
    SetPlayerIaptl(Number<int>(row, "c_iaptl"));
    SetPlayerGfu(Number<int>(row, "c_gfu"));
    SetPlayerRelive(Number<int>(row, "c_relive"));
    SetPlayerRtime(Number<int>(row, "c_rtime"));
    SetPlayerRnum(Number<int>(row, "c_rnum"));
    SetPlayerSnum(Number<int>(row, "c_snum"));
    SetPlayerPsc(Number<int>(row, "c_psc"));
    SetPlayerLjs(Number<int>(row, "c_ljs"));
    SetPlayerLhs(Number<int>(row, "c_lhs"));
    SetPlayerJfqd(Number<int>(row, "c_jfqd"));
    // PlayerInfo uses this as the length of the energy countdown, so it must be positive.
    if (PlayerTltTime() <= 0) {
        JsonFields::Refuse("c_tltime");
    }

    int number = 0;
    // The columns run from c_iapjb1 to c_iapjb6. Three numbers are refused; of five, the first
    // four are kept.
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
