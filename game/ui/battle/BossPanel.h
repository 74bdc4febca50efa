#pragma once


#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace flankfist {

class EnemyBase;

// The chapter's boss, made plain: the last foe of the last wave of a chapter's last stage. When it
// walks on, its name flashes in a banner, a panel under the title shows its name and a health bar
// for as long as it lives, and it is drawn with a bright rim so it stands out against any sky.
// Drawn only: it reads the stage and the foes, never changes them. Parts are set in the battle
// screen's asset.
class BossPanel : public engine::Component {
public:
    engine::GameObject* panel = nullptr;
    engine::Text* txt_name = nullptr;
    engine::RectTransform* fill = nullptr;
    engine::Text* txt_banner = nullptr;

    // The boss being shown, or null.
    const EnemyBase* boss() const { return _boss.get(); }

    // Whether `foe`, just on stage, is the chapter's boss.
    static bool IsChapterBoss(const EnemyBase& foe);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Enter(EnemyBase& boss);
    void ShowBanner(float dt);

    engine::ComponentRef<EnemyBase> _boss;
    const EnemyBase* _lastChecked = nullptr;  // the newest foe already asked about
    float _bannerFor = 0;
};

}  // namespace flankfist
