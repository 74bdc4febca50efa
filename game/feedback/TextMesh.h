#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace flankfist {

class SpriteAtlas;

// One character slot of a TextMesh.
struct TextMeshData {
    engine::SpriteRenderer* renderer = nullptr;
    std::string name;  // the character
    float wide = 0.0f;  // advance in world units
    float wideHalf() const { return wide * 0.5f; }
};

// A string drawn from per-character sprites of an atlas, each named "tovrel_" + the character. Each
// character is a clone of `target` under `parent`; clones are kept and reused by later strings, the
// surplus hidden. The whole is scaled by the string's length and centred on `parent`. A character
// the atlas lacks is logged and drawn as an empty slot. Main thread only.
class TextMesh : public engine::Component {
public:
    static constexpr const char* SPRITE_PREFIX = "tovrel_";
    static constexpr float PIXELS_PER_UNIT = 100.0f;

    std::shared_ptr<const SpriteAtlas> atlas;
    engine::SpriteRenderer* target = nullptr;
    engine::Transform* parent = nullptr;
    float padding = 0.3f;
    int fontSize = 0;
    std::string strValue;
    std::vector<float> sizeFloats{0.5f, 0.4f, 0.3f, 0.23f, 0.2f};

    // Lays out `str`. An empty string hides every character and leaves the scale as it was.
    void Parse(const std::string& str);
    void SetSortingOrder(int order);

    const std::vector<TextMeshData>& entries() const { return _list; }

protected:
    void Awake() override;

private:
    void ChangeTextMesh(const std::string& c, std::size_t index);
    void SetTextMeshData(const std::string& c, TextMeshData& entry, engine::SpriteRenderer& renderer);
    void ApplySprite(const std::string& c, engine::SpriteRenderer& renderer);
    engine::SpriteRenderer* CloneTarget();

    std::vector<TextMeshData> _list;
    engine::Transform* _tran = nullptr;
    int _order = 0;
};

}  // namespace flankfist
