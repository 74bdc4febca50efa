/*
 * Plays a chapter from the main screen to its result as a state machine that Update advances by
 * one handler per frame. It waits for the main screen, turns the page, scrolls the list if needed,
 * taps the entry, then follows the battle. The game's replies arrive as notifications, which a
 * mediator counts in a shared Heard and the later phases poll. Success and failure both end in
 * Finish, so onBattleOver is the one exit and problem() tells them apart.
 */
#include "app/drivers/ChapterAutoStart.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/mvc/ListeningMediator.h"
#include "engine/trace/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "game/actors/PlayerManager.h"
#include "game/progress/GameGlobalData.h"
#include "game/level/LevelManager.h"
#include "game/base/MrgLog.h"
#include "app/drivers/ScreenTaps.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "game/ui/MainView.h"
#include "game/ui/main/Level_item.h"
#include "game/ui/main/MainViewComponent.h"
#include "game/ui/main/SliderControl.h"
#include "game/ui/main/UIScrollViewNevigation.h"

namespace flankfist {
namespace {

constexpr const char* LISTENER = "ChapterAutoStartMediator";

int ChapterCount() { return static_cast<int>(LevelManager::Instance().LevelBaseData.ChapterList.size()); }

// Looks for entries numbered 1 to the chapter count. An empty chapter list gives false, so the
// caller keeps waiting instead of going on with nothing to tap.
bool EveryChapterHasItsEntry() {
    const int chapters = ChapterCount();
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        if (ChapterEntryOnMainScreen(chapter) == nullptr) {
            return false;
        }
    }
    return chapters > 0;
}

// Where an entry's centre lies against the clipping areas above it: the scroller's viewport shows
// one page across and the chapter list's height.
enum class Sight { Shown, BesideTheViewport, AboveOrBelowTheViewport };

// Frames the chapter list is given to bring an entry up before it is looked at again.
constexpr int LIST_SETTLE_FRAMES = 3;

// Asks the chapter list that holds `entry` to scroll it into view; false when the list cannot.
bool ScrollListTo(const Level_item& entry) {
    UIScrollViewNevigation* navigation = ChapterListOf(entry);
    auto* row = entry.gameObject().GetComponent<engine::RectTransform>();
    if (navigation == nullptr || row == nullptr) return false;
    navigation->NevigateVertical(row);
    return true;
}

// Walks up from the entry and lets the nearest mask that excludes its centre decide; ancestors
// without a mask or bounds are passed over, and a centre on an edge is inside. Within a mask x is
// tested first, because scrolling the list cannot help an entry on another page. With a mask from
// (0, 100) to (700, 1100), a centre at (350, 600) is Shown, (350, 40) is AboveOrBelowTheViewport
// and (1050, 40) is BesideTheViewport.
Sight SightOf(const engine::GameObject& entry) {
    engine::Rect own;
    if (!engine::CanvasBounds(entry, own)) {
        return Sight::BesideTheViewport;
    }
    const engine::Vec2 centre = own.center();
    for (const engine::GameObject* up = entry.parent(); up != nullptr; up = up->parent()) {
        engine::Rect clip;
        if (up->GetComponent<engine::RectMask>() == nullptr || !engine::CanvasBounds(*up, clip)) {
            continue;
        }
        if (centre.x < clip.min().x || centre.x > clip.max().x) {
            return Sight::BesideTheViewport;
        }
        if (centre.y < clip.min().y || centre.y > clip.max().y) {
            return Sight::AboveOrBelowTheViewport;
        }
    }
    return Sight::Shown;
}

}  // namespace

void ChapterAutoStart::Awake() {
    _heard = std::make_shared<Heard>();
    ApplicationFacade& facade = ApplicationFacade::Instance();
    // Clears a registration left under the same name, so that only this component's counters are
    // fed.
    facade.RemoveMediator(LISTENER);
    // The handler captures this copy and not the component, so the counters stay alive for as long
    // as the mediator does.
    std::shared_ptr<Heard> heard = _heard;
    facade.RegisterMediator(std::make_unique<engine::mvc::ListeningMediator>(
        LISTENER,
        std::vector<std::string>{Commands::GAME_LOAD, Commands::GAME_START, Commands::GAME_RESULT, Commands::GAME_MAIN},
        [heard](const engine::mvc::Notification& notification) {
            const std::string& name = notification.name();
            if (name == Commands::GAME_LOAD) {
                ++heard->loads;
            } else if (name == Commands::GAME_START) {
                ++heard->starts;
            } else if (name == Commands::GAME_RESULT) {
                ++heard->results;
            } else {
                ++heard->mainEntries;
            }
        }));
}

