/*
 * Draws a string as a row of sprites, one clone of the target per character. Parse fills or reuses
 * the slots in `_list`, hides the surplus, picks a scale from the string's length, then places the
 * visible slots left to right and shifts the parent back by half the row. Clones copy the target's
 * look when they are made, so the target, its sorting order, the parent and the atlas need to be
 * set before the first Parse.
 */
#include "game/feedback/TextMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/feedback/SpriteAtlas.h"
#include "game/base/MrgLog.h"

namespace flankfist {

void TextMesh::Awake() { _tran = &transform(); }

void TextMesh::Parse(const std::string& str) {
    // Checked before any state changes, so a refused string leaves the earlier text, its slots and
    // `strValue` as they were.
    if (target == nullptr || parent == nullptr) {
        MrgLog::LogError("TextMesh on ", gameObject().Path(), ": no target or parent to lay out \"", str, "\"");
        return;
    }
    strValue = str;
    fontSize = static_cast<int>(str.size());
    const std::size_t count = str.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string c(1, str[i]);
        if (i < _list.size()) {
            ChangeTextMesh(c, i);
            continue;
        }
        engine::SpriteRenderer* renderer = CloneTarget();
        ApplySprite(c, *renderer);
        TextMeshData entry;
        SetTextMeshData(c, entry, *renderer);
        _list.push_back(entry);
    }
    for (std::size_t i = count; i < _list.size(); ++i) {
        _list[i].renderer->SetEnabled(false);
    }
    if (count == 0) {
        parent->SetLocalPosition({});
        return;
    }

    // A decimal point does not count towards the length. With the default sizes "12.5" gives 4 - 2
    // = 2 and so scale 0.3, while "1234567" gives 6, clamped to 4, and so 0.2.
    int index = fontSize - (str.find('.') != std::string::npos ? 2 : 1);
    index = std::clamp(index, 0, static_cast<int>(sizeFloats.size()) - 1);
    const float scale = sizeFloats.empty() ? 1.0f : sizeFloats[static_cast<std::size_t>(index)];
    transform().SetLocalScale({scale, scale, scale});

    float x = 0.0f;
    for (std::size_t i = 1; i < _list.size(); ++i) {
        // Hidden slots are a tail, so slot i - 1 is visible whenever slot i is, and x ends at the
        // last visible character.
        if (!_list[i].renderer->enabled()) {
            continue;
        }
        x += _list[i - 1].wideHalf() + _list[i].wideHalf();
        _list[i].renderer->transform().SetLocalPosition({x, 0.0f, 0.0f});
    }
    parent->SetLocalPosition({-x * 0.5f, 0.0f, 0.0f});
}

void TextMesh::SetSortingOrder(int order) {
    _order = order;
    if (target != nullptr) {
        target->SetSortingOrder(target->sortingOrder() + order);
    }
}

void TextMesh::ChangeTextMesh(const std::string& c, std::size_t index) {
    TextMeshData& entry = _list[index];
    if (entry.name != c) {
        ApplySprite(c, *entry.renderer);
        SetTextMeshData(c, entry, *entry.renderer);
    }
    if (!entry.renderer->enabled()) {
        entry.renderer->SetEnabled(true);
    }
}

void TextMesh::SetTextMeshData(const std::string& c, TextMeshData& entry, engine::SpriteRenderer& renderer) {
    entry.name = c;
    entry.renderer = &renderer;
    const AtlasSprite* sprite = atlas != nullptr ? atlas->GetSprite(SPRITE_PREFIX + c) : nullptr;
    const float widthPx = sprite != nullptr ? sprite->sizePx.x : 0.0f;
    // At scale 1 and the default padding a 38 px sprite advances 38 / 100 - 0.3 = 0.08. The
    // clone's scale must be set before this runs.
    entry.wide = widthPx / PIXELS_PER_UNIT * renderer.transform().localScale().x - padding;
}

void TextMesh::ApplySprite(const std::string& c, engine::SpriteRenderer& renderer) {
    const AtlasSprite* sprite = atlas != nullptr ? atlas->GetSprite(SPRITE_PREFIX + c) : nullptr;
    if (sprite == nullptr) {
        MrgLog::LogError("TextMesh on ", gameObject().Path(), ": the atlas has no sprite \"", SPRITE_PREFIX, c, "\"");
        // A reused slot would otherwise go on showing its previous character.
        renderer.SetPicture({});
        renderer.SetSize({0.0f, 0.0f});
        return;
    }
    renderer.SetPicture(sprite->picture);
    renderer.SetSize({sprite->sizePx.x / PIXELS_PER_UNIT, sprite->sizePx.y / PIXELS_PER_UNIT});
}

engine::SpriteRenderer* TextMesh::CloneTarget() {
    engine::GameObject& clone = engine::GameObject::Create(target->gameObject().name(), &parent->gameObject());
    clone.transform().SetLocalPosition({});
    clone.transform().SetLocalScale(target->transform().localScale());
    auto& renderer = clone.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingOrder(target->sortingOrder());
    renderer.SetColor(target->color());
    renderer.SetPivot(target->pivot());
    return &renderer;
}

}  // namespace flankfist
