#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace flankfist {

// A set of pictures carried by a template (the chapter pictures "selectLevelBg"). `sprites` holds
// picture keys as authored; an empty key is a missing picture. A picture's name is its file name
// without the extension ("Assets.Project.Sprites.selectLevelBg_2.png" is "selectLevelBg_2").
class SpriteResComponent : public engine::Component {
public:
    // Builds the name index once, when it is absent and there are pictures.
    void Init();
    // The key of the picture called `name`; "" with the error "Sprite key is null:<name>" when
    // there is none (or Init has not run).
    std::string GetSprite(const std::string& name) const;
    // The picture at `index`, "" when the index is outside the set.
    std::string SpriteAt(int index) const;

    static std::string SpriteName(const std::string& key);

    std::vector<std::string> sprites;

private:
    std::optional<std::map<std::string, std::string>> _dic;
};

}  // namespace flankfist