void ChapterAutoStart::OnDestroy() { ApplicationFacade::Instance().RemoveMediator(LISTENER); }

void ChapterAutoStart::Update() {
    // Unscaled, so that a paused or slowed game still runs out of patience. Added before the
    // handler runs, so a phase entered during this update starts from zero and gets its first time
    // on the next one.
    _secondsInPhase += engine::Time::unscaledDeltaTime();
    switch (_phase) {
        case Phase::WaitingForMainScreen:
            WaitForMainScreen();
            return;
        case Phase::TurningPage:
            WaitForPage();
            return;
        case Phase::ScrollingList:
            WaitForList();
            return;
        case Phase::Starting:
            WaitForBattle();
            return;
        case Phase::Fighting:
            Fight();
            return;
        case Phase::Done:
            return;
    }
}

void ChapterAutoStart::WaitForMainScreen() {
    const MainViewComponent* main = ShownScreenComponent<MainView, MainViewComponent>();
    // The hero and all entries are required too, since the screen can be shown before it is
    // filled.
    if (main == nullptr || PlayerManager::Instance().CurPlayer() == nullptr || !EveryChapterHasItsEntry()) {
        if (OutOfPatience()) {
            GiveUp("the main screen was not up with the hero and every chapter entry after " + Patience() + "; " +
                   Name() + " is not started");
        }
        return;
    }
    const SliderControl* pages = main->sliderControl;
    if (pages == nullptr || pages->pageButtons.empty() || pages->pageButtons.front() == nullptr) {
        GiveUp("the main screen has no page button to turn to its chapters page");
        return;
    }
    // The scroller's first page holds the chapter list; its button is the first page button.
    const engine::GameObject& pageButton = pages->pageButtons.front()->gameObject();
    // A failed Tap has already given up and set Phase::Done; calling Enter regardless would bring
    // the finished run back to life.
    if (Tap(&pageButton, "the chapters page's button", "tap", pageButton.Path())) {
        Enter(Phase::TurningPage);
    }
}

void ChapterAutoStart::WaitForPage() {
    const MainViewComponent* main = ShownScreenComponent<MainView, MainViewComponent>();
    if (main == nullptr || main->sliderControl == nullptr) {
        GiveUp("the main screen went away before " + Name() + " was chosen");
        return;
    }
    // The tap reached the scroller at once; it has been snapping since.
    if (main->sliderControl->isSnapping()) {
        if (OutOfPatience()) {
            GiveUp("the main screen's pages did not come to rest after " + Patience());
        }
        return;
    }
    ChooseChapter();
}

// Called once when the page has come to rest and, if the entry had to be scrolled to, a second
// time from WaitForList. The phase tells the two apart, so the list is asked to scroll at most
// once and the run cannot loop between scrolling and looking.
void ChapterAutoStart::ChooseChapter() {
    const Level_item* entry = ChapterEntryOnMainScreen(chapter);
    if (entry == nullptr) {
        GiveUp(Name() + " is not in this game, which has " + std::to_string(ChapterCount()) + " chapters");
        return;
    }
    switch (SightOf(entry->gameObject())) {
        case Sight::Shown:
            break;
        case Sight::BesideTheViewport:
            GiveUp("the chapters page did not come up, so " + Name() + "'s entry is not in view");
            return;
        case Sight::AboveOrBelowTheViewport:
            if (_phase == Phase::ScrollingList) {
                GiveUp(Name() + "'s entry lies outside the visible part of the chapter list even scrolled to it");
                return;
            }
            if (!ScrollListTo(*entry)) {
                GiveUp(Name() + "'s entry lies outside the visible part of the chapter list, which does not scroll");
                return;
            }
            Enter(Phase::ScrollingList);
            return;
    }
    if (entry->btnStart == nullptr || !entry->btnStart->interactable()) {
        GiveUp(Name() + " is locked; the highest open chapter is " + std::to_string(GameGlobalData::UnLockLevelID));
        return;
    }
    *_heard = Heard{};
    // The counters were zeroed in place, as the mediator holds the same object, and before the
    // tap, as GAME_LOAD may be sent while the tap is being processed. An older GAME_MAIN left in
    // them would make WaitForBattle give up.
    if (Tap(&entry->btnStart->gameObject(), Name() + "'s entry", "select-chapter", std::to_string(chapter))) {
        Enter(Phase::Starting);
    }
}

