#pragma once

#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

// Fills `attachment.triangles` (and `uvs` for regions) from its shape fields, in the
// attachment's own space (before `offset`). Returns false with a message when the shape cannot
// be drawn (a polygon that crosses itself, a non-positive radius or size).
bool BuildAttachmentMesh(AttachmentData& attachment, std::string& error);

}  // namespace engine
