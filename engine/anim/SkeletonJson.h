#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/SkeletonData.h"

namespace engine {

struct SkeletonParseResult {
    std::shared_ptr<const SkeletonData> data;  // null when the text is unusable
    std::string error;  // "<source>: <field path>: <what>" when data is null
};

// Reads a skeleton in our JSON format (docs/SKELETON.md). `sourceName` names the text in
// messages (a file name or an asset key) and is the skeleton's name when the text gives none.
// Never throws; a skeleton with any bad field is rejected whole.
SkeletonParseResult ParseSkeletonJson(std::string_view text, std::string_view sourceName);
// The same, from a document already parsed (a skeleton embedded in a prefab), without a round
// trip through text.
SkeletonParseResult ReadSkeletonJson(const nlohmann::json& document, std::string_view sourceName);

}  // namespace engine
