/*
 * Drives one battle from start to end without input, as a small state machine stepped once per
 * frame. A mediator registered in Awake counts the result and main-screen notifications into a
 * record shared with the component, and Update reads those counts to see how the battle went. The
 * phases only move forward, from waiting for the hero through loading and fighting to done, so one
 * component plays one battle.
 */
#include "game/shell/ChapterAutoStart.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/mvc/Mediator.h"
#include "game/actors/PlayerManager.h"
#include "game/progress/GameGlobalData.h"
#include "game/shell/MrgLog.h"
#include "game/ui/ApplicationFacade.h"
#include "game/ui/Commands.h"

namespace flankfist {
namespace {

constexpr const char* LISTENER = "ChapterAutoStartMediator";

// A template because the counter type is private to ChapterAutoStart: it cannot be named here, but
// it can be deduced from the pointer passed in.
template <class Heard>
class Listener : public engine::mvc::Mediator {
public:
    explicit Listener(std::shared_ptr<Heard> heard) : Mediator(LISTENER), _heard(std::move(heard)) {}

    std::vector<std::string> ListNotificationInterests() const override {
        return {Commands::GAME_RESULT, Commands::GAME_MAIN};
    }
    void HandleNotification(const engine::mvc::Notification& notification) override {
        if (notification.name() == Commands::GAME_RESULT) {
            ++_heard->results;
        } else {
            // Only two names are listed as interests, so anything that is not a result is a return
            // to the main screen.
            ++_heard->mainEntries;
        }
    }

private:
    std::shared_ptr<Heard> _heard;
};

}  // namespace

void ChapterAutoStart::Awake() {
    _heard = std::make_shared<Heard>();
    ApplicationFacade& facade = ApplicationFacade::Instance();
    // Clears a mediator left under the same name, whose counts would go to another component's
    // record.
    facade.RemoveMediator(LISTENER);
    facade.RegisterMediator(std::make_unique<Listener<Heard>>(_heard));
}

void ChapterAutoStart::OnDestroy() { ApplicationFacade::Instance().RemoveMediator(LISTENER); }

void ChapterAutoStart::Finish() {
    // The phase is set before the callback, so isOver() is already true inside it.
    _phase = Phase::Done;
    if (onBattleOver) {
        onBattleOver();
    }
}

void ChapterAutoStart::Update() {
    ApplicationFacade& facade = ApplicationFacade::Instance();
    switch (_phase) {
        case Phase::WaitingForHero:
            if (PlayerManager::Instance().CurPlayer() == nullptr) {
                _secondsWaited += engine::Time::deltaTime();
                if (_secondsWaited >= heroWaitSeconds) {
                    MrgLog::LogError("no hero after ", heroWaitSeconds, " s; chapter ", chapter, " is not started");
                    Finish();
                }
                return;
            }
            // Selection, counters and phase are all in place before "GAME_LOAD" goes out, so
            // whatever is heard in answer to it is counted. Entries to the main screen from before
            // this point are wiped, as they would look like a battle that failed to start.
            GameGlobalData::CurSelectChapter = chapter;
            GameGlobalData::CurEnterLevelID = 0;
            *_heard = Heard{};
            _phase = Phase::Loading;
            _framesSinceLoad = 0;
            _secondsWaited = 0.0f;
            facade.SendNotification(Commands::GAME_LOAD);
            return;
        case Phase::Loading:
            if (facade.HasMediator(BACKGROUND_MEDIATOR)) {
                _phase = Phase::Fighting;  // the background screen carries the chain on itself
                return;
            }
            // With the default of 30, the thirtieth update in this phase without a background
            // mediator sends the notification.
            if (++_framesSinceLoad >= standInFrames) {
                _phase = Phase::Fighting;
                facade.SendNotification(Commands::LOAD_SCENE_FINISH);
            }
            return;
        case Phase::Fighting:
            // Results are tested first, so returning to the main screen after a finished battle is
            // not taken for a failed start.
            if (_heard->results == 0) {
                if (_heard->mainEntries > 0) {
                    MrgLog::LogError("chapter ", chapter, " did not start a battle");
                    Finish();
                }
                return;
            }
            // The timer was zeroed when loading began and stands still until a result is heard, so
            // it measures only the time since then. At 0.25 s a frame, the default of 1 s is
            // reached on the fourth update.
            _secondsWaited += engine::Time::deltaTime();
            if (_secondsWaited >= secondsAfterResult) {
                Finish();
            }
            return;
        case Phase::Done:
            return;
    }
}

}  // namespace flankfist
