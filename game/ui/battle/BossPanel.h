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

// A boss, made plain: any foe its FoeBasic row marks as one ("boss": 1), else the last foe of the
// last wave of a chapter's last stage when that wave has no marked foe. When it
// walks on, its name flashes in a banner, a panel on the floor below the fighters shows its name,
// its health label's own text and a health bar for as long as it lives (the label over its head,
// which would stand too high for hit figures above it, is hidden), and it is drawn a fifth larger
// with a bright rim so it stands out against any sky.
// Drawn only: it reads the stage and the foes, never changes them. Parts are set in the battle
// screen's asset.
class BossPanel : public engine::Component {
public:
    engine::GameObject* panel = nullptr;
    engine::Text* txt_name = nullptr;
    engine::Text* txt_hp = nullptr;
    engine::RectTransform* fill = nullptr;
    engine::Text* txt_banner = nullptr;

    // The boss being shown, or null.
    const EnemyBase* boss() const { return _boss.get(); }

    // Whether `foe`, just on stage, is a boss.
    static bool IsChapterBoss(const EnemyBase& foe);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Enter(EnemyBase& boss);
    void ShowBanner(float dt);

    engine::ComponentRef<EnemyBase> _boss;
    engine::ComponentRef<EnemyBase> _lastChecked;  // the newest foe already asked about
    float _bannerFor = 0;
};

}  // namespace flankfist
