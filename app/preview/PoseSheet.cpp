/*
 * Draws a list of pose cells into one picture file. SavePoseSheet builds a temporary world, puts a
 * figure for each cell under a common stage object, advances its skeleton to the wanted moment,
 * and at the end hands one draw list to an offscreen capture. The helpers before it pick the
 * animation, turn a PoseTime into seconds and write the captions. AnimationNames loads a template
 * the same way, but only to read its skeleton's animation list. Both functions report failure
 * through the caller's error string.
 */
#include "app/preview/PoseSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "app/preview/TemplateShelf.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Prefab.h"
#include "engine/backend/sdl/OffscreenShot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/TextRenderer.h"

namespace flankfist::preview {
namespace {

constexpr const char* TRIGGER_EVENT = "event.atk.trigger";
// Leaves a strip under the feet for the caption, which is placed 0.3 below the ground line and so
// 0.25 above the cell's bottom edge. Change the two numbers together.
constexpr float GROUND_ABOVE_CELL_BOTTOM = 0.55f;
constexpr float CAPTION_SIZE = 0.2f;

const engine::EventKey* FindEvent(const engine::AnimationData& animation, const std::string& name) {
    for (const engine::EventKey& event : animation.events) {
        if (event.name == name) {
            return &event;
        }
    }
    return nullptr;
}

// The template's attack: the first animation, by name, whose blow lands somewhere.
const engine::AnimationData* FindAttack(const engine::SkeletonData& data) {
    const engine::AnimationData* best = nullptr;
    for (const engine::AnimationData& animation : data.animations) {
        // Comparing names makes the choice independent of the order in which the skeleton lists
        // its animations.
        if (FindEvent(animation, TRIGGER_EVENT) && (!best || animation.name < best->name)) {
            best = &animation;
        }
    }
    return best;
}

float TimeIn(const engine::AnimationData& animation, const PoseTime& at) {
    switch (at.kind) {
        case PoseTime::Kind::Seconds:
            // A time past the end is held at the last moment: 2.0 in an animation of 1.5 seconds
            // gives 1.5.
            return std::fmin(at.value, animation.duration);
        case PoseTime::Kind::Fraction:
            return at.value * animation.duration;
        case PoseTime::Kind::Trigger:
            if (const engine::EventKey* event = FindEvent(animation, TRIGGER_EVENT)) {
                return event->time;
            }
            // Reached when a cell names an animation that has no trigger event; one picked by
            // FindAttack has it by construction. Halfway through stands in for the blow.
            return animation.duration * 0.5f;
    }
    return 0.0f;
}

// Cuts an asset key down to its template name: "Assets.Project.Prefabs.Actor.Enemy.Enemy_3.prefab"
// becomes "Enemy_3". The extension has to go first, or the last dot would be the one before
// "prefab".
std::string ShortName(const std::string& key) {
    std::string name = key;
    if (const std::size_t dot = name.rfind(".prefab"); dot != std::string::npos) {
        name.erase(dot);
    }
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) {
        name.erase(0, dot + 1);
    }
    return name;
}

void Caption(engine::GameObject& parent, engine::Vec2 at, const std::string& text, engine::Color color) {
    engine::GameObject& label = engine::GameObject::Create("Caption", &parent);
    label.transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& renderer = label.AddComponent<engine::TextRenderer>();
    renderer.SetText(text);
    renderer.SetSize(CAPTION_SIZE);
    renderer.SetColor(color);
    renderer.SetSortingOrder(1000);
}

std::string Seconds(float t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fs", static_cast<double>(t));
    return text;
}

}  // namespace

