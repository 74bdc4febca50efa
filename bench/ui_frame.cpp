// The UI's share of a frame: laying out and drawing a screen with a scrolling list of rows
// (picture, two captions, a button each), and one raycast through it, as a tap costs.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BuildDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"

namespace {

using namespace engine;

// Returns the RectTransform rather than the object, so callers can go on setting the layout and
// reach the object through gameObject().
RectTransform& Child(const std::string& name, GameObject& parent, Vec2 size) {
    auto& rt = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rt.SetSizeDelta(size);
    return rt;
}

// A main-screen-like list of `rows` entries under a root canvas.
void BuildScreen(int rows) {
    GameObject& canvas = GameObject::Create("MainCanvas");
    canvas.AddComponent<Canvas>();
    RectTransform& viewport = Child("List", canvas, {1000, 1400});
    viewport.gameObject().AddComponent<Image>();
    viewport.gameObject().AddComponent<RectMask>();
    RectTransform& content = Child("Content", viewport.gameObject(), {0, 0});
    // The anchors span the parent's full width along its top edge, which is why a size of {0, 0}
    // will do: the width follows the viewport and the height comes from the fitter below.
    content.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, the list grows downwards as rows are added.
    content.SetPivot({0.5f, 1});
    content.gameObject().AddComponent<VerticalLayoutGroup>().SetSpacing(10);
    content.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    // Each row adds four objects (itself, two captions, the button), so 100 rows make 400 beside
    // the canvas, viewport and content. Rows 220 high with gaps of 10 take 2290 units for 10 rows,
    // so even the small case overflows the 1400-high viewport.
    for (int i = 0; i < rows; ++i) {
        GameObject& row = Child("Row" + std::to_string(i), content.gameObject(), {960, 220}).gameObject();
        row.AddComponent<Image>().SetPicture("Assets.Project.Ui.Row.png");
        Child("Number", row, {120, 120}).gameObject().AddComponent<Text>().SetText(std::to_string(i + 1));
        Child("Pass", row, {300, 60}).gameObject().AddComponent<Text>().SetText("<color=yellow>3</color>/5");
        GameObject& button = Child("Start", row, {200, 90}).gameObject();
        button.AddComponent<Image>();
        button.AddComponent<Button>();
    }
}

void BM_UiDrawList(benchmark::State& state) {
    // Made before the screen: BuildScreen is handed no world, yet the loop reads the screen
    // through this one.
    World world;
    BuildScreen(static_cast<int>(state.range(0)));
    DrawList list;
    for (auto _ : state) {
        BuildDrawList(world, list);
        benchmark::DoNotOptimize(list.size());
    }
    // Uses the size of the last list for all iterations, which holds because the screen does not
    // change between them. The rate reads as draw list entries per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}
BENCHMARK(BM_UiDrawList)->Arg(10)->Arg(100);

void BM_UiRaycast(benchmark::State& state) {
    World world;
    BuildScreen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The result goes to DoNotOptimize so the compiler cannot drop the raycast as unused.
        benchmark::DoNotOptimize(RaycastTopmost(world, {540, 960}));
    }
}
BENCHMARK(BM_UiRaycast)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
