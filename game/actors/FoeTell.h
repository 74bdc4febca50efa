#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Math.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/actors/FoeSpots.h"

namespace engine {
class SkeletonRenderer;
class TextRenderer;
}  // namespace engine

namespace flankfist {

class EnemyBase;
class FoeTellBoard;

// What a player reads off one foe, drawn only (no position the rules use moves):
// - for its whole wind-up (EnemyBase::IsWindingUp) a flashing outline and a "!" over its head,
//   both above the hit sparks;
// - where foes stand on one spot, a small stagger of the drawing and a raised health label for
//   each foe after the first, so a crowd can be counted and every label read.
// The world never visits it per frame: its board refreshes it in LateUpdate, from the frame it
// starts on, whenever something it draws from may have changed (see FoeTellBoard).
class FoeTell final : public engine::Component {
public:
    // Adds the tell to `foe`'s own object (its mark is a child of it), refreshed by `board`.
    static FoeTell& Attach(EnemyBase& foe, FoeTellBoard& board);

    bool showing() const { return _drawn.look != Look::Plain; }
    // The "!" over the foe's head, shown for its whole wind-up.
    const engine::TextRenderer& mark() const { return *_mark; }
    // How many live foes earlier in the registry stand on this foe's spot.
    int stackIndex() const { return _spot.below; }
    // How much higher than its own place the foe's health label is drawn.
    float labelRaise() const;
    // How much higher than its own place the topmost label of this foe's spot is drawn: a figure
    // started above it sits on no label of the crowd.
    float spotLabelRaise() const;
    // A steady rim round the foe outside its wind-ups (a boss against its sky); none by default.
    void SetRim(std::optional<engine::Color> rim) {
        _rim = rim;
        _drawn.valid = false;
        Wake();
    }
    // Draws the foe `scale` times its size about its feet, its label and mark raised to match
    // (a boss); 1 by default.
    void SetDrawScale(float scale) {
        _drawScale = scale;
        _drawn.valid = false;
        Wake();
    }

    // Asks the board for a refresh this frame (or the next, once LateUpdate has passed): the
    // foe's wind-up or data changed, or the tell's own rim or scale, or it has just started.
    void Wake();
    // What the refreshes of one frame share: the spot table's version and the flash's colour.
    struct Moment {
        std::uint64_t spotsVersion = 0;
        bool firstColour = true;
    };
    static Moment Now(std::uint64_t spotsVersion);
    // Lays the tell out again if anything it draws from changed since it last did. Nothing before
    // the tell has started.
    void Refresh(const Moment& now);
    // Whether it must look every frame: while it flashes (the beat, the way the foe faces), and
    // while a rim follows its live body's drawing order.
    bool WatchesEveryFrame() const { return showing() || (_rim.has_value() && _drawn.live); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    enum class Look { Plain, FlashA, FlashB };
    // Everything the tell's drawing depends on, as it was when last laid out: while it holds, the
    // drawing is left as it is. In a wind-up that includes the flash's colour of the moment and the
    // way the foe faces; outside one, the look is plain and the facing does not matter.
    struct Drawn {
        bool valid = false;
        bool live = false;
        int spotBelow = 0;
        int spotSize = 0;
        const void* data = nullptr;
        int bodyOrder = 0;
        Look look = Look::Plain;
        bool mirrored = false;
        bool operator==(const Drawn&) const = default;
    };

    // Nothing the drawing depends on can have changed since it was laid out: the foe's wind-up
    // count, data, life and drawing order and the spot table's version are as seen then, and in a
    // wind-up the flash's colour and the facing too. Asks the foe nothing else.
    bool StandsAsDrawn(const Moment& now) const;
    static Look FlashLook(const Moment& now) { return now.firstColour ? Look::FlashA : Look::FlashB; }
    // The mark is a child of the mirrored foe: its x is given in the foe's own turned frame.
    bool Mirrored() const { return transform().localScale().x < 0; }
    // Draws the tell as _drawn says.
    void LayOut();
    // Gives the outline and the mark of a tell laid out in the other flash's colour _drawn's.
    void Recolour();

    EnemyBase* _foe = nullptr;
    engine::SkeletonRenderer* _body = nullptr;
    engine::TextRenderer* _mark = nullptr;
    float _labelY = 0;  // the health label's own height above the feet
    std::optional<engine::Color> _rim;
    float _drawScale = 1.0f;
    FoeSpots::Spot _spot;              // this foe's spot in the table of _spotsVersion
    std::uint64_t _spotsVersion = 0;  // 0: asked of no table yet
    std::uint32_t _windUpsSeen = 0;   // the foe's windUpChanges when last laid out
    Drawn _drawn;
    engine::ComponentRef<FoeTellBoard> _board;
    bool _started = false;

    friend class FoeTellBoard;
    bool _listed = false;  // on the board's list for this frame's LateUpdate
};

}  // namespace flankfist
