#pragma once

#include <string_view>

namespace Game {

enum class GoodsType { Coin, Energy };

/// The products that are sold for money.
namespace ShoppingHelper {

/// The numbering runs against the packs': product 1 sells pack 6.
inline constexpr std::string_view GoodsID_coin1 = "com.velmorack.billiards.eightball_product1";
inline constexpr std::string_view GoodsID_coin2 = "com.velmorack.billiards.eightball_product2";
inline constexpr std::string_view GoodsID_coin3 = "com.velmorack.billiards.eightball_product3";
inline constexpr std::string_view GoodsID_coin4 = "com.velmorack.billiards.eightball_product4";
inline constexpr std::string_view GoodsID_coin5 = "com.velmorack.billiards.eightball_product5";
inline constexpr std::string_view GoodsID_coin6 = "com.velmorack.billiards.eightball_product6";
inline constexpr std::string_view GoodsID_lives = "com.velmorack.billiards.eightball_product7";

/// True if the purchase was started; its outcome arrives through `SDKManager::PayCallBack`.
bool Buy(std::string_view goodsID);

/// The number of the coin pack that the product sells, or 0 if it sells none.
int GoodsID_To_CoinPack(std::string_view goodsID);

/// 0 for anything but a coin product.
int GoodsID_To_CoinCount(std::string_view goodsID);

/// Throws for an unknown product.
GoodsType GoodsID_To_GoodsType(std::string_view goodsID);

} // namespace ShoppingHelper
} // namespace Game
