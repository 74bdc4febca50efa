/*
 * Builds the draw list from a small UI tree and checks what a rendering backend would get: the
 * items, their order, vertices, colours, texture coordinates and text runs. Each test sets up
 * objects in `ui`, calls Draw() or ItemsOf(), which rebuild the shared `list` from the world, and
 * compares the result. PixelBounds() turns vertices back into pixels of a 1080 x 1920 screen.
 * Canvas y goes up and pixel y goes down, so a box from y to y + height has its top at pixel 1920
 * - (y + height).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelMapping.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine {
namespace {

using uitest::UiTestWorld;

class UiDrawTest : public ::testing::Test {
protected:
    const DrawList& Draw() {
        // Refills the one `list` on every call, so pointers and references to its items from an
        // earlier call must not be used afterwards.
        BuildDrawList(ui.world, list);
        return list;
    }
    // The items drawn for one object, in drawing order.
    std::vector<const DrawItem*> ItemsOf(const std::string& path) {
        Draw();
        std::vector<const DrawItem*> found;
        for (const DrawItem& item : list.items()) {
            // An object's source is its path from the root, such as "Canvas/Viewport/Row". One
            // that draws nothing gives an empty result, so check the size before indexing if that
            // can happen.
            if (item.source == path) {
                found.push_back(&item);
            }
        }
        return found;
    }
    // Bounds of an item's vertices (or of `count` of them from `first`) in screen pixels as the
    // backends map them (y down).
    Rect PixelBounds(const DrawItem& item, std::size_t first = 0, std::size_t count = 0) const {
        // Takes the world's camera as it is now, or a default view when there is none, so the
        // camera must not change between the last Draw() and this call.
        const Camera* camera = Camera::Main(ui.world);
        const PixelMapping mapping(camera ? camera->view() : CameraView{}, 1080, 1920);
        Vec2 lo{1e9f, 1e9f};
        Vec2 hi{-1e9f, -1e9f};
        // A count of 0 means up to the item's end; otherwise `first + count` must stay within its
        // vertices. At least one vertex is needed, or the inverted starting limits come back.
        const std::size_t end = count == 0 ? item.vertices().size() : first + count;
        for (std::size_t i = first; i < end; ++i) {
            const Vec2 p = mapping.ToPixels(item.vertices()[i].position);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return Rect::FromMinMax(lo, hi);
    }
    // A twentieth of a pixel allows for rounding on the way through world units and back.
    static void ExpectNear(const Rect& a, const Rect& b) {
        EXPECT_NEAR(a.x, b.x, 0.05f);
        EXPECT_NEAR(a.y, b.y, 0.05f);
        EXPECT_NEAR(a.width, b.width, 0.05f);
        EXPECT_NEAR(a.height, b.height, 0.05f);
    }

    // A panel picture sliced 32 units deep, a quarter of it on each side.
    void SlicedPanel(const std::string& name, float x, float y, float width, float height) {
        Image& image = ui.Box(name, nullptr, x, y, width, height).gameObject().AddComponent<Image>();
        image.SetPicture("Pics.Panel.png");
        image.SetSliceBorder(32);
        image.SetSliceUv(0.25f);
    }

    UiTestWorld ui;
    DrawList list;
};

TEST_F(UiDrawTest, ImagesLandOnTheirScreenPixelsWhateverTheCamera) {
    ui.Box("Panel", nullptr, 100, 200, 300, 150).gameObject().AddComponent<Image>().SetColor({1, 0, 0, 1});
    const Rect expected{100, 1920 - 350, 300, 150};  // screen pixels, y down
    ASSERT_EQ(ItemsOf("Canvas/Panel").size(), 1u);
    ExpectNear(PixelBounds(*ItemsOf("Canvas/Panel")[0]), expected);

    GameObject& cam = GameObject::Create("MainCamera");
    cam.AddComponent<Camera>().SetOrthographicSize(5.0f);
    cam.transform().SetPosition({3, -2, 0});
    // The camera now has another size and position, yet the same pixels must come out, so the
    // world positions have to be worked out anew for the view.
    ExpectNear(PixelBounds(*ItemsOf("Canvas/Panel")[0]), expected);
    EXPECT_EQ(ItemsOf("Canvas/Panel")[0]->vertices()[0].color, (Color{1, 0, 0, 1}));
}

TEST_F(UiDrawTest, UiLayersInterleaveWithSpritesBySortingOrder) {
    auto layer = [&](const std::string& name, int order) -> GameObject& {
        GameObject& o = ui.Place(name, nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}).gameObject();
        auto& canvas = o.AddComponent<Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(order);
        ui.Box("Screen", &o, 0, 0, 100, 100).gameObject().AddComponent<Image>();
        return o;
    };
    // Created with the higher order first, so that creation order can't pass for sorting order;
    // the hero's 85 belongs between 20 and 90.
    layer("LayerUI_90", 90);
    layer("LayerUI_20", 20);
    GameObject& hero = GameObject::Create("Hero");
    hero.AddComponent<SpriteRenderer>().SetSortingOrder(85);
    Draw();
    std::vector<std::string> order;
    for (const DrawItem& item : list.items()) {
        order.push_back(item.source);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas/LayerUI_20/Screen", "Hero", "Canvas/LayerUI_90/Screen"}));
}

// A tree's texts and layouts change at any time, so the canvas tells the most it has drawn: the
// list keeps that room when the screen draws less for a while (a panel faded out) and wants it back.
TEST_F(UiDrawTest, ACanvasTellsTheMostItsTreeHasDrawnInOneFrame) {
    GameObject& panel = ui.Box("Panel", nullptr, 0, 0, 300, 150).gameObject();
    SlicedPanel("Sliced", 0, 200, 300, 150);
    panel.AddComponent<Image>();
    auto& group = panel.AddComponent<CanvasGroup>();
    const Canvas& canvas = ui.canvas;
    Draw();
    // Two items: 6 vertices for the plain image and nine pieces of 6 for the sliced one, 60
    // together. The last number, 54, matches the sliced image alone.
    EXPECT_EQ(canvas.MostAdded(), (DrawRoom{2, 6 + 9 * 6, 9 * 6}));
    group.SetAlpha(0.0f);
    Draw();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(canvas.MostAdded(), (DrawRoom{2, 6 + 9 * 6, 9 * 6})) << "the most so far, not the last frame's";
}

TEST_F(UiDrawTest, CanvasGroupAlphaMultipliesEverythingUnderIt) {
    GameObject& panel = ui.Box("Panel", nullptr, 0, 0, 100, 100).gameObject();
    panel.AddComponent<Image>().SetColor({1, 1, 1, 0.8f});
    GameObject& inner = ui.Box("Inner", &panel, 0, 0, 10, 10).gameObject();
    inner.AddComponent<Image>();
    auto& outer = panel.AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    auto& group = inner.AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(ItemsOf("Canvas/Panel")[0]->vertices()[0].color.a, 0.4f);
    // Nested groups multiply: 0.5 * 0.5 = 0.25. Ignoring the parents, as below, leaves the inner
    // 0.5.
    EXPECT_FLOAT_EQ(ItemsOf("Canvas/Panel/Inner")[0]->vertices()[0].color.a, 0.25f);
    group.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(ItemsOf("Canvas/Panel/Inner")[0]->vertices()[0].color.a, 0.5f);
    outer.SetAlpha(0.0f);  // fully faded out: nothing drawn
    EXPECT_TRUE(ItemsOf("Canvas/Panel").empty());
    outer.SetAlpha(3.0f);
    EXPECT_FLOAT_EQ(outer.alpha(), 1.0f);
}

TEST_F(UiDrawTest, GreyAndTintReachTheDrawList) {
    Image& image = ui.Box("Entry", nullptr, 0, 0, 100, 100).gameObject().AddComponent<Image>();
    image.SetPicture("Pics.Chapter1.png");
    image.SetColor({1, 0.5f, 1, 1});
    image.SetTint({0.5f, 0.5f, 0.5f, 1});
    image.SetGrey(true);
    const DrawItem& item = *ItemsOf("Canvas/Entry")[0];
    EXPECT_TRUE(item.greyscale);
    EXPECT_EQ(item.picture, "Pics.Chapter1.png");
    // Colour and tint multiply channel by channel, so green is 0.5 * 0.5 = 0.25. Grey leaves the
    // colour alone and travels as a flag on the item.
    EXPECT_EQ(item.vertices()[0].color, (Color{0.5f, 0.25f, 0.5f, 1}));
    image.SetGrey(false);
    EXPECT_FALSE(ItemsOf("Canvas/Entry")[0]->greyscale);
}

TEST_F(UiDrawTest, RawImageRepeatsItsPictureAcrossTheUvWindow) {
    RawImage& raw = ui.Box("Backdrop", nullptr, 0, 0, 400, 100).gameObject().AddComponent<RawImage>();
    raw.SetPicture("Pics.Hills.png");
    raw.SetUvRect({0.25f, 0, 1, 1});  // scrolled a quarter: the picture's tail then its head
    const DrawItem& item = *ItemsOf("Canvas/Backdrop")[0];
    // The window runs from u 0.25 to 1.25 and is split where the picture ends, at 1: 0.75 of the
    // 400 units, 300, go to the first tile and 100 to the second, with 6 vertices each.
    ASSERT_EQ(item.vertices().size(), 12u);  // two tiles
    ExpectNear(PixelBounds(item, 0, 6), {0, 1820, 300, 100});
    ExpectNear(PixelBounds(item, 6, 6), {300, 1820, 100, 100});
    // The first tile shows u 0.25..1, the second 0..0.25; v runs 1 (bottom) to 0 (top).
    EXPECT_FLOAT_EQ(item.vertices()[0].uv.x, 0.25f);
    EXPECT_FLOAT_EQ(item.vertices()[1].uv.x, 1.0f);
    EXPECT_FLOAT_EQ(item.vertices()[0].uv.y, 1.0f);
    EXPECT_FLOAT_EQ(item.vertices()[2].uv.y, 0.0f);
    EXPECT_FLOAT_EQ(item.vertices()[6].uv.x, 0.0f);
    EXPECT_FLOAT_EQ(item.vertices()[7].uv.x, 0.25f);

    raw.SetUvRect({3.0f, 0, 1, 1});  // whole pictures further on look the same: one tile
    // Only the fractional part of the offset counts, so 3.0 starts at u 0 and needs no split.
    EXPECT_EQ(ItemsOf("Canvas/Backdrop")[0]->vertices().size(), 6u);
    EXPECT_FLOAT_EQ(ItemsOf("Canvas/Backdrop")[0]->vertices()[0].uv.x, 0.0f);
}

// A sliced picture keeps its corners' size: nine pieces, the corners `sliceBorder` deep showing the
// picture's outer `sliceUv`; a rectangle smaller than two borders gets half-size corners and no
// middle.
TEST_F(UiDrawTest, ASlicedImageKeepsItsCornersWhateverItsSize) {
    SlicedPanel("Panel", 100, 200, 300, 150);
    const DrawItem& item = *ItemsOf("Canvas/Panel")[0];
    ASSERT_EQ(item.vertices().size(), 9u * 6u);
    const float top = 1920 - 350;  // screen pixels, y down
    // Each piece overlaps its right and lower neighbours by a unit, so no hairline shows between.
    ExpectNear(PixelBounds(item, 0, 6), {100, top, 33, 33});                 // top-left corner
    // Pieces go row by row from the top left, six vertices each, so piece 4 is the middle. It is
    // 300 - 2 * 32 = 236 wide and 150 - 2 * 32 = 86 high, plus the unit of overlap each way.
    ExpectNear(PixelBounds(item, 4 * 6, 6), {132, top + 32, 237, 87});       // the middle
    ExpectNear(PixelBounds(item, 8 * 6, 6), {368, top + 118, 32, 32});       // bottom-right corner
    ExpectNear(PixelBounds(item), {100, top, 300, 150});
    EXPECT_FLOAT_EQ(item.vertices()[0].uv.x, 0.0f);
    EXPECT_FLOAT_EQ(item.vertices()[1].uv.x, 0.25f);
    // The middle shows what the borders leave of the picture, from 0.25 to 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(item.vertices()[4 * 6].uv.x, 0.25f);
    EXPECT_FLOAT_EQ(item.vertices()[4 * 6 + 1].uv.x, 0.75f);
    // v is 1 at the picture's bottom. Vertex 2 lies on the lower edge of a piece here, but on the
    // upper edge of a raw image's tile.
    EXPECT_FLOAT_EQ(item.vertices()[8 * 6 + 2].uv.y, 1.0f);

    SlicedPanel("Chip", 0, 0, 40, 40);
    const DrawItem& chip = *ItemsOf("Canvas/Chip")[0];
    // Two borders need 64 units and there are 40, so each corner gets 20. Without a middle four
    // pieces remain, the first 21 wide and high with its overlap.
    ASSERT_EQ(chip.vertices().size(), 4u * 6u);
    ExpectNear(PixelBounds(chip, 0, 6), {0, 1880, 21, 21});
}

TEST_F(UiDrawTest, MasksCutGraphicsAndDropTextOutsideThem) {
    GameObject& viewport = ui.Box("Viewport", nullptr, 100, 100, 200, 200).gameObject();
    viewport.AddComponent<RectMask>();
    // Box positions count from the parent's lower left corner, so the row covers x 50 to 450 and y
    // 250 to 350 on the canvas. Cut to the mask's 100 to 300 both ways, 200 x 50 remains.
    ui.Box("Row", &viewport, -50, 150, 400, 100).gameObject().AddComponent<Image>();
    ui.Box("Gone", &viewport, 500, 0, 50, 50).gameObject().AddComponent<Image>();
    Text& inside = ui.Box("Inside", &viewport, 0, 0, 200, 50).gameObject().AddComponent<Text>();
    inside.SetText("seen");
    // Lies at canvas y 0 to 50, wholly below the mask, which starts at 100.
    Text& outside = ui.Box("Outside", &viewport, 0, -100, 200, 50).gameObject().AddComponent<Text>();
    outside.SetText("not seen");

    ASSERT_EQ(ItemsOf("Canvas/Viewport/Row").size(), 1u);
    ExpectNear(PixelBounds(*ItemsOf("Canvas/Viewport/Row")[0]), {100, 1920 - 300, 200, 50});
    EXPECT_TRUE(ItemsOf("Canvas/Viewport/Gone").empty());
    EXPECT_EQ(ItemsOf("Canvas/Viewport/Inside").size(), 1u);
    EXPECT_TRUE(ItemsOf("Canvas/Viewport/Outside").empty());
}

TEST_F(UiDrawTest, TextLinesArePlacedByAlignmentAndCarryTheirColours) {
    Text& text = ui.Box("Title", nullptr, 100, 100, 400, 200).gameObject().AddComponent<Text>();
    text.SetFontSize(50);
    text.SetText("<color=yellow>COMPLETED!</color>");
    const Camera* none = Camera::Main(ui.world);
    // The mapping below uses the default view, which fits just while the world has no camera.
    ASSERT_EQ(none, nullptr);
    const PixelMapping mapping(CameraView{}, 1080, 1920);

    std::vector<const DrawItem*> items = ItemsOf("Canvas/Title");
    ASSERT_EQ(items.size(), 1u);
    const TextRun& run = items[0]->text;
    EXPECT_EQ(run.text, "COMPLETED!");
    EXPECT_TRUE(run.spans.empty());  // one colour: a plain run
    EXPECT_EQ(run.color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(run.align, TextAlign::Center);
    // A text run is placed by one point, here the middle of the box: 100 + 400 / 2 = 300 and 100 +
    // 200 / 2 = 200.
    const Vec2 at = mapping.ToPixels(run.position);
    EXPECT_NEAR(at.x, 300, 0.05f);
    EXPECT_NEAR(at.y, 1920 - 200, 0.05f);
    // The run's size is in world units; times the pixels per unit it is the font size again.
    EXPECT_NEAR(run.size * mapping.pixelsPerUnit(), 50, 0.01f);

    text.SetAlignment(Alignment::UpperLeft);
    text.SetText("Gold <color=red>120</color>\nsecond");
    // Asked for again, since the rebuild replaces the earlier items. Each line of text is an item
    // of its own.
    items = ItemsOf("Canvas/Title");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->text.text, "Gold 120");
    ASSERT_EQ(items[0]->text.spans.size(), 2u);
    EXPECT_EQ(items[0]->text.spans[1], (TextSpan{"120", {1, 0, 0, 1}}));
    EXPECT_EQ(items[0]->text.align, TextAlign::Left);
    const Vec2 first = mapping.ToPixels(items[0]->text.position);
    const Vec2 second = mapping.ToPixels(items[1]->text.position);
    EXPECT_NEAR(first.x, 100, 0.05f);
    EXPECT_NEAR(first.y, 1920 - 300 + 30, 0.05f);  // half a 60-unit line below the top
    EXPECT_NEAR(second.y - first.y, 60, 0.05f);

    text.SetText("<color=yellow></color>");  // an empty rich text draws nothing
    EXPECT_TRUE(ItemsOf("Canvas/Title").empty());
}

TEST_F(UiDrawTest, HiddenThingsDrawNothing) {
    GameObject& shown = ui.Box("Shown", nullptr, 0, 0, 10, 10).gameObject();
    shown.AddComponent<Image>();
    GameObject& layer = ui.Place("Layer", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}).gameObject();
    auto& nested = layer.AddComponent<Canvas>();
    ui.Box("InLayer", &layer, 0, 0, 10, 10).gameObject().AddComponent<Image>();
    Image& disabled = ui.Box("Disabled", nullptr, 0, 0, 10, 10).gameObject().AddComponent<Image>();
    disabled.SetEnabled(false);
    GameObject& inactive = ui.Box("Inactive", nullptr, 0, 0, 10, 10).gameObject();
    inactive.AddComponent<Image>();
    inactive.SetActive(false);
    EXPECT_EQ(Draw().size(), 2u);  // Shown and InLayer
    nested.SetEnabled(false);
    EXPECT_EQ(Draw().size(), 1u);
    // Switched back on, so that the empty list below can come from the root alone.
    nested.SetEnabled(true);
    ui.canvas.SetEnabled(false);  // a disabled root hides its nested canvases too
    EXPECT_TRUE(Draw().empty());
}

}  // namespace
}  // namespace engine
