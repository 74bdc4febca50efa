#pragma once

#include <map>
#include <memory>

#include "engine/core/ComponentRef.h"
#include "engine/core/Math.h"
#include "game/actors/PlayerType.h"
#include "game/actors/PlayerVo.h"
#include "game/base/Singleton.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace flankfist {

class Player;

// Owns the hero: works out its combat values from the weapon row and the bought upgrades, loads
// its template once per hero type and keeps the object for the whole run, moves it between the
// main-menu pose and the battle position, forwards the player's left and right commands, and
// revives or resets it.
//
// The hero objects belong to the scene; the manager only points at them and notices when the
// world that held them is gone (CurPlayer() is then null). Main thread only.
class PlayerManager : public Singleton<PlayerManager> {
public:
    // Called once when the scene starts: empty hero table, fresh combat values, type None, values
    // from weapon row 1, spawn, and 0.1 s later the main camera's orthographic size 9.6.
    void Init();
    // Loads (first time) or reuses the hero of the current type and puts it in the main menu.
    void PlayerSpawn();
    // A type outside None, Knuckles and Sword is a programming error: logged, nothing changes.
    void SetPlayerType(PlayerType type);
    // Recomputes the combat values and applies them to the hero (after an upgrade purchase).
    void RefreshVO();
    // Hero to the main-menu pose with the camera raised to show it on the main screen, then
    // "MAIN_VIEW_REFRESHTXT".
    void PlayerInMainPos();
    // Hero to the battle position with the camera back on the battle line, then
    // "LOAD_PLAYER_FINISH".
    void PlayerInBattlePos();
    // While the hero stands in the main menu: shifts the camera so the hero appears `offsetX`
    // world units right of its menu spot (the page it stands on has scrolled by that much).
    // Does nothing once the hero has gone to battle.
    void FollowMenuPage(float offsetX);
    // "BG_VIEW_SCALE" 1.0, the hero shrinks to scale 1 over 0.5 s, then "GAME_START".
    void StartGame();
    void ReSetPlayer();
    void RevivePlayer();
    // Unless the hero is dead, asks it to hold; the hero states call it when they finish.
    void PlayerHold();
    // The player's command towards `dir` (-1 left, +1 right): retreat, or turn and attack.
    void PlayerAttack(int dir);

    // The current hero, or null before its template has loaded (or after its world is gone).
    Player* CurPlayer() const { return _curPlayer.get(); }
    PlayerType curPlayerType() const { return _curPlayerType; }
    const PlayerVo& curPlayerVo() const { return _curPlayerVo; }
    // The main camera, or null when the scene has none.
    engine::Camera* cam() const;

private:
    friend class Singleton<PlayerManager>;
    PlayerManager() = default;

    // Fills _curPlayerVo from the weapon row at index `id` and the upgrades.
    void SetPlayerVo(int id);
    // Puts the main camera's centre on `centre` (world units), keeping its depth.
    void AimCamera(engine::Vec2 centre) const;
    // Key, Init, values and main-menu pose of a loaded hero that becomes current.
    void Activate(Player& player, int heroIndex);
    void OnHeroLoaded(PlayerType type, engine::GameObject* instance);
    Player* Find(PlayerType type) const;
    void DropDeadHeroes();

    std::map<PlayerType, engine::ComponentRef<Player>> _playerDic;
    // Types whose template is on its way, so a second spawn request does not load a second hero.
    std::map<PlayerType, bool> _loading;
    PlayerType _curPlayerType = PlayerType::None;
    engine::ComponentRef<Player> _curPlayer;
    PlayerVo _curPlayerVo;
    bool _inMenu = false;  // between PlayerInMainPos and PlayerInBattlePos
};

}  // namespace flankfist
