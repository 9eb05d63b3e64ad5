/*
 * Maps a product identifier to a purchase, a coin pack number, a coin count or a goods type; the
 * last two rest on the pack number, where 0 means that no pack matches.
 */
#include "services/bridge/ShoppingHelper.h"

#include "data/DataMgr.h"
#include "services/bridge/SDKManager.h"

#include <algorithm>

namespace Game::ShoppingHelper {

bool Buy(std::string_view goodsID) {
    return !goodsID.empty() && SDKManager::Instance()->PurchaseProductWithIndentifier(goodsID);
}

int GoodsID_To_CoinPack(std::string_view goodsID) {
    constexpr std::array kLastPackFirst{GoodsID_coin1, GoodsID_coin2, GoodsID_coin3,
                                        GoodsID_coin4, GoodsID_coin5, GoodsID_coin6};
    // The result is the distance from the match to the end: product 1 at index 0 gives 6, product
    // 6 gives 1, and an unknown identifier gives 0.
    return static_cast<int>(kLastPackFirst.end() - std::ranges::find(kLastPackFirst, goodsID));
}

int GoodsID_To_CoinCount(std::string_view goodsID) {
    constexpr std::size_t kCoinsGranted = 2;
    const int pack = GoodsID_To_CoinPack(goodsID);
    return pack != 0 ? static_cast<int>(Player().PlayerIapjb(pack)[kCoinsGranted]) : 0;
}

GoodsType GoodsID_To_GoodsType(std::string_view goodsID) {
    // Lives are matched first, since they have no coin pack and would throw below.
    if (goodsID == GoodsID_lives) {
        return GoodsType::Energy;
    }
    if (GoodsID_To_CoinPack(goodsID) == 0) {
        throw std::runtime_error(fmt::format("can not find GoodsType from goodsID! goodsID = {0}", goodsID));
    }
    return GoodsType::Coin;
}

} // namespace Game::ShoppingHelper
