/*
 * Builds the main screen's entries and rows from templates that arrive later, then keeps their
 * texts current as notifications come in. The first MAIN_VIEW_INIT starts a chain: Createbg loads
 * the chapter pictures, its callback requests the entries and rows, and OnLevelItem or
 * OnPropertyItem sets up each arrival. The pictures must come first because an entry takes its
 * picture as it is set up. Callbacks reach the mediator through the shared _alive slot, which the
 * destructor empties, so late arrivals and presses do not touch a dead object.
 */
#include "game/ui/main/MainViewMediator.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/assets/PrefabLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerManager.h"
#include "game/config/GameUtils.h"
#include "game/progress/GameGlobalData.h"
#include "game/services/LanguageConfig.h"
#include "game/level/LevelManager.h"
#include "game/base/MrgLog.h"
#include "game/flow/Commands.h"
#include "game/ui/MainView.h"
#include "game/flow/Mediators.h"
#include "game/ui/UIViewManager.h"
#include "game/ui/main/Level_item.h"
#include "game/ui/main/MainViewComponent.h"
#include "game/ui/main/PropertyItem.h"
#include "game/ui/main/SliderControl.h"
#include "game/ui/main/SpriteResComponent.h"
#include "game/ui/widgets/GameExtensions.h"

namespace flankfist {
namespace {

// The first two values of Property, Atk and Hp; Gold and Mineral after them have no upgrade to
// buy.
constexpr int PROPERTY_ROWS = 2;

// The shortest text that reads back as the same float: 12.5, 40.
std::string FloatText(float value) {
    // The shortest form of a float fits well within 32 characters, so the conversion does not run
    // out of room.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Also used as the highest chapter number, so the table's chapters must run from 1 without gaps.
int ChapterCount() { return static_cast<int>(LevelManager::Instance().LevelBaseData.ChapterList.size()); }

// `call` on the mediator, or nothing once it is gone: buttons and arriving templates outlive it.
template <class... Args, class Call>
std::function<void(Args...)> WhenAlive(const std::shared_ptr<MainViewMediator*>& alive, Call call) {
    // The weak pointer keeps a stored callback from owning the slot. Both tests count: lock fails
    // once the slot is freed, and the slot holds null if something still keeps it after the
    // destructor ran.
    return [weak = std::weak_ptr<MainViewMediator*>(alive), call](Args... args) {
        const auto self = weak.lock();
        if (self != nullptr && *self != nullptr) {
            call(**self, args...);
        }
    };
}

}  // namespace

// The slot stores this object's own address, so a copied mediator would share a slot that still
// names the first one.
MainViewMediator::MainViewMediator(MainViewComponent* view)
    : Mediator(NAME), _view(view), _alive(std::make_shared<MainViewMediator*>(this)) {}

// Emptied by hand because a callback that has locked the slot can keep it alive longer than the
// mediator.
MainViewMediator::~MainViewMediator() { *_alive = nullptr; }

std::vector<std::string> MainViewMediator::ListNotificationInterests() const {
    return {Mediators::MAIN_VIEW_INIT, Mediators::MAIN_VIEW_REFRESHTXT};
}

void MainViewMediator::OnRegister() {
    if (_view == nullptr) {
        return;
    }
    if (_view->btnStart != nullptr) {
        GameExtensions::AddListenerWithSound(
            *_view->btnStart, WhenAlive(_alive, [](MainViewMediator& self) { self.ClickStart(); }), BUTTON_SOUND);
    }
    if (_view->sliderControl != nullptr) {
        // The int is spelled out because the compiler cannot deduce the callback's argument types
        // from a lambda.
        _view->sliderControl->action =
            WhenAlive<int>(_alive, [](MainViewMediator& self, int page) { self.SetTabTitleTxt(page); });
    }
}

void MainViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
    if (notification.name() == Mediators::MAIN_VIEW_INIT) {
        if (!isInitLoading) {
            // Set before the loads begin, so a second showing while templates are still on their
            // way does not build a second set.
            isInitLoading = true;
            Createbg();
            SetTabTitleTxt(1);
        } else {
            RefreshItem();
        }
        SetGoldAndDiamondTxt();
    } else if (notification.name() == Mediators::MAIN_VIEW_REFRESHTXT) {
        SetCurPropertyTxt();
        RefreshItem();
        SetGoldAndDiamondTxt();
    }
}

void MainViewMediator::Createbg() {
    engine::GameObject* holder = _view != nullptr ? &_view->gameObject() : nullptr;
    std::weak_ptr<MainViewMediator*> alive = _alive;
    engine::Engine::Current().prefabs().Instantiate(SPRITES_KEY, holder, [alive](engine::GameObject* instance) {
        const auto self = alive.lock();
        if (self == nullptr || *self == nullptr) {
            return;
        }
        // A failed load is only logged: CreateLvItem still runs, and the entries then keep the
        // picture of their own template.
        if (instance == nullptr) {
            MrgLog::LogError("MainViewMediator: no chapter pictures from ", SPRITES_KEY);
        } else {
            instance->SetActive(false);  // a picture holder, nothing to draw
            (*self)->bgResComponent = instance->GetComponent<SpriteResComponent>();
            if ((*self)->bgResComponent != nullptr) {
                (*self)->bgResComponent->Init();
            }
        }
        (*self)->CreateLvItem();
    });
}

void MainViewMediator::CreateLvItem() {
    if (_view == nullptr) {
        return;
    }
    std::weak_ptr<MainViewMediator*> alive = _alive;
    // Unlike WhenAlive, this destroys a template that arrives after the mediator is gone, so that
    // no unfilled entry is left on the screen.
    const auto whenAlive = [alive](void (MainViewMediator::*handle)(engine::GameObject*)) {
        return [alive, handle](engine::GameObject* instance) {
            const auto self = alive.lock();
            if (self != nullptr && *self != nullptr) {
                ((*self)->*handle)(instance);
            } else if (instance != nullptr) {
                engine::GameObject::Destroy(*instance);
            }
        };
    };
    engine::PrefabLibrary& prefabs = engine::Engine::Current().prefabs();
    // The requests carry no chapter number, since the entries are alike until OnLevelItem numbers
    // them.
    for (int i = 0; i < ChapterCount(); ++i) {
        prefabs.Instantiate(LEVEL_ITEM_KEY, _view->levelParent, whenAlive(&MainViewMediator::OnLevelItem));
    }
    for (int i = 0; i < PROPERTY_ROWS; ++i) {
        prefabs.Instantiate(PROPERTY_ITEM_KEY, _view->propertyParent, whenAlive(&MainViewMediator::OnPropertyItem));
    }
}

void MainViewMediator::OnLevelItem(engine::GameObject* instance) {
    Level_item* item = instance != nullptr ? instance->GetComponent<Level_item>() : nullptr;
    // A template without the component never joins lvItems, so it uses up no number: if one of
    // five is dropped, the others become chapters 1 to 4.
    if (item == nullptr) {
        MrgLog::LogError("MainViewMediator: ", LEVEL_ITEM_KEY, " has no Level_item; entry skipped");
        if (instance != nullptr) {
            engine::GameObject::Destroy(*instance);
        }
        return;
    }
    instance->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    lvItems.push_back(item);
    // Counted after the push, so the first arrival is chapter 1 and the third is chapter 3.
    const int chapter = static_cast<int>(lvItems.size());
    const int bgId = LevelManager::Instance().GetChaperById(chapter, 0).BgID;
    // An empty key makes Init keep the template's picture, whether the whole holder is missing or
    // just this picture.
    const std::string picture = bgResComponent != nullptr ? bgResComponent->SpriteAt(bgId) : std::string();
    if (bgResComponent != nullptr && picture.empty()) {
        MrgLog::LogWarning("MainViewMediator: no chapter picture for backdrop ", bgId);
    }
    item->Init(chapter, picture);
    // OnPressed has already stored the entry's chapter in CurSelectChapter when this runs, so
    // ClickStart starts that chapter.
    item->StartAction = WhenAlive(_alive, [](MainViewMediator& self) { self.ClickStart(); });
}

void MainViewMediator::OnPropertyItem(engine::GameObject* instance) {
    PropertyItem* item = instance != nullptr ? instance->GetComponent<PropertyItem>() : nullptr;
    if (item == nullptr) {
        MrgLog::LogError("MainViewMediator: ", PROPERTY_ITEM_KEY, " has no PropertyItem; row skipped");
        if (instance != nullptr) {
            engine::GameObject::Destroy(*instance);
        }
        return;
    }
    instance->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Numbered before the push, so rows count from 0 as Property does: the first arrival shows Atk
    // and the second Hp.
    item->Init(static_cast<int>(propertyItems.size()));
    propertyItems.push_back(item);
}

// Reaches only what has arrived so far; an entry or row still loading reads the current progress
// in its own Init.
void MainViewMediator::RefreshItem() {
    for (Level_item* item : lvItems) {
        item->Refresh();
    }
    for (PropertyItem* item : propertyItems) {
        item->Refresh();
    }
}

void MainViewMediator::SetGoldAndDiamondTxt() {
    if (_view == nullptr) {
        return;
    }
    if (_view->txt_gold != nullptr) {
        _view->txt_gold->SetText(GameUtils::FloatToUnit(static_cast<float>(GameGlobalData::gold)));
    }
    if (_view->txt_diamond != nullptr) {
        _view->txt_diamond->SetText(GameUtils::FloatToUnit(GameGlobalData::diamond));
    }
}

void MainViewMediator::SetCurPropertyTxt() {
    if (_view == nullptr) {
        return;
    }
    // The hero's own values include its table row; the manager's copy has only weapon and upgrades.
    const PlayerManager& heroes = PlayerManager::Instance();
    const PlayerVo& vo = heroes.CurPlayer() != nullptr ? heroes.CurPlayer()->CurPlayerVo() : heroes.curPlayerVo();
    if (_view->txt_atkNum != nullptr) {
        _view->txt_atkNum->SetText(FloatText(vo.Atk));
    }
    if (_view->txt_hpNum != nullptr) {
        _view->txt_hpNum->SetText(FloatText(vo.Hp));
    }
}

void MainViewMediator::SetTabTitleTxt(int id) {
    if (_view == nullptr || _view->txt_tabTitle == nullptr) {
        return;
    }
    // The page number is a direct index into the titles, so page 1 shows the second one.
    if (id < 0 || id >= static_cast<int>(LanguageConfig::TabTitl.size())) {
        MrgLog::LogError("MainViewMediator: no page title ", id);
        return;
    }
    _view->txt_tabTitle->SetText(LanguageConfig::TabTitl[static_cast<std::size_t>(id)]);
}

int MainViewMediator::ChapterToStart() {
    const int chapters = ChapterCount();
    // A choice outside the table, such as 0, counts as no choice.
    if (GameGlobalData::CurSelectChapter >= 1 && GameGlobalData::CurSelectChapter <= chapters) {
        return GameGlobalData::CurSelectChapter;
    }
    // With 5 chapters, an UnLockLevelID of 7 gives 5 and one of 0 gives 1. Without chapters the
    // lower bound falls to 0 as well, because std::clamp needs a low bound no higher than the high
    // one, and the result is 0.
    return std::clamp(GameGlobalData::UnLockLevelID, std::min(1, chapters), chapters);
}

void MainViewMediator::ClickStart() {
    const int chapter = ChapterToStart();
    if (chapter == 0) {
        MrgLog::LogError("MainViewMediator: no chapter to start");
        return;
    }
    // Stored before GAME_LOAD is sent, so that its handlers find the chapter and stage already
    // set, even when the chapter was the fallback.
    GameGlobalData::CurSelectChapter = chapter;
    GameGlobalData::CurEnterLevelID = 0;
    SendNotification(Commands::GAME_LOAD);
    UIViewManager::Instance().HideView<MainView>();
}

}  // namespace flankfist
