#pragma once

#include <string_view>

namespace Game {

/// Asks the store for a product, or tells the player that it cannot be asked. The store answers later,
/// and `GlobalPlayerListener` credits the purchase.
void StartPurchase(std::string_view goodsID);

} // namespace Game
