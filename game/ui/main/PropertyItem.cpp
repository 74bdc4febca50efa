/*
 * Shows one upgrade row and buys its next level. Init ties the row to a Property and to its
 * button, then calls Refresh, which reads the value, price and gain from PlayerUpgradeManager. A
 * press runs LvUp, which tries the purchase, shows a tip if it has one and sends
 * MAIN_VIEW_REFRESHTXT. MainViewMediator answers that by refreshing its rows, so LvUp does not
 * redraw the row itself.
 */
#include "game/ui/main/PropertyItem.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/PlayerManager.h"
#include "game/config/GameUtils.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "game/services/LanguageConfig.h"
#include "game/base/MrgLog.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Mediators.h"

namespace flankfist {
namespace {

// The player's words for a refused purchase; nothing for a purchase that went through.
const char* TipFor(int result) {
    switch (result) {
        case PlayerUpgradeManager::NO_ENOUGH_GOLD:
            return LanguageConfig::NoEnoughGold;
        case PlayerUpgradeManager::NOT_UNLOCKED:
            return LanguageConfig::NotUnlocl;
        case PlayerUpgradeManager::MAX_LEVEL:
            return LanguageConfig::MaxLevel;
        // Any other result counts as a purchase, so a new refusal code needs its own case or the
        // player sees no reason.
        default:
            return nullptr;
    }
}

bool IsValid(Property type) {
    // Max is the number of properties and not one of them, so 4 is rejected.
    const int value = static_cast<int>(type);
    return value >= 0 && value < static_cast<int>(Property::Max);
}

}  // namespace

void PropertyItem::Init(int id) {
    CurProperty = static_cast<Property>(id);
    // The cast accepts any int, so the range is tested before `id` indexes the names and colours.
    if (!IsValid(CurProperty)) {
        MrgLog::LogError("PropertyItem: no property ", id);
        return;
    }
    const auto index = static_cast<std::size_t>(id);
    // The pictures come from the template and may be fewer than the properties, so their count is
    // checked separately.
    if (bg != nullptr && index < BgSprites.size() && !BgSprites[index].empty()) {
        bg->SetPicture(BgSprites[index]);
    }
    if (txtname != nullptr) {
        txtname->SetText(GameGlobalData::PropertyName[index]);
        txtname->SetColor(colors[index]);
    }
    if (btnLvUp != nullptr) {
        // Without this, a second Init would make one press buy twice.
        btnLvUp->onClick.RemoveListener(_buyListener);
        _buyListener = btnLvUp->onClick.AddListener([this] { LvUp(); });
    }
    Refresh();
}

void PropertyItem::Refresh() {
    if (txtnum != nullptr) {
        txtnum->SetText(GameUtils::FloatToUnit(GetNum(CurProperty)));
    }
    const float cost = GetCost(CurProperty);
    if (txtCost != nullptr) {
        txtCost->SetText(GameUtils::FloatToUnit(cost));
    }
    // Gold equal to the price is enough. This changes colours only: the button can still be
    // pressed, and LvUp then shows why the purchase was refused.
    ShowAffordable(GameGlobalData::gold >= static_cast<double>(cost));
    if (TxtAdd != nullptr) {
        TxtAdd->SetText("+" + GameUtils::FloatToUnit(GetNextAdd(CurProperty)));
    }
}

void PropertyItem::ShowAffordable(bool affordable) {
    if (txtCost != nullptr) txtCost->SetColor(affordable ? PRICE : PRICE_UNAFFORDABLE);
    auto* face = btnLvUp != nullptr ? btnLvUp->gameObject().GetComponent<engine::Image>() : nullptr;
    if (face == nullptr) return;
    // The button's own colour is taken once, before the first tint. Taken later, it could be the
    // unaffordable colour, and the button would never change back.
    if (!_buttonColourTaken) {
        _buttonColour = face->color();
        _buttonColourTaken = true;
    }
    face->SetColor(affordable ? _buttonColour : BUTTON_UNAFFORDABLE);
}

float PropertyItem::GetNum(Property type) const {
    const PlayerUpgradeManager& upgrades = PlayerUpgradeManager::Instance();
    switch (type) {
        case Property::Atk:
            return static_cast<float>(upgrades.GetAck());
        case Property::Hp:
            return static_cast<float>(upgrades.GetHp());
        case Property::Gold:
        case Property::Mineral:
            return 0.0f;
        default:
            MrgLog::LogError("PropertyItem: no property ", static_cast<int>(type));
            return 0.0f;
    }
}

float PropertyItem::GetCost(Property type) const {
    const PlayerUpgradeManager& upgrades = PlayerUpgradeManager::Instance();
    switch (type) {
        case Property::Atk:
            return static_cast<float>(upgrades.GetNextAckTimesCost());
        case Property::Hp:
            return static_cast<float>(upgrades.GetNextHpTimesCost());
        // Gold and Mineral have no price, so their rows show 0.
        default:
            return 0.0f;
    }
}

float PropertyItem::GetNextAdd(Property type) const {
    const PlayerUpgradeManager& upgrades = PlayerUpgradeManager::Instance();
    switch (type) {
        case Property::Atk:
            return static_cast<float>(upgrades.GetNextAck());
        case Property::Hp:
            return static_cast<float>(upgrades.GetNextHp());
        default:
            return 0.0f;
    }
}

void PropertyItem::LvUp() {
    ApplicationFacade& facade = ApplicationFacade::Instance();
    PlayerUpgradeManager& upgrades = PlayerUpgradeManager::Instance();
    const int chapterLv = GameGlobalData::UnLockLevelID;
    // Stays in place for a property without an upgrade. Atk and Hp replace it with the purchase's
    // own tip, which is null on success.
    const char* tip = LanguageConfig::ComingSoon;
    if (CurProperty == Property::Atk) {
        tip = TipFor(upgrades.CostAndUpgradeAck(chapterLv));
    } else if (CurProperty == Property::Hp) {
        tip = TipFor(upgrades.CostAndUpgradeHp(chapterLv));
    }
    if (tip != nullptr) {
        facade.SendNotification(Mediators::TIP_VIEW_SHOW, std::string(tip));
    }
    // Comes before the notification because its handler reads the hero's values for the attack and
    // health texts.
    PlayerManager::Instance().RefreshVO();
    facade.SendNotification(Mediators::MAIN_VIEW_REFRESHTXT);
}

}  // namespace flankfist
