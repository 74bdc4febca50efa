#pragma once

#include "engine/core/ComponentRef.h"
#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"
#include "game/ui/result/ResultRecord.h"

namespace flankfist {

class ResultViewComponent;

// The result screen that pays the reward. Binds the ResultViewComponent on its root and registers
// ResultViewMediator once loaded. Each show request takes the stage numbers there and then
// (ResultRecord), so a screen that is filled frames later still reports the battle that asked.
class ResultView : public UIView {
public:
    static constexpr const char* NAME = "ResultView";

    ResultView() : UIView("Result.ui_resultview", GameGlobalData::LAYER_UI_90) {}
    const char* viewName() const override { return NAME; }
    void OnInit() override;
    void OnShow(ViewCallback callback) override;
    void OnRemove() override;

    // Null until the screen is loaded, or when its root lacks the component (logged).
    ResultViewComponent* component() const { return _component.get(); }

private:
    engine::ComponentRef<ResultViewComponent> _component;
    ResultRecord _record;
};

}  // namespace flankfist
