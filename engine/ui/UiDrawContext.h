#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasTree.h"

namespace engine {

class Graphic;

// From canvas units to the world units of the draw list: through the screen, then the camera, so
// that the backends' usual mapping puts the UI exactly over the screen whatever the camera shows.
struct CanvasToWorld {
    float screenScale = 1.0f;  // screen pixels per canvas unit
    Vec2 screenSize{};  // pixels
    CameraView camera;

    Vec2 Apply(Vec2 canvasPoint) const;
    float Length(float canvasLength) const;
};

// What a graphic draws through: it takes geometry in the graphic's own space, applies the
// graphic's tint, the canvas groups' alpha and the grey material, clips it to the masks above,
// and adds it to the draw list at the canvas's sorting order. Made by the canvas for one frame's
// draw list; main thread only.
class UiDrawContext {
public:
    UiDrawContext() = default;
    UiDrawContext(DrawList& list, const CanvasToWorld& mapping);
    // Starts a frame's drawing into `list`; a context kept between frames reuses its storage.
    void Start(DrawList& list, const CanvasToWorld& mapping);

    // Called by the canvas before each graphic populates its geometry.
    void Begin(const UiNode& node, const Graphic& graphic);

    // The graphic's laid-out rectangle, in its own space.
    const Rect& rect() const { return _node.placement.rect; }
    // Triangles (three vertices each) in the graphic's own space; uv as in the draw list.
    void AddTriangles(std::span<const DrawVertex> vertices, const std::string& picture);
    // A rectangle of the graphic's own space showing the part of the picture between two uv
    // corners (picture coordinates, (0, 0) its top-left).
    void AddQuad(const Rect& area, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color, const std::string& picture);
    // One line of text; `anchor` (own space) is its left end, middle or right end per `align`, at
    // the line's vertical middle. `fontSize` is in canvas units.
    void AddTextLine(Vec2 anchor, float fontSize, TextAlign align, const std::vector<TextSpan>& spans);

private:
    Color Finish(Color color) const;

    DrawList* _list = nullptr;
    CanvasToWorld _mapping;
    UiNode _node;
    Color _tint{};
    bool _grey = false;
    std::string _source;
    std::vector<DrawVertex> _canvasSpace;
    std::vector<DrawVertex> _clipped;
};

}  // namespace engine
