/*
 * Registers script commands that press the buttons of the real screens. A handler finds its target
 * on the screen now shown, checks through TapPoint that a finger could reach it, and queues the
 * tap on the script's input. The returned string is the result: empty for success, otherwise a
 * message that starts with the command's name. Each command looks its screen up afresh when it
 * runs, so registering needs no screen to exist.
 */
#include "app/drivers/ScriptShortcuts.h"

#include <charconv>
#include <string>

#include "engine/script/Script.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInjection.h"
#include "engine/ui/RectTransform.h"
#include "app/drivers/ScreenTaps.h"
#include "game/ui/ContinueView.h"
#include "game/ui/MainView.h"
#include "game/ui/ResultView.h"
#include "game/ui/main/Level_item.h"
#include "game/ui/main/MainViewComponent.h"
#include "game/ui/main/PropertyItem.h"
#include "game/ui/main/SliderControl.h"
#include "game/ui/main/UIScrollViewNevigation.h"
#include "game/ui/result/ContinueViewComponent.h"
#include "game/ui/result/ResultViewComponent.h"

namespace flankfist {
namespace {

using Context = engine::ScriptCommands::Context;

// The main screen's pages: the chapter list is the first.
constexpr int CHAPTERS_PAGE = 0;

// Checks only what TapPoint checks. Whether the button is interactable is not asked, so an empty
// result means the tap was queued, not that it had an effect.
std::string TapOn(Context& context, const engine::GameObject* object, const std::string& what) {
    engine::Vec2 centre;
    if (std::string bad = TapPoint(object, what, centre); !bad.empty()) {
        return bad;
    }
    engine::InjectTap(context.input, centre);
    return "";
}

// A null button is passed on as a null object, so that TapPoint words the failure as "is not on
// screen".
std::string TapButton(Context& context, const engine::Button* button, const std::string& what) {
    return TapOn(context, button != nullptr ? &button->gameObject() : nullptr, what);
}

// Reads args[0] without a check, relying on being registered with exactly one argument.
std::string SelectChapter(const engine::ScriptLine& line, Context& context) {
    const std::string& text = line.args[0];
    int chapter = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), chapter);
    // The whole text has to be a number: "3x" stops early, "+3" and an empty text do not parse,
    // 99999999999 overflows an int, and 0 parses but is below 1.
    if (error != std::errc() || end != text.data() + text.size() || chapter < 1) {
        return "select-chapter: expected a chapter number of 1 or more, got \"" + text + "\"";
    }
    if (ShownScreenRoot(MainView::NAME) == nullptr) {
        return "select-chapter: the main screen is not shown";
    }
    const Level_item* entry = ChapterEntryOnMainScreen(chapter);
    if (entry == nullptr) {
        return "select-chapter: the main screen has no entry for chapter " + text;
    }
    // As a player would, the chapters page is turned to and the list scrolled to the entry first;
    // a script acts within one frame, so both stand there at once.
    const MainViewComponent* main = ShownScreenComponent<MainView, MainViewComponent>();
    // Both moves must come before the tap, because TapPoint reads the entry's position at the
    // moment it is called and refuses one that is off screen.
    if (main != nullptr && main->sliderControl != nullptr) {
        main->sliderControl->TurnToPageNow(CHAPTERS_PAGE);
    }
    if (UIScrollViewNevigation* list = ChapterListOf(*entry)) {
        list->NevigateVerticalNow(entry->gameObject().GetComponent<engine::RectTransform>());
    }
    return TapButton(context, entry->btnStart, "select-chapter: chapter " + text + "'s entry");
}

std::string Start(const engine::ScriptLine& /*line*/, Context& context) {
    const MainViewComponent* main = ShownScreenComponent<MainView, MainViewComponent>();
    if (main == nullptr) {
        return "start: the main screen is not shown";
    }
    return TapButton(context, main->btnStart, "start: the start button");
}

std::string Buy(const engine::ScriptLine& line, Context& context) {
    const std::string& which = line.args[0];
    if (which != "atk" && which != "hp") {
        return "buy: expected atk or hp, got \"" + which + "\"";
    }
    // Only atk and hp get past the check above, so anything that is not atk is hp here.
    const Property wanted = which == "atk" ? Property::Atk : Property::Hp;
    engine::GameObject* root = ShownScreenRoot(MainView::NAME);
    if (root == nullptr) {
        return "buy: the main screen is not shown";
    }
    const PropertyItem* row =
        root->FindComponentInChildren<PropertyItem>([wanted](const PropertyItem& item) { return item.CurProperty == wanted; });
    if (row == nullptr) {
        return "buy: the main screen has no " + which + " row";
    }
    return TapButton(context, row->btnLvUp, "buy: the " + which + " row's buy button");
}

// Builds a handler for one button of one screen, with the button given as a pointer to member.
// That is read when the command runs, so the handler never holds on to a button of a screen since
// rebuilt. The message takes its prefix from the script line, as in "result-main: the result
// screen is not shown", which lets several commands share this template.
template <class View, class Component, engine::Button* Component::*Member>
engine::ScriptCommands::Handler TapScreenButton(std::string screen, std::string what) {
    return [screen = std::move(screen), what = std::move(what)](const engine::ScriptLine& line, Context& context) {
        const Component* component = ShownScreenComponent<View, Component>();
        if (component == nullptr) {
            return line.command + ": the " + screen + " is not shown";
        }
        return TapButton(context, component->*Member, line.command + ": " + what);
    };
}

}  // namespace

// The two numbers must match what each handler reads: those given 1, 1 use args[0] directly, those
// given 0, 0 use no argument.
void AddScriptShortcuts(engine::ScriptCommands& commands) {
    commands.Add("tap", 1, 1, [](const engine::ScriptLine& line, Context& context) {
        return TapOn(context, engine::GameObject::Find(line.args[0]), "tap: \"" + line.args[0] + "\"");
    });
    commands.Add("select-chapter", 1, 1, SelectChapter);
    commands.Add("start", 0, 0, Start);
    commands.Add("buy", 1, 1, Buy);
    commands.Add("result-main", 0, 0,
                 TapScreenButton<ResultView, ResultViewComponent, &ResultViewComponent::btn_remain>(
                     "result screen", "the main-menu button"));
    commands.Add("result-restart", 0, 0,
                 TapScreenButton<ResultView, ResultViewComponent, &ResultViewComponent::btn_restart>(
                     "result screen", "the restart button"));
    commands.Add("continue-revive", 0, 0,
                 TapScreenButton<ContinueView, ContinueViewComponent, &ContinueViewComponent::btn_revive>(
                     "continue screen", "the revive button"));
    commands.Add("continue-bg", 0, 0,
                 TapScreenButton<ContinueView, ContinueViewComponent, &ContinueViewComponent::btn_bgBtn>(
                     "continue screen", "the background"));
}

}  // namespace flankfist