bool SavePoseSheet(const TemplateShelf& shelf, const std::vector<PoseCell>& cells, const SheetLayout& layout,
                   const std::string& path, std::string& error) {
    // Both tests also protect the grid arithmetic below, which divides by the column count.
    if (cells.empty() || layout.columns <= 0) {
        error = "nothing to draw";
        return false;
    }
    engine::World world;
    engine::GameObject& stage = engine::GameObject::Create("Stage");
    // A short list narrows the grid, so three cells in a four-column layout give a picture three
    // cells wide. The row count rounds up: ten cells in four columns make (10 + 3) / 4 = 3 rows.
    const int columns = std::min<int>(layout.columns, static_cast<int>(cells.size()));
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    std::map<std::string, std::unique_ptr<const engine::Prefab>> prefabs;  // a sheet poses one many times

    for (std::size_t i = 0; i < cells.size(); ++i) {
        const PoseCell& cell = cells[i];
        // The lookup inserts an empty entry for a new key, and the reference lets the load below
        // fill it in place. Later cells with the same key skip the disk.
        auto& prefab = prefabs[cell.key];
        if (!prefab) {
            std::string why;
            prefab = shelf.Load(cell.key, why);
            if (!prefab) {
                error = "template \"" + cell.key + "\" does not load: " + why;
                return false;
            }
        }
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        // Columns are centred on x = 0 and rows go down from y = 0. With four columns of 2.7, x
        // runs from -4.05 to 4.05; with rows of 3.9, the first two ground lines are at -3.35 and
        // -7.25.
        const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * layout.cellWidth;
        const float ground = -static_cast<float>(row + 1) * layout.cellHeight + GROUND_ABOVE_CELL_BOTTOM;
        engine::GameObject* figure = engine::Instantiate(*prefab, &stage);
        if (!figure) {
            error = "template \"" + cell.key + "\" does not instantiate (see the log)";
            return false;
        }
        figure->transform().SetLocalPosition({x, ground, 0.0f});

        std::string caption = ShortName(cell.key);
        engine::Color captionColor{1.0f, 1.0f, 1.0f, 1.0f};
        auto* skeleton = figure->GetComponent<engine::SkeletonAnimation>();
        const engine::SkeletonData* data = skeleton ? skeleton->skeletonData() : nullptr;
        // A cell without an animation name, or a template without skeleton data, keeps its pose as
        // instantiated and is captioned with the template name alone.
        if (data && !cell.animation.empty()) {
            const engine::AnimationData* animation =
                cell.animation == "attack" ? FindAttack(*data) : data->FindAnimation(cell.animation);
            if (animation) {
                const float t = TimeIn(*animation, cell.at);
                skeleton->SetAnimation(animation->name, false);
                skeleton->Advance(t);
                // The caption shows the resolved time, so a cell given as a fraction or as the
                // trigger still reads in seconds.
                caption += " " + animation->name + " " + Seconds(t);
            } else {
                caption += " " + cell.animation + " missing";
                captionColor = {1.0f, 0.4f, 0.3f, 1.0f};
            }
        }
        if (layout.captions) {
            Caption(stage, {x, ground - 0.3f}, caption, captionColor);
        }
    }

    engine::DrawList list;
    engine::BuildDrawList(world, list);
    const float width = static_cast<float>(columns) * layout.cellWidth;
    const float height = static_cast<float>(rows) * layout.cellHeight;
    engine::CameraView camera;
    // The grid spans y from 0 down to -height, so the camera sits at its middle and its size is
    // half the height. Ten cells in the default layout measure 10.8 by 11.7 units, which gives
    // 1080 by 1170 pixels. Rounding keeps a product just under a whole number from losing a pixel.
    camera.position = {0.0f, -height * 0.5f};
    camera.orthographicSize = height * 0.5f;
    camera.background = layout.background;
    engine::OffscreenShot shot;
    return shot.Capture(list, camera, static_cast<int>(std::lround(width * layout.pixelsPerUnit)),
                        static_cast<int>(std::lround(height * layout.pixelsPerUnit)), path, error);
}

std::vector<std::string> AnimationNames(const TemplateShelf& shelf, const std::string& key, std::string& error) {
    std::vector<std::string> names;
    engine::World world;
    const auto prefab = shelf.Load(key, error);
    if (!prefab) {
        return names;
    }
    engine::GameObject* figure = engine::Instantiate(*prefab);
    // A null figure is passed along as a null skeleton, so the one test below covers it too.
    const auto* skeleton = figure ? figure->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!skeleton || !skeleton->skeletonData()) {
        error = "template \"" + key + "\" has no skeleton";
        return names;
    }
    for (const engine::AnimationData& animation : skeleton->skeletonData()->animations) {
        names.push_back(animation.name);
    }
    return names;
}

}  // namespace flankfist::preview
