/*
 * Passes a product id to ShoppingHelper and turns a false result into a localized notice; true
 * shows nothing, since the outcome comes later.
 */
#include "menus/shop/Purchase.h"

#include "framework/localization/LocalizationManager.h"
#include "services/bridge/ShoppingHelper.h"
#include "ui/core/dialogs/MessageBox.h"

namespace Game {

void StartPurchase(std::string_view goodsID) {
    constexpr int kWordPurchaseFailed = 67;
    if (!ShoppingHelper::Buy(std::string(goodsID))) {
        MessageBox::ShowNotice(LocalizationManager::GetWordMsgByID(kWordPurchaseFailed));
    }
}

} // namespace Game
