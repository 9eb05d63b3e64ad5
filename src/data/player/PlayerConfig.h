#pragma once

#include "data/MaskedInt.h"

#include <array>

namespace Game {

/// The economy's start values, amounts and prices.
class PlayerConfig {
public:
    static constexpr std::string_view kFile = "Data/Configdata.bytes";
    static constexpr int kCoinPackCount = 6;

    /// Coins before the bonus, bonus fraction, coins granted, price.
    using CoinPack = std::array<float, 4>;

    int PlayerEnergyMax() const { return mPlayerEnergyMax.Value(); } ///< Also the energy at the start.
    int PlayerTltTime() const {
        return mPlayerTltTime.Value();
    } ///< Seconds until a point of energy comes back.
    int PlayerAdGold() const { return mPlayerAdGold.Value(); }       ///< Coins for a video.
    int PlayerPlayerGrl() const { return mPlayerPlayerGrl.Value(); } ///< Coin price of the energy pack.
    int PlayerJbgmtl() const { return mPlayerJbgmtl.Value(); }       ///< Energy in the pack for coins.
    int PlayerIaptl() const { return mPlayerIaptl.Value(); }         ///< Energy in the pack for money.
    int PlayerGfu() const { return mPlayerGfu.Value(); }             ///< Coin price of taking back a shot.
    int PlayerRelive() const { return mPlayerRelive.Value(); }       ///< Coin price of a relive.
    int PlayerRtime() const { return mPlayerRtime.Value(); }         ///< Seconds that a relive adds.
    int PlayerRnum() const { return mPlayerRnum.Value(); }           ///< Misses that a relive adds.

    /// Money price of the energy pack.
    float PlayerAdTl() const { return mPlayerAdTl * AppConst::MemeryFloatDisturb; }

    /// Packs are numbered from 1 to 6.
    const CoinPack& PlayerIapjb(int pack) const { return mPlayerIapjb.at(pack - 1); }
    const CoinPack& PlayerIapjb1() const { return PlayerIapjb(1); }
    const CoinPack& PlayerIapjb2() const { return PlayerIapjb(2); }
    const CoinPack& PlayerIapjb3() const { return PlayerIapjb(3); }
    const CoinPack& PlayerIapjb4() const { return PlayerIapjb(4); }
    const CoinPack& PlayerIapjb5() const { return PlayerIapjb(5); }
    const CoinPack& PlayerIapjb6() const { return PlayerIapjb(6); }

    /// Reserved: loaded, but without a use.
    int PlayerSnum() const { return mPlayerSnum.Value(); }
    int PlayerPsc() const { return mPlayerPsc.Value(); }
    int PlayerLjs() const { return mPlayerLjs.Value(); }
    int PlayerLhs() const { return mPlayerLhs.Value(); }
    int PlayerJfqd() const { return mPlayerJfqd.Value(); }

    void SetPlayerEnergyMax(int value) { mPlayerEnergyMax = value; }
    void SetPlayerTltTime(int value) { mPlayerTltTime = value; }
    void SetPlayerAdGold(int value) { mPlayerAdGold = value; }
    void SetPlayerPlayerGrl(int value) { mPlayerPlayerGrl = value; }
    void SetPlayerJbgmtl(int value) { mPlayerJbgmtl = value; }
    void SetPlayerIaptl(int value) { mPlayerIaptl = value; }
    void SetPlayerGfu(int value) { mPlayerGfu = value; }
    void SetPlayerRelive(int value) { mPlayerRelive = value; }
    void SetPlayerRtime(int value) { mPlayerRtime = value; }
    void SetPlayerRnum(int value) { mPlayerRnum = value; }
    void SetPlayerSnum(int value) { mPlayerSnum = value; }
    void SetPlayerPsc(int value) { mPlayerPsc = value; }
    void SetPlayerLjs(int value) { mPlayerLjs = value; }
    void SetPlayerLhs(int value) { mPlayerLhs = value; }
    void SetPlayerJfqd(int value) { mPlayerJfqd = value; }
    void SetPlayerAdTl(float price) { mPlayerAdTl = price / AppConst::MemeryFloatDisturb; }

protected:
    /// Takes the table's first row. Throws `AssetError` for a damaged one.
    void LoadConfig(const engine::Json& tree);

    int dTl = 0; ///< Energy and coins at the start.
    int dGB = 0;

private:
    void ReadRow(const engine::Json& row);

    MaskedInt mPlayerEnergyMax;
    MaskedInt mPlayerTltTime;
    MaskedInt mPlayerAdGold;
    MaskedInt mPlayerPlayerGrl;
    MaskedInt mPlayerJbgmtl;
    MaskedInt mPlayerIaptl;
    MaskedInt mPlayerGfu;
    MaskedInt mPlayerRelive;
    MaskedInt mPlayerRtime;
    MaskedInt mPlayerRnum;
    MaskedInt mPlayerSnum;
    MaskedInt mPlayerPsc;
    MaskedInt mPlayerLjs;
    MaskedInt mPlayerLhs;
    MaskedInt mPlayerJfqd;
    float mPlayerAdTl = 0;
    std::array<CoinPack, kCoinPackCount> mPlayerIapjb{};
};

} // namespace Game
