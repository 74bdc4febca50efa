#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace flankfist {

// Plays the player's part of starting a chapter for runs without a player (the headless runner's
// --chapter, the balance simulator, scenario tests, the battle benchmark), with the taps a finger
// would make on the real screens: once the main screen is up with the hero and every chapter entry,
// it taps the button of the chapters page (the screen opens on its upgrades page), waits for the
// page scroller to come to rest and taps chapter `chapter`'s entry, which starts the chapter from
// its first stage. Each tap is recorded in the trace as the script line that would make it
// ("input").
//
// When the battle ends ("GAME_RESULT") it calls `onBattleOver` after `secondsAfterResult` of game
// time. It gives up, with problem() saying why (also logged as an error), and calls `onBattleOver`
// at once when a step cannot be played: the main screen, the page or the battle not coming within
// `patienceSeconds`; no entry for the chapter; the entry locked, or outside the visible part of the
// chapter list (which does not scroll); the game going back to the main screen without a result.
//
// Put it on a root that survives scene loads, added before the game scene starts. The taps are
// delivered through the event system from this component's update. Main thread only.
class ChapterAutoStart : public engine::Component {
public:
    int chapter = 1;
    float secondsAfterResult = 1.0f;
    float patienceSeconds = 10.0f;
    std::function<void()> onBattleOver;

    // Once the chapter's entry has been tapped and the game has sent "GAME_LOAD".
    bool hasStarted() const { return _started; }
    bool isOver() const { return _phase == Phase::Done; }
    // Why the run gave up; empty while it goes on and when it reached the result.
    const std::string& problem() const { return _problem; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Phase { WaitingForMainScreen, TurningPage, ScrollingList, Starting, Fighting, Done };

    // What the listening mediator has heard since the chapter's entry was tapped.
    struct Heard {
        int loads = 0;
        int starts = 0;
        int results = 0;
        int mainEntries = 0;
    };

    void WaitForMainScreen();
    void WaitForPage();
    void ChooseChapter();
    // The list was asked to bring the entry up; it moves on a later frame.
    void WaitForList();
    void WaitForBattle();
    void Fight();
    // Taps `object` through the event system and records it as the script line `command argument`;
    // false after giving up when no finger could reach it.
    bool Tap(const engine::GameObject* object, const std::string& what, const std::string& command,
             const std::string& argument);
    // Moves to `next` and starts its clock.
    void Enter(Phase next);
    // Whether the current step has waited `patienceSeconds` of real game time.
    bool OutOfPatience() const;
    std::string Name() const;      // "chapter N", for messages
    std::string Patience() const;  // "10 s"
    void GiveUp(const std::string& problem);
    void Finish();

    Phase _phase = Phase::WaitingForMainScreen;
    bool _started = false;
    int _framesScrolling = 0;
    float _secondsInPhase = 0.0f;  // unscaled
    float _secondsSinceResult = 0.0f;
    std::string _problem;
    std::shared_ptr<Heard> _heard;  // shared with the listening mediator
};

}  // namespace flankfist
