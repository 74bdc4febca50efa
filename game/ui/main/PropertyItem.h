#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/ui/main/Property.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace flankfist {

// One upgrade row of the main screen: the property's caption, its current bonus, the next
// increase and its price, and the buy button. A purchase goes through PlayerUpgradeManager; a
// refused one shows its reason through "TIP_VIEW_SHOW". Either way the hero's values are
// re-applied and "MAIN_VIEW_REFRESHTXT" refreshes the screen. A price the gold does not cover shows
// in red on a greyed button (which still answers "No Enough Gold" when tapped); a covered one in
// dark ink on the button's own colour. Both read at better than 4.5:1. Main thread only.
class PropertyItem : public engine::Component {
public:
    // The row becomes property `id` (0 attack, 1 health, ...).
    void Init(int id);
    void Refresh();
    // Current bonus, price of the next level and what it adds; 0 for Gold and Mineral. A value
    // outside the enumeration is logged and gives 0.
    float GetNum(Property type) const;
    float GetCost(Property type) const;
    float GetNextAdd(Property type) const;
    // What the buy button does.
    void LvUp();

    std::vector<std::string> BgSprites;
    Property CurProperty = Property::Atk;
    engine::Image* bg = nullptr;
    engine::Text* txtname = nullptr;
    engine::Text* txtnum = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Button* btnLvUp = nullptr;
    engine::Text* TxtAdd = nullptr;
    std::array<engine::Color, 4> colors = {{
        {255 / 255.0f, 138 / 255.0f, 138 / 255.0f, 1.0f},
        {146 / 255.0f, 255 / 255.0f, 145 / 255.0f, 1.0f},
        {255 / 255.0f, 235 / 255.0f, 124 / 255.0f, 1.0f},
        {232 / 255.0f, 132 / 255.0f, 214 / 255.0f, 1.0f},
    }};

    static constexpr engine::Color PRICE{0x2A / 255.0f, 0x1A / 255.0f, 0x08 / 255.0f, 1.0f};
    static constexpr engine::Color PRICE_UNAFFORDABLE{0xA0 / 255.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color BUTTON_UNAFFORDABLE{0xC4 / 255.0f, 0xC4 / 255.0f, 0xC4 / 255.0f, 1.0f};

private:
    void ShowAffordable(bool affordable);

    int _buyListener = 0;
    engine::Color _buttonColour{};  // the button's authored colour, taken at Init
    bool _buttonColourTaken = false;
};

}  // namespace flankfist
