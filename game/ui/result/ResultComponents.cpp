/*
 * Binds the names used in the screens' assets to C++ types and to pointers to their members.
 * Reference is used for members that point at other parts of a screen, Field for plain values. The
 * strings have to match the assets, so renaming a C++ member is no reason to change its string.
 */
#include "game/ui/result/ResultComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/result/ContinueViewComponent.h"
#include "game/ui/result/CountDownComponent.h"
#include "game/ui/result/GoldCountUp.h"
#include "game/ui/result/ResultViewComponent.h"
#include "game/ui/result/TipViewComponent.h"

namespace flankfist {

void RegisterResultComponents(engine::ComponentRegistry& registry) {
    // The mediator checks the parts it uses for null, so a layout may leave some out.
    registry.Register<ResultViewComponent>("ResultViewComponent")
        .Reference("txt_title", &ResultViewComponent::txt_title)
        .Reference("txt_level", &ResultViewComponent::txt_level)
        .Reference("txt_total", &ResultViewComponent::txt_total)
        .Reference("txt_goldCount", &ResultViewComponent::txt_goldCount)
        .Reference("btn_restart", &ResultViewComponent::btn_restart)
        .Reference("btn_remain", &ResultViewComponent::btn_remain)
        .Reference("txt_restart", &ResultViewComponent::txt_restart)
        .Reference("txt_remain", &ResultViewComponent::txt_remain)
        .Reference("img_verdict", &ResultViewComponent::img_verdict);
    registry.Register<GoldCountUp>("GoldCountUp").Field("seconds", &GoldCountUp::seconds);
    // durationTime and the time left are not bound, because Play sets both. isPause starts as
    // true, so a countdown waits for Play unless the asset clears it.
    registry.Register<CountDownComponent>("CountDownComponent")
        .Field("duration", &CountDownComponent::duration)
        .Field("isPause", &CountDownComponent::isPause)
        .Field("isScale", &CountDownComponent::isScale)
        .Field("isDuration", &CountDownComponent::isDuration);
    // Without _countDownTime the init notification logs an error and starts nothing.
    registry.Register<ContinueViewComponent>("ContinueViewComponent")
        .Reference("txt_title", &ContinueViewComponent::txt_title)
        .Reference("txt_revive", &ContinueViewComponent::txt_revive)
        .Reference("txt_time", &ContinueViewComponent::txt_time)
        .Reference("btn_bgBtn", &ContinueViewComponent::btn_bgBtn)
        .Reference("btn_revive", &ContinueViewComponent::btn_revive)
        .Reference("_countDownTime", &ContinueViewComponent::_countDownTime);
    // The tip mediator needs both rectTranTip and canvasGroupTip to show a message; txtTip is
    // checked separately.
    registry.Register<TipViewComponent>("TipViewComponent")
        .Reference("rectTranTip", &TipViewComponent::rectTranTip)
        .Reference("canvasGroupTip", &TipViewComponent::canvasGroupTip)
        .Reference("txtTip", &TipViewComponent::txtTip);
}

}  // namespace flankfist
