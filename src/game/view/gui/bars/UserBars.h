#pragma once

#include "game/model/ResourceChange.h"
#include "platform/core/Callback.h"
#include "platform/display/Sprite.h"

#include <string_view>

/// The bars that show what the player has, on the HUD and at the foot of the shop.
namespace tavrenn {

class BasicCostLabel;
class TextField;

class IUserBar {
public:
    /// The caption above the bar.
    virtual void setLabel(std::string_view text) = 0;
    virtual void hideLabel() = 0;

    /// Writes in the number's place, at once.
    virtual void setValueLabel(std::string_view text) = 0;
    /// Counts from the number shown to the new one.
    virtual void setValue(double value) = 0;

protected:
    ~IUserBar() = default;
};

/// A caption over a framed trough, with a coloured fill and a number in it and an icon at one end.
class AbstractGraphicUserBar : public Sprite, public IUserBar {
public:
    void setLabel(std::string_view text) override;
    void hideLabel() override;
    void setValueLabel(std::string_view text) override;
    void setValue(double value) override;

    const std::string& labelText() const;
    const std::string& valueText() const;

    /// The share of the trough that is filled. Whatever it is, the fill stays within the frame.
    double progress() const { return _progress; }
    void setProgress(double progress);

protected:
    enum class End { Left, Right };

    struct Look {
        double width = 200;
        Rgb fill = 0xCCCC00;
        /// A frame of the icon atlas.
        std::string_view icon;
        /// The icon's end, which is also where the fill begins.
        End iconEnd = End::Right;
        bool hasLabel = false;
    };

    explicit AbstractGraphicUserBar(const Look& look) : _look(look) {}

    void init() override;
    std::optional<Rect> measure() const override;

    /// Puts a button named "plus" at the end opposite the icon.
    void addPlusButton(Callback action);
    /// Moves the fill to the part's share of the whole.
    void fillTo(double part, double whole);

    Ref<DisplayObject> _icon;

private:
    void layOut();
    void centreNumber();
    void reDraw();

    Look _look;
    double _progress = 0;
    Ref<DisplayObject> _frame;
    Ref<DisplayObject> _plusButton;
    Ref<TextField> _label;
    Ref<BasicCostLabel> _numLabel;
    Ref<Shape> _barContent;
};

/// Coin or oil, filled to its share of what the storages hold.
class StockUserGraphicBar : public AbstractGraphicUserBar {
public:
    void setValue(double value) override;

protected:
    StockUserGraphicBar(Resource resource, Rgb fill);
    void init() override;

private:
    Resource _resource;
};

class CoinUserGraphicBar : public StockUserGraphicBar {
public:
    CoinUserGraphicBar();
};

class OilUserGraphicBar : public StockUserGraphicBar {
public:
    OilUserGraphicBar();
};

/// The gems. Its plus button leads to the shop's gem packs.
class MoneyUserGraphicBar : public AbstractGraphicUserBar {
public:
    MoneyUserGraphicBar();

protected:
    void init() override;
};

class CupUserGraphicBar : public AbstractGraphicUserBar {
public:
    CupUserGraphicBar();
};

/// The experience, filled towards the next level, with the level on its icon.
class LevelUserGraphicBar : public AbstractGraphicUserBar {
public:
    LevelUserGraphicBar();

    void setValue(double experience) override;
    const std::string& levelText() const;

protected:
    void init() override;

private:
    Ref<TextField> _levelText;
};

/// The free builders. Its plus button leads to the huts in the shop.
class WorkerUserGraphicBar : public AbstractGraphicUserBar {
public:
    WorkerUserGraphicBar();

    /// Stands in the number's place.
    void setInfoText(std::string_view text) { setValueLabel(text); }

protected:
    void init() override;
};

} // namespace tavrenn
