/*
 * Turns a graphic's geometry into draw list items, going from its own space to canvas units and
 * then to world units. Start sets the list and mapping, and Begin must then run before each
 * graphic's Add calls, because they read the node, tint, grey flag and source path it stores.
 * Nothing is added for geometry that is clipped away or text that is empty.
 */
#include "engine/ui/UiDrawContext.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PolygonClip.h"

namespace engine {

Vec2 CanvasToWorld::Apply(Vec2 canvasPoint) const {
    // One factor serves both axes: with orthographicSize 5 and a screen 1080 high, a pixel is 10 /
    // 1080 units, so the top edge lies 5 above the camera. A screen of no height gives 0 instead
    // of a division by zero.
    const float unitsPerPixel = screenSize.y > 0.0f ? 2.0f * camera.orthographicSize / screenSize.y : 0.0f;
    return {camera.position.x + (canvasPoint.x * screenScale - screenSize.x * 0.5f) * unitsPerPixel,
            camera.position.y + (canvasPoint.y * screenScale - screenSize.y * 0.5f) * unitsPerPixel};
}

float CanvasToWorld::Length(float canvasLength) const {
    const float unitsPerPixel = screenSize.y > 0.0f ? 2.0f * camera.orthographicSize / screenSize.y : 0.0f;
    return canvasLength * screenScale * unitsPerPixel;
}

UiDrawContext::UiDrawContext(DrawList& list, const CanvasToWorld& mapping) : _list(&list), _mapping(mapping) {}

void UiDrawContext::Start(DrawList& list, const CanvasToWorld& mapping) {
    _list = &list;
    _mapping = mapping;
}

void UiDrawContext::Begin(const UiNode& node, const Graphic& graphic) {
    _node = node;
    _tint = graphic.tint();
    _grey = graphic.grey();
    graphic.gameObject().WritePath(_source);
}

Color UiDrawContext::Finish(Color c) const {
    // Group alpha scales opacity alone: 0.8 with a tint alpha of 0.5 under a group at 0.5 ends at
    // 0.2.
    return {c.r * _tint.r, c.g * _tint.g, c.b * _tint.b, c.a * _tint.a * _node.alpha};
}

void UiDrawContext::AddTriangles(std::span<const DrawVertex> vertices, const std::string& picture) {
    _canvasSpace.clear();
    for (const DrawVertex& v : vertices) {
        _canvasSpace.push_back({_node.placement.toCanvas.Apply(v.position), Finish(v.color), v.uv});
    }
    const std::vector<DrawVertex>* kept = &_canvasSpace;
    // Clipping comes before the world mapping because the node's clip is in canvas units.
    if (_node.clipped) {
        _clipped.clear();
        ClipTriangles(_canvasSpace, _node.clip, _clipped);
        kept = &_clipped;
    }
    // Checked before Add, so a fully masked graphic leaves no empty item in the list.
    if (kept->size() < 3) {
        return;
    }
    DrawItem& item = _list->Add(DrawItem::Kind::Triangles, _node.sortingOrder);
    item.source = _source;
    item.picture = picture;
    item.greyscale = _grey;
    for (const DrawVertex& v : *kept) {
        _list->AddVertex({_mapping.Apply(v.position), v.color, v.uv});
    }
}

void UiDrawContext::AddQuad(const Rect& area, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color,
                            const std::string& picture) {
    const Vec2 lo = area.min();
    const Vec2 hi = area.max();
    // Y points up here while picture coordinates start at the top, so the top-left uv goes with
    // hi.y. The two triangles share the tl to br diagonal and wind the same way.
    const DrawVertex tl{{lo.x, hi.y}, color, uvTopLeft};
    const DrawVertex tr{{hi.x, hi.y}, color, {uvBottomRight.x, uvTopLeft.y}};
    const DrawVertex br{{hi.x, lo.y}, color, uvBottomRight};
    const DrawVertex bl{{lo.x, lo.y}, color, {uvTopLeft.x, uvBottomRight.y}};
    const DrawVertex quad[] = {tl, tr, br, tl, br, bl};
    AddTriangles(quad, picture);
}

void UiDrawContext::AddTextLine(Vec2 anchor, float fontSize, TextAlign align, const std::vector<TextSpan>& spans) {
    const Vec2 at = _node.placement.toCanvas.Apply(anchor);
    // The anchor point alone decides whether a masked line is drawn.
    if (_node.clipped && !_node.clip.Contains(at)) {
        return;
    }
    std::size_t length = 0;
    for (const TextSpan& span : spans) length += span.text.size();
    if (length == 0) {
        return;
    }
    DrawItem& item = _list->Add(DrawItem::Kind::Text, _node.sortingOrder);
    item.source = _source;
    TextRun& run = item.text;
    for (const TextSpan& span : spans) run.text += span.text;
    // Text follows the object's scale (by its vertical scale), not its rotation.
    const Affine2& m = _node.placement.toCanvas;
    // The length of the transformed vertical axis, so rotation drops out: (0, 2) and (-2, 0) both
    // give 2, and a font size of 40 becomes 80.
    const float verticalScale = std::hypot(m.c, m.d);
    run.position = _mapping.Apply(at);
    run.size = _mapping.Length(fontSize * verticalScale);
    run.align = align;
    // There is a first span, since the total length is above 0. A line of one span needs no list,
    // as the run's own text and colour describe it.
    run.color = Finish(spans.front().color);
    if (spans.size() > 1) {
        run.spans.resize(spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            run.spans[i].text = spans[i].text;
            run.spans[i].color = Finish(spans[i].color);
        }
    }
}

}  // namespace engine
