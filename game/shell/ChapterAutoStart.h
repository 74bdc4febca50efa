#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace flankfist {

// Plays the player's part of starting a battle for runs without a player (the headless runner's
// --chapter, scenario tests): once the hero is on the main screen it selects `chapter`, stage 0,
// and sends "GAME_LOAD"; when the battle ends ("GAME_RESULT") it calls `onBattleOver` after
// `secondsAfterResult` of game time. It gives up, logs an error and calls `onBattleOver` at once
// when no hero has appeared after `heroWaitSeconds`, or when the game went back to the main screen
// instead of fighting (a chapter without that stage).
//
// The background screen answers "BG_VIEW_INIT" with "LOAD_SCENE_FINISH" itself once its backdrop
// is up, and this component then stays out of the way. Only with assets that carry no background
// screen (the battle scenarios' fixtures) would the chain stop there: when no background mediator
// has appeared `standInFrames` frames after "GAME_LOAD", this component sends "LOAD_SCENE_FINISH"
// in its place (the hero then moves to its battle position and the chain runs on to "GAME_START"
// as in the game). Put it on a root that
// survives scene loads, added before the game scene starts. Main thread only.
class ChapterAutoStart : public engine::Component {
public:
    static constexpr const char* BACKGROUND_MEDIATOR = "BackgroundViewMediator";

    int chapter = 1;
    int standInFrames = 30;
    float secondsAfterResult = 1.0f;
    float heroWaitSeconds = 10.0f;
    std::function<void()> onBattleOver;

    bool hasStarted() const { return _phase != Phase::WaitingForHero; }
    bool isOver() const { return _phase == Phase::Done; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Phase { WaitingForHero, Loading, Fighting, Done };

    // What the listening mediator has heard since "GAME_LOAD".
    struct Heard {
        int results = 0;
        int mainEntries = 0;
    };

    void Finish();

    Phase _phase = Phase::WaitingForHero;
    int _framesSinceLoad = 0;
    float _secondsWaited = 0.0f;
    std::shared_ptr<Heard> _heard;  // shared with the listening mediator
};

}  // namespace flankfist
