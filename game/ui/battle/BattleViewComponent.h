#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace flankfist {

// The parts of the battle screen, set in its asset; all are objects of the same screen.
class BattleViewComponent : public engine::Component {
public:
    engine::Button* btnLeft = nullptr;        // strike to the left
    engine::Button* btnRight = nullptr;       // strike to the right
    engine::Text* txt_level = nullptr;        // stage title
    engine::Text* txt_enemycount = nullptr;   // kills "/" the stage's total
    engine::Text* txt_tips = nullptr;         // the stage title, flashed when a stage starts
    engine::Text* txt_chapter = nullptr;      // under the title: the chapter's name and the stage of its stages
};

}  // namespace flankfist
