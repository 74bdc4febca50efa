/*
 * Keeps one current hero and steers it through loading, menu, battle and commands. A spawn either
 * reuses the stored hero of the current type or loads its template, and both ways end in Activate,
 * which hands over the combat values and takes the menu pose. From there the battle position, the
 * shrink in StartGame and the attack commands act on that same hero. Progress is announced through
 * ApplicationFacade notifications, and the battle ones are sent even when there is no hero.
 */
#include "game/actors/PlayerManager.h"

#include <string>

#include "engine/assets/PrefabLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/timer/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/actors/HeroHitFeedback.h"
#include "game/actors/Player.h"
#include "game/actors/ReachIndicator.h"
#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "game/base/MrgLog.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "game/flow/Mediators.h"

namespace flankfist {
namespace {

constexpr int HERO_LAYER = GameGlobalData::LAYER_SPRITE_85;
constexpr float MENU_SCALE = 2.0f;
constexpr float BATTLE_SCALE_TIME = 0.5f;
constexpr float CAMERA_SETTLE_DELAY = 0.1f;
constexpr float BATTLE_ORTHOGRAPHIC_SIZE = 9.6f;
// In battle the camera comes closer, so a fighter stands over 15 % of the screen's height. Only the
// picture changes: every distance the rules use (spawn points, reach) is in stage units, and foes
// still walk in from where they always did, now from a little further off screen.
constexpr float BATTLE_ZOOMED_SIZE = 6.4f;
// The menu pose stands high above the battle line. While the main screen is up the camera looks
// this far above the hero's feet, which puts the hero at menu size in the room the upgrades page
// leaves between its stats bar and its property rows (ui_mainview.prefab, PageCapacity: the two
// change together). The battle camera looks at the battle line, where the backdrops' kerb is.
constexpr float MENU_CAMERA_ABOVE_FEET = 0.4f;
constexpr float BATTLE_CAMERA_Y = 0.0f;
// The weapon row every hero fights with.
constexpr int MELEE_WEAPON_ROW = 1;

bool IsLoadableType(PlayerType type) {
    return type == PlayerType::None || type == PlayerType::Knuckles || type == PlayerType::Sword;
}

// None shares the Knuckles template, so the default type set by Init still yields a hero.
std::string TemplateKey(PlayerType type) {
    return type == PlayerType::Sword ? "Assets.Project.Prefabs.Actor.Hero.playerSword.prefab"
                                     : "Assets.Project.Prefabs.Actor.Hero.Player.prefab";
}

}  // namespace

void PlayerManager::Init() {
    _playerDic.clear();
    _loading.clear();
    _curPlayerVo = PlayerVo{};
    _curPlayerType = PlayerType::None;
    _curPlayer = nullptr;
    SetPlayerVo(MELEE_WEAPON_ROW);
    PlayerSpawn();
    // The camera is looked up when the timer fires, not when it is set.
    engine::Engine::Current().timers().Schedule(CAMERA_SETTLE_DELAY, [this] {
        if (engine::Camera* camera = cam()) camera->SetOrthographicSize(BATTLE_ORTHOGRAPHIC_SIZE);
    });
}

// Changes only the manager's own copy; the hero gets it through Activate or RefreshVO. Attack is
// the row's value plus the upgrade's, so 10 and 5 give 15, while health and defence come from the
// upgrades alone.
void PlayerManager::SetPlayerVo(int id) {
    GameGlobalData::CurWeaponType = id;
    const WeaponMeleeConfigStruct& row = RowAt(GameJson::WeaponMeleeJson, static_cast<std::size_t>(id));
    const PlayerUpgradeManager& upgrades = PlayerUpgradeManager::Instance();
    _curPlayerVo.Hp = static_cast<float>(upgrades.GetHp());
    _curPlayerVo.AtkMax = row.AtkCount;
    _curPlayerVo.Atk = static_cast<float>(row.Atk) + static_cast<float>(upgrades.GetAck());
    _curPlayerVo.AtkRange = 50;
    _curPlayerVo.Range = static_cast<float>(row.Range);
    _curPlayerVo.AtkStrength = static_cast<float>(row.AttackStrength);
    _curPlayerVo.BackMoveRate = 0.005f;
    _curPlayerVo.Defense = static_cast<float>(upgrades.GetDef());
    _curPlayerVo.AtkDelay = static_cast<float>(row.AtkDelay);
    _curPlayerVo.MoveGap = static_cast<float>(row.MoveGap);
    _curPlayerVo.MoveSpeed = static_cast<float>(row.MoveSpeed);
}

void PlayerManager::PlayerSpawn() {
    if (!IsLoadableType(_curPlayerType)) {
        MrgLog::LogError("hero type ", static_cast<int>(_curPlayerType), " has no template; no hero spawned");
        return;
    }
    // Goes first so that the count used for the key below covers living heroes only.
    DropDeadHeroes();
    const PlayerType type = _curPlayerType;
    if (Player* stored = Find(type)) {
        // The hero keeps living; only its machine is rebuilt, under a fresh key.
        stored->Destroy();
        // The count includes this hero: a sole hero loaded under index 0 is reused under index 1.
        Activate(*stored, static_cast<int>(_playerDic.size()));
        return;
    }
    if (_loading[type]) return;  // the template is on its way; it becomes the hero when it arrives
    // Set before the request, because OnHeroLoaded clears it; set afterwards, it would stay true
    // if the callback ran inside the call.
    _loading[type] = true;
    // The callback keeps its own copy of the type, since _curPlayerType may change before the
    // template arrives.
    engine::Engine::Current().prefabs().Instantiate(
        TemplateKey(type), nullptr, [this, type](engine::GameObject* instance) { OnHeroLoaded(type, instance); });
}

void PlayerManager::OnHeroLoaded(PlayerType type, engine::GameObject* instance) {
    // Cleared before the checks, so a failed load can be tried again by the next spawn.
    _loading[type] = false;
    if (instance == nullptr) {
        MrgLog::LogError("hero template \"", TemplateKey(type), "\" could not be loaded; there is no hero");
        return;
    }
    Player* player = instance->GetComponent<Player>();
    if (player == nullptr) {
        MrgLog::LogError("hero template \"", TemplateKey(type), "\" has no Player component; there is no hero");
        // Without this the unusable instance would stay in the scene with no entry pointing at it.
        engine::GameObject::Destroy(*instance);
        return;
    }
    DropDeadHeroes();
    // Taken before the insertion, so the first hero gets 0.
    const int heroIndex = static_cast<int>(_playerDic.size());
    _playerDic[type] = player;
    player->SetParent(HERO_LAYER);
    ReachIndicator::Attach(*player);
    HeroHitFeedback::Attach(*player);
    Activate(*player, heroIndex);
}

void PlayerManager::Activate(Player& player, int heroIndex) {
    // A reused hero that is still current is skipped here, as PlayerSpawn has already called
    // Destroy on it.
    if (Player* previous = CurPlayer(); previous != nullptr && previous != &player) {
        previous->Destroy();  // one hero on stage: the one replaced leaves it
    }
    player.SetFsmKey(player.gameObject().name() + std::to_string(heroIndex));
    player.Init();
    player.SetPlayerData(_curPlayerVo);
    player.transform().SetLocalScale({MENU_SCALE, MENU_SCALE, MENU_SCALE});
    // Must be set before PlayerInMainPos, which finds the hero through CurPlayer().
    _curPlayer = &player;
    PlayerInMainPos();
}

void PlayerManager::SetPlayerType(PlayerType type) {
    if (!IsLoadableType(type)) {
        MrgLog::LogError("hero type ", static_cast<int>(type), " has no template; the hero stays as it is");
        return;
    }
    _curPlayerType = type;
    // Values are worked out before the spawn, since Activate passes them to the hero.
    SetPlayerVo(MELEE_WEAPON_ROW);
    PlayerSpawn();
}

void PlayerManager::RefreshVO() {
    SetPlayerVo(MELEE_WEAPON_ROW);
    // With no hero yet the new values simply wait in _curPlayerVo until Activate applies them.
    if (Player* player = CurPlayer()) player->SetPlayerData(_curPlayerVo);
}

void PlayerManager::PlayerInMainPos() {
    if (engine::Camera* camera = cam()) camera->SetOrthographicSize(BATTLE_ORTHOGRAPHIC_SIZE);
    if (Player* player = CurPlayer()) {
        // The pose comes first because the camera is aimed from the position it leaves the hero
        // at: feet at height 1.0 put the camera at 1.4.
        player->InMainPos();
        AimCamera({0, player->transform().position().y + MENU_CAMERA_ABOVE_FEET});
        _inMenu = true;
    }
    ApplicationFacade::Instance().SendNotification(Mediators::MAIN_VIEW_REFRESHTXT);
}

void PlayerManager::FollowMenuPage(float offsetX) {
    Player* player = CurPlayer();
    if (!_inMenu || player == nullptr) return;
    // The camera moves the opposite way to the page: with the hero at x 0 and an offset of 3 it
    // goes to -3, so the hero appears 3 units to the right.
    AimCamera({player->transform().position().x - offsetX, player->transform().position().y + MENU_CAMERA_ABOVE_FEET});
}

void PlayerManager::PlayerInBattlePos() {
    // Cleared even without a hero, so later page scrolling no longer moves the camera.
    _inMenu = false;
    if (Player* player = CurPlayer()) {
        player->InBattlePos();
        // Only the x follows the hero; the height is fixed.
        AimCamera({player->LogicalNode().x, BATTLE_CAMERA_Y});
        if (engine::Camera* camera = cam()) camera->SetOrthographicSize(BATTLE_ZOOMED_SIZE);
    } else {
        MrgLog::LogError("the battle is loading without a hero");
    }
    ApplicationFacade::Instance().SendNotification(Commands::LOAD_PLAYER_FINISH);
}

void PlayerManager::StartGame() {
    ApplicationFacade::Instance().SendNotification(Mediators::BG_VIEW_SCALE, 1.0f);
    Player* player = CurPlayer();
    if (player == nullptr) {
        MrgLog::LogError("the battle starts without a hero");
        ApplicationFacade::Instance().SendNotification(Commands::GAME_START);
        return;
    }
    // GAME_START waits for the tween to complete, so the battle begins with the hero at scale 1.
    // Without a hero there is nothing to shrink and the branch above sends it at once.
    engine::Engine::Current()
        .tweens()
        .Scale(player->transform(), engine::Vec3{1, 1, 1}, BATTLE_SCALE_TIME)
        .OnComplete([] { ApplicationFacade::Instance().SendNotification(Commands::GAME_START); });
}

void PlayerManager::ReSetPlayer() {
    if (Player* player = CurPlayer()) player->Resert();
}

void PlayerManager::RevivePlayer() {
    if (Player* player = CurPlayer()) player->Revive();
}

// Unlike PlayerAttack this does not ask CanNextState, so a finishing state can return to hold
// whatever the input gate says.
void PlayerManager::PlayerHold() {
    Player* player = CurPlayer();
    if (player != nullptr && !player->IsDead()) player->SetPlayerState(PlayerBase::State::Hold);
}

// Commands that come while the hero is dead or may not change state are dropped, not queued.
void PlayerManager::PlayerAttack(int dir) {
    Player* player = CurPlayer();
    if (player == nullptr || player->IsDead() || !player->CanNextState()) return;
    // Asked before the direction calls below, so the answer reflects the hero as it stood when the
    // command came.
    const bool isBack = player->IsBack(dir);
    player->SetAnimDir(dir);
    if (isBack) {
        player->SetPlayerState(PlayerBase::State::Back);
        return;
    }
    // The hero turns first, so the target search and then the attack state both run with the new
    // facing. A retreat returns above and leaves the facing alone.
    player->SetPlayerFace(dir);
    player->findEnemy();
    player->SetPlayerState(PlayerBase::State::Attack);
}

engine::Camera* PlayerManager::cam() const { return engine::Camera::Main(); }

void PlayerManager::AimCamera(engine::Vec2 centre) const {
    engine::Camera* camera = cam();
    if (camera == nullptr) return;
    engine::Transform& view = camera->transform();
    view.SetPosition({centre.x, centre.y, view.position().z});
}

// Null means either that the type was never stored or that its hero object is gone.
Player* PlayerManager::Find(PlayerType type) const {
    const auto found = _playerDic.find(type);
    if (found == _playerDic.end()) return nullptr;
    return found->second.get();
}

void PlayerManager::DropDeadHeroes() {
    // Removes table entries only; the objects they pointed at no longer exist.
    std::erase_if(_playerDic, [](const auto& entry) { return !entry.second; });
}

}  // namespace flankfist
