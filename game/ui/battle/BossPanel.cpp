#include "game/ui/battle/BossPanel.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/FoeTell.h"
#include "game/config/GameJson.h"
#include "game/config/ValueScaling.h"
#include "game/data/FoeData.h"
#include "game/data/GroupData.h"
#include "game/data/StageData.h"
#include "game/data/WaveData.h"
#include "game/level/LevelManager.h"
#include "game/progress/GameGlobalData.h"

namespace flankfist {
namespace {

constexpr float BANNER_SECONDS = 2.2f;
constexpr float BANNER_FADE = 0.4f;
// A pale gold rim reads against every chapter's sky, dark or crimson.
constexpr engine::Color RIM{1.0f, 0.93f, 0.6f, 1.0f};
// A boss towers over the hero and the crowd.
constexpr float BOSS_DRAW_SCALE = 1.2f;

bool MarkedAsBoss(int foeId) { return IsFlagSet(LevelManager::Instance().GetBasicFoeById(std::abs(foeId)).boss); }

bool WaveHasMarkedBoss(const WaveData& wave) {
    return std::any_of(wave.groups.begin(), wave.groups.end(), [](const GroupData& group) {
        return std::any_of(group.groupConfig().enemyGroups.begin(), group.groupConfig().enemyGroups.end(),
                           [](const std::vector<int>& step) { return std::any_of(step.begin(), step.end(), MarkedAsBoss); });
    });
}

}  // namespace

bool BossPanel::IsChapterBoss(const EnemyBase& foe) {
    if (foe.CurFoeData == nullptr) return false;
    if (MarkedAsBoss(foe.CurFoeData->id)) return true;
    const std::shared_ptr<StageData>& stage = LevelManager::Instance().stageData;
    if (stage == nullptr) return false;
    if (GameGlobalData::CurEnterLevelID + 1 != GameJson::StageCount(GameGlobalData::CurSelectChapter)) return false;
    if (stage->waveIndex != static_cast<int>(stage->chapterStageConfig().waveIds.size())) return false;
    const std::shared_ptr<WaveData> wave = foe.CurFoeData->waveData.lock();
    if (wave == nullptr || wave->enemyDatas.empty() || wave->enemyDatas.back() != foe.CurFoeData) return false;
    // A marked boss in the wave is its boss, not whoever happens to come last.
    if (WaveHasMarkedBoss(*wave)) return false;
    // The wave's own "over" comes a frame after its last release; the groups' steps tell at once.
    return std::all_of(wave->groups.begin(), wave->groups.end(), [](const GroupData& group) {
        return group.currentEnemyIndex >= static_cast<int>(group.groupConfig().enemyGroups.size());
    });
}

void BossPanel::LateUpdate() {
    const auto& foes = EnemyManager::Instance().EnemyDict();
    if (boss() == nullptr) {
        _boss = nullptr;
        if (panel != nullptr) panel->SetActive(false);
        // Only the newest foe can be the last one released.
        EnemyBase* newest = foes.empty() ? nullptr : foes.back().second;
        // Compared through a reference that forgets a freed foe: a new foe may be made where an
        // old one was, and it must still be asked about.
        if (newest != nullptr && newest != _lastChecked.get()) {
            _lastChecked = newest;
            if (IsChapterBoss(*newest)) Enter(*newest);
        }
    }
    if (const EnemyBase* shown = boss(); shown != nullptr && fill != nullptr && shown->unitData != nullptr) {
        const double max = shown->unitData->maxHealth();
        const float share = max > 0 ? static_cast<float>(std::clamp(shown->unitData->health() / max, 0.0, 1.0)) : 0.0f;
        fill->SetAnchorMax({share, 1.0f});
        if (txt_hp != nullptr && shown->hpTxt != nullptr) txt_hp->SetText(shown->hpTxt->text());
        if (!shown->active() && panel != nullptr) panel->SetActive(false);
    }
    ShowBanner(engine::Time::unscaledDeltaTime());
}

void BossPanel::OnDisable() {
    _boss = nullptr;
    _bannerFor = 0;
    if (panel != nullptr) panel->SetActive(false);
    ShowBanner(0);
}

void BossPanel::Enter(EnemyBase& boss) {
    _boss = &boss;
    if (FoeTell* tell = boss.gameObject().GetComponent<FoeTell>()) {
        tell->SetRim(RIM);
        tell->SetDrawScale(BOSS_DRAW_SCALE);
    }
    if (boss.HpParent != nullptr) boss.HpParent->SetActive(false);
    const std::string name = LevelManager::Instance().GetBasicFoeById(boss.CurFoeData->id).enemyName;
    if (txt_name != nullptr) txt_name->SetText(name);
    if (txt_banner != nullptr) txt_banner->SetText(name);
    if (panel != nullptr) panel->SetActive(true);
    _bannerFor = BANNER_SECONDS;
}

void BossPanel::ShowBanner(float dt) {
    _bannerFor = std::max(0.0f, _bannerFor - dt);
    if (txt_banner == nullptr) return;
    engine::Color color = txt_banner->color();
    const float shown = BANNER_SECONDS - _bannerFor;
    color.a = _bannerFor <= 0 ? 0.0f : std::min({1.0f, shown / BANNER_FADE, _bannerFor / BANNER_FADE});
    txt_banner->SetColor(color);
}

}  // namespace flankfist