void ChapterAutoStart::WaitForList() {
    // The list moves on the frame after the request, and is drawn where it stopped on the next.
    if (++_framesScrolling < LIST_SETTLE_FRAMES) return;
    ChooseChapter();
}

void ChapterAutoStart::WaitForBattle() {
    // Read before the checks below, so hasStarted() is right even when the load and a later
    // notification arrive between two updates. It also picks the message if patience runs out: the
    // tap did nothing, or the load led to no battle.
    if (_heard->loads > 0) {
        _started = true;
    }
    if (_heard->mainEntries > 0) {
        GiveUp(Name() + " went back to the main screen without a battle");
        return;
    }
    if (_heard->starts > 0) {
        Enter(Phase::Fighting);
        return;
    }
    if (OutOfPatience()) {
        GiveUp(_started ? "no battle began " + Patience() + " after " + Name() + " was chosen"
                        : "the tap on " + Name() + "'s entry did not start it");
    }
}

// Has no patience limit, since a battle may last any length of time. The result is checked first,
// so a return to the main screen after it no longer counts as a failure.
void ChapterAutoStart::Fight() {
    if (_heard->results == 0) {
        if (_heard->mainEntries > 0) {
            GiveUp(Name() + " went back to the main screen without a result");
        }
        return;
    }
    // The update that first sees the result counts too: at 0.25 s per update, a wait of 1 s ends
    // on the fourth.
    _secondsSinceResult += engine::Time::deltaTime();
    if (_secondsSinceResult >= secondsAfterResult) {
        Finish();
    }
}

bool ChapterAutoStart::Tap(const engine::GameObject* object, const std::string& what, const std::string& command,
                           const std::string& argument) {
    engine::Vec2 centre;
    if (std::string bad = TapPoint(object, what, centre); !bad.empty()) {
        GiveUp(bad);
        return false;
    }
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        GiveUp("no event system takes the tap on " + what);
        return false;
    }
    // Recorded only once the tap is sure to be sent, and before it is, so that the trace shows the
    // input ahead of what it sets off.
    engine::trace::Emit("input", [&] {
        engine::trace::Fields f;
        f["cmd"] = command;
        f["args"] = std::vector<std::string>{argument};
        return f;
    });
    // Press and release go to the same point within this call, so the game may have reacted before
    // Tap returns.
    events->Process({engine::PointerEvent::Phase::Down, centre});
    events->Process({engine::PointerEvent::Phase::Up, centre});
    return true;
}

void ChapterAutoStart::Enter(Phase next) {
    _phase = next;
    _secondsInPhase = 0.0f;
}

// The clock restarts with each Enter, so patience applies to each phase and not to the whole run.
bool ChapterAutoStart::OutOfPatience() const { return _secondsInPhase >= patienceSeconds; }

std::string ChapterAutoStart::Name() const { return "chapter " + std::to_string(chapter); }

std::string ChapterAutoStart::Patience() const { return std::to_string(static_cast<int>(patienceSeconds)) + " s"; }

// The problem is stored before Finish so that onBattleOver can read it. Callers must return
// straight after.
void ChapterAutoStart::GiveUp(const std::string& problem) {
    _problem = problem;
    MrgLog::LogError(problem);
    Finish();
}

void ChapterAutoStart::Finish() {
    // Set before the callback, so isOver() is already true inside it and later updates do nothing.
    _phase = Phase::Done;
    if (onBattleOver) {
        onBattleOver();
    }
}

}  // namespace flankfist
