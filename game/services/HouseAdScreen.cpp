/*
 * Builds the whole ad in code, with no prefab or layout asset. Present makes a canvas, a dimming
 * layer that carries the HouseAdCard, and a panel with the contents for the given kind. It hands
 * the card the widgets it has to drive and the closed callback, then returns; from there the
 * card's own Update and the button listeners run the ad and end it. Place, AddText and AddButton
 * are the shared building steps.
 */
#include "game/services/HouseAdScreen.h"

#include "engine/core/GameObject.h"
#include "engine/trace/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/GameGlobalData.h"
#include "game/services/HouseAdCard.h"

namespace flankfist {
namespace {

// Above every screen of the game.
constexpr int CARD_SORTING_ORDER = 1000;
constexpr float CARD_WIDTH = 900.0f;
constexpr float CARD_HEIGHT = 1200.0f;
constexpr float BAR_WIDTH = 700.0f;
// The chapter pictures are twice as wide as high.
constexpr engine::Vec2 BACKDROP_SIZE{820.0f, 410.0f};

// Both anchors are the same point, so the size given is the object's full size and does not grow
// with its parent.
engine::RectTransform& Place(engine::GameObject& object, engine::Vec2 anchor, engine::Vec2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    return rect;
}

engine::Text& AddText(engine::GameObject& parent, const char* name, engine::Vec2 anchor, float fontSize,
                      std::string text) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    // The text box is 820 wide, and its height follows the font: 36 gives 93.6, 72 gives 187.2.
    Place(object, anchor, {CARD_WIDTH - 80.0f, fontSize * 2.6f});
    auto& label = object.AddComponent<engine::Text>();
    label.SetFontSize(fontSize);
    label.SetText(std::move(text));
    return label;
}

engine::Button& AddButton(engine::GameObject& parent, const char* name, engine::Vec2 anchor, const char* caption) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    Place(object, anchor, {360.0f, 120.0f});
    object.AddComponent<engine::Image>().SetColor({0.93f, 0.62f, 0.16f, 1.0f});
    auto& button = object.AddComponent<engine::Button>();
    AddText(object, "caption", {0.5f, 0.5f}, 56.0f, caption);
    return button;
}

}  // namespace

// The unit name is ignored, as the card looks the same for each unit. A new canvas is made on
// every call, and closed is kept by the card until it ends.
void HouseAdScreen::Present(engine::ads::HouseAdKind kind, const std::string&, std::function<void(bool)> closed) {
    const bool interstitial = kind == engine::ads::HouseAdKind::Interstitial;
    engine::GameObject& canvasObject = engine::GameObject::Create(CANVAS_NAME);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({engine::DEFAULT_REFERENCE_WIDTH, engine::DEFAULT_REFERENCE_HEIGHT});
    canvas.SetSortingOrder(CARD_SORTING_ORDER);

    // The dimmed game behind the card also takes the taps that would reach the screens below.
    engine::GameObject& card = engine::GameObject::Create("HouseAdCard", &canvasObject);
    card.AddComponent<engine::RectTransform>().Stretch();
    card.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.8f});
    engine::GameObject& panel = engine::GameObject::Create("panel", &card);
    Place(panel, {0.5f, 0.5f}, {CARD_WIDTH, CARD_HEIGHT});
    panel.AddComponent<engine::Image>().SetColor({0.12f, 0.16f, 0.26f, 1.0f});

    // The component goes on the canvas's direct child because HouseAdCard::Close destroys its
    // object's parent, which has to be the canvas.
    auto& ad = card.AddComponent<HouseAdCard>();
    ad.kind = kind;
    ad.closed = std::move(closed);
    AddText(panel, "label", {0.5f, 0.93f}, 36.0f, "HOUSE AD");
    if (interstitial) {
        const int chapter = GameGlobalData::UnLockLevelID;
        // Both a missing picture function and an empty key lead to a card without a backdrop; the
        // texts below keep their places either way, since each has its own anchor.
        if (const std::string picture = _chapterPicture ? _chapterPicture(chapter) : std::string(); !picture.empty()) {
            engine::GameObject& backdrop = engine::GameObject::Create("backdrop", &panel);
            Place(backdrop, {0.5f, 0.69f}, BACKDROP_SIZE);
            backdrop.AddComponent<engine::Image>().SetPicture(picture);
        }
        AddText(panel, "headline", {0.5f, 0.45f}, 72.0f, "Chapter " + std::to_string(chapter) + " awaits");
        AddText(panel, "tip", {0.5f, 0.36f}, 40.0f, "Strike the side a foe comes from:");
        AddText(panel, "tip2", {0.5f, 0.31f}, 40.0f, "the nearest one in reach takes the blow.");
        // The countdown and the close button share one spot. The card empties the text in the same
        // step that shows the button, so they do not overlap.
        ad.countdown = &AddText(panel, "countdown", {0.5f, 0.14f}, 48.0f, "");
        ad.closeButton = &AddButton(panel, "btn_close", {0.5f, 0.14f}, "CLOSE");
        // Starts hidden; HouseAdCard::Update takes the inactive state as the sign that the button
        // has yet to be revealed.
        ad.closeButton->gameObject().SetActive(false);
        // An interstitial has no reward to lose, so its one way out reports completed. The
        // captured reference holds because button and card live under the same canvas and are
        // destroyed together.
        ad.closeButton->onClick.AddListener([&ad] { ad.Close(true); });
    } else {
        AddText(panel, "headline", {0.5f, 0.72f}, 72.0f, "Watch to earn");
        AddText(panel, "tip", {0.5f, 0.55f}, 40.0f, "the reward is yours when the bar is full");
        engine::GameObject& bar = engine::GameObject::Create("bar", &panel);
        Place(bar, {0.5f, 0.4f}, {BAR_WIDTH, 48.0f});
        bar.AddComponent<engine::Image>().SetColor({0.3f, 0.3f, 0.35f, 1.0f});
        engine::GameObject& fill = engine::GameObject::Create("fill", &bar);
        auto& fillRect = fill.AddComponent<engine::RectTransform>();
        // Anchor and pivot both lie on the left edge, so widening the fill makes it grow to the
        // right; a centred pivot would spread it both ways.
        fillRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        fillRect.SetPivot({0.0f, 0.5f});
        fillRect.SetSizeDelta({0.0f, 48.0f});
        fill.AddComponent<engine::Image>().SetColor({0.35f, 0.8f, 0.4f, 1.0f});
        // Update uses this pointer without a null check, so it must be set before the card's first
        // frame, as must countdown and closeButton for an interstitial.
        ad.progress = &fillRect;
        ad.barWidth = BAR_WIDTH;
        auto& skip = AddButton(panel, "btn_skip", {0.5f, 0.2f}, "SKIP");
        skip.onClick.AddListener([&ad] { ad.Close(false); });
    }
    engine::trace::Emit("house_ad", [&] {
        engine::trace::Fields f;
        f["kind"] = interstitial ? "interstitial" : "rewarded";
        f["state"] = "shown";
        return f;
    });
}

}  // namespace flankfist
