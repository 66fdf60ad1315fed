#pragma once

#include "platform/core/Scope.h"
#include "services/texture/Image.h"
#include "services/texture/SpriteSheetImage.h"

#include <string_view>

namespace tavrenn {

/// The small pictures of the interface, cut from the icon atlas. Every call gives a new picture;
/// a name that the atlas lacks gives an empty one.
class IconFactory {
public:
    using Icon = Ref<SpriteSheetImage>;

    IconFactory();
    ~IconFactory();
    static IconFactory& instance() { return single<IconFactory>(); }

    /// Any entry, cut down to its visible pixels.
    Icon getUIIconByName(std::string_view name, double scale = 1) const;
    /// Any entry, at its untrimmed size.
    Icon getIconWithName(std::string_view name, double scale = 1) const;
    Icon getButtonWithName(std::string_view name, double scale = 1) const;

    Icon getCoinIcon(double scale = 1, bool trim = true) const { return cut("coin", scale, trim); }
    Icon getOilIcon(double scale = 1, bool trim = true) const { return cut("oil", scale, trim); }
    Icon getPointIcon(double scale = 1, bool trim = true) const {
        return cut("points", scale, trim);
    }
    /// The real money of a payment channel.
    Icon getCashIcon(std::string_view channel, double scale = 1) const;
    /// The channel whose money "cash" stands for. `Game` sets it at start-up.
    const std::string& paymentChanel() const { return _paymentChanel; }
    void setPaymentChanel(std::string channel) { _paymentChanel = std::move(channel); }
    /// For "coin", "oil", "points" and "cash"; null for anything else.
    Icon getResourceIconByType(std::string_view type, double scale = 1) const;

    Icon getMailIcon(double scale = 1) const { return trimmed("mail", scale); }
    Icon getExpIcon(double scale = 1) const { return trimmed("exp", scale); }
    Icon getHitpointsIcon(double scale = 1) const { return trimmed("heart", scale); }
    Icon getProduceRateIcon(double scale = 1) const { return trimmed("clock", scale); }
    Icon getCapacityIcon(double scale = 1) const { return trimmed("info_64", scale); }
    Icon getInfoIcon(double scale = 1) const { return trimmed("waring", scale); }
    Icon getRemoveIcon(double scale = 1) const { return trimmed("clearTree", scale); }
    Icon getSpeedIcon(double scale = 1) const { return trimmed("speed", scale); }
    Icon getUpgradeIcon(double scale = 1) const { return trimmed("upgrade", scale); }
    Icon getCollectIcon(double scale = 1) const { return trimmed("info", scale); }
    Icon getTrainIcon(double scale = 1) const { return trimmed("train", scale); }
    Icon getCancelIcon(double scale = 1) const { return trimmed("waring", scale); }
    Icon getCancelIcon2(double scale = 1) const { return trimmed("cancle", scale); }
    Icon getClockIcon(double scale = 1) const { return trimmed("clock_green", scale); }
    Icon getCloseIcon(double scale = 1) const { return trimmed("close", scale); }
    Icon getGoldCupIcon(double scale = 1) const { return trimmed("goldcup", scale); }
    Icon getSearchIcon(double scale = 1) const { return trimmed("search", scale); }
    Icon getPveIcon(double scale = 1) const { return trimmed("PVP_32", scale); }
    Icon getSettingIcon(double scale = 1) const { return trimmed("setting", scale); }
    Icon getAchieveIcon(double scale = 1) const { return trimmed("achievestar", scale); }
    Icon getShopIcon(double scale = 1) const { return trimmed("shop", scale); }
    Icon getBackIcon(double scale = 1) const { return whole("return", scale); }
    Icon getWokerIcon(double scale = 1) const { return whole("worker", scale); }
    Icon getBuuton1(double scale = 1) const { return whole("button_164_80", scale); }
    Icon getBuuton2(double scale = 1) const { return whole("button_green_164_80", scale); }
    Icon getBuuton3(double scale = 1) const { return whole("button_green_240_120", scale); }
    Icon getBuutonRed(double scale = 1) const { return whole("button_red", scale); }
    Icon replayButton(double scale = 1) const { return whole("replayButton", scale); }
    Icon getTipIcon() const { return whole("info", 1); }

    /// A shop picture, which loads in the background. The name cannot lead out of their folder.
    static Ref<Image> getShopItemIcon(std::string_view name, int width = 220, int height = 220);
    static std::string getShopItemUrl(std::string_view name);

    /// The drop that rises from a harvested oil well.
    const Ref<BitmapData>& oilBitmap() const { return _oilBitmap; }

private:
    struct Sheet;

    Icon cut(std::string_view name, double scale, bool trim) const;
    Icon trimmed(std::string_view name, double scale) const { return cut(name, scale, true); }
    Icon whole(std::string_view name, double scale) const { return cut(name, scale, false); }

    std::unique_ptr<Sheet> _icons;
    Ref<BitmapData> _oilBitmap;
    std::string _paymentChanel = "Plix";
};

} // namespace tavrenn
