/*
 * Checks the pieces that draw with plain sprites: flip-book animations, a sprite stretched between
 * two points, numbers laid out from glyph sprites, and the atlas those glyphs come from. The
 * flip-books and lines change on engine steps, so their tests set fields first and step before
 * looking. The number mesh does its layout inside Parse and can be checked at once. The atlas
 * tests need no engine: one feeds broken JSON, the other reads the shipped file from the source
 * tree.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/feedback/LineSprite.h"
#include "game/feedback/SpriteAtlas.h"
#include "game/feedback/SpriteUpdateAnimation.h"
#include "game/feedback/TextMesh.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

class SpriteDisplayTest : public ::testing::Test {
protected:
    // A self-ticking flip-book over five frames "f0" … "f4"; the sprite shows the current one.
    SpriteUpdateAnimation& MakeAnimation(int framerate, bool loop) {
        engine::GameObject& object = engine::GameObject::Create("Flip");
        // The animation draws through a sprite renderer on its own object and stops playing if
        // there is none.
        object.AddComponent<engine::SpriteRenderer>();
        auto& animation = object.AddComponent<SpriteUpdateAnimation>();
        animation.frames = {"f0", "f1", "f2", "f3", "f4"};
        animation.framerate = framerate;
        animation.loop = loop;
        return animation;
    }
    static std::string Shown(const SpriteAnimation& animation) {
        return animation.gameObject().GetComponent<engine::SpriteRenderer>()->picture();
    }

    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _headless;
};

TEST_F(SpriteDisplayTest, ANonLoopingFlipBookStopsOnItsLastFrameOnceAndRewindsOnPlay) {
    struct Case {
        int framerate;
        int lastFrame;
        int rewoundFrame;
    };
    // The sign of the rate gives the direction: 10 runs from frame 0 to 4, -10 from 4 to 0, and
    // Play goes back to the matching start. Five frames take 0.5 s, so 1.0 s leaves time for a
    // wrong second completion to show.
    for (const Case& c : {Case{10, 4, 0}, Case{-10, 0, 4}}) {
        SpriteUpdateAnimation& animation = MakeAnimation(c.framerate, false);
        if (c.framerate < 0) {
            // Backward play ends at frame 0, so it is put on the last frame to have the whole
            // strip to run through.
            animation.frameIndex = 4;
        }
        int completions = 0;
        animation.OnComplete([&] { ++completions; });
        _headless.StepSeconds(1.0);
        EXPECT_EQ(animation.frameIndex, c.lastFrame) << c.framerate;
        EXPECT_EQ(Shown(animation), "f" + std::to_string(c.lastFrame)) << c.framerate;
        EXPECT_FALSE(animation.isPlaying()) << c.framerate;
        EXPECT_EQ(completions, 1) << c.framerate;

        animation.Play();
        // Play rewinds at once, without waiting for a step.
        EXPECT_EQ(animation.frameIndex, c.rewoundFrame) << c.framerate;
        EXPECT_TRUE(animation.isPlaying()) << c.framerate;
        // The length keeps the sign of the rate: 5 / -10 = -0.5.
        EXPECT_FLOAT_EQ(animation.GetAnimLength(), 5.0f / static_cast<float>(c.framerate));
        engine::GameObject::Destroy(animation.gameObject());
        _headless.Step();
    }
}

TEST_F(SpriteDisplayTest, ALoopingFlipBookWrapsAndAFrozenOneHolds) {
    SpriteUpdateAnimation& looping = MakeAnimation(10, true);
    // A rate of zero holds the current frame, but its picture is still put on the sprite, as the
    // check for "f2" shows.
    SpriteUpdateAnimation& frozen = MakeAnimation(0, true);
    frozen.frameIndex = 2;
    _headless.StepSeconds(0.75);  // past the fifth frame
    EXPECT_TRUE(looping.isPlaying());
    // 0.75 s at 10 frames a second is about seven frames, more than the strip holds, so the index
    // must have wrapped. Only its range is checked, not the exact frame.
    EXPECT_LT(looping.frameIndex, 5);
    EXPECT_GE(looping.frameIndex, 0);
    EXPECT_EQ(frozen.frameIndex, 2);
    EXPECT_EQ(Shown(frozen), "f2");
}

TEST_F(SpriteDisplayTest, AFlipBookWithoutASpriteOrFramesDisablesItself) {
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    auto& noSprite = bare.AddComponent<SpriteAnimation>();
    // Given a frame so that the missing renderer is the only thing wrong here. The second
    // animation has a renderer but no frames.
    noSprite.frames = {"f0"};
    SpriteUpdateAnimation& noFrames = MakeAnimation(10, true);
    noFrames.frames.clear();
    _headless.Step(2);
    EXPECT_FALSE(noSprite.isPlaying());
    EXPECT_FALSE(noFrames.isPlaying());
}

TEST_F(SpriteDisplayTest, ALineSpriteSpansItsTwoPoints) {
    struct Case {
        engine::Vec3 p0, p1;
        float scaleX, rotation;
        engine::Vec3 mid;
    };
    // The scale is the distance divided by the sprite's width of 2, the rotation is the direction
    // in degrees. From (1, 1) to (1, 3) that is 2 / 2 = 1, pointing up at 90, with the midpoint at
    // (1, 2).
    const Case cases[] = {
        {{0, 0, 0}, {4, 0, 0}, 2.0f, 0.0f, {2, 0, 0}},  // a 2-unit sprite over 4 units
        {{1, 1, 0}, {1, 3, 0}, 1.0f, 90.0f, {1, 2, 0}},
        {{2, 2, 0}, {2, 2, 0}, 0.0f, 0.0f, {2, 2, 0}},  // both points equal: zero width
    };
    for (const Case& c : cases) {
        engine::GameObject& object = engine::GameObject::Create("Line");
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.SetPicture("Assets.Project.Line.png");
        sprite.SetSize({2.0f, 0.1f});
        auto& line = object.AddComponent<LineSprite>();
        line.SetPosition(0, c.p0);
        line.SetPosition(1, c.p1);
        line.SetPosition(2, {99, 99, 99});  // ignored
        // Setting a point only stores it for this purpose: the transform is read after a step has
        // passed.
        _headless.Step();
        EXPECT_NEAR(object.transform().localScale().x, c.scaleX, 1e-4);
        EXPECT_NEAR(object.transform().localRotation(), c.rotation, 1e-3);
        EXPECT_EQ(object.transform().position(), c.mid);
        EXPECT_EQ(line.Renderer(), &sprite);
    }
}

TEST_F(SpriteDisplayTest, ALineWithoutAPictureOnlyMovesToTheMidpoint) {
    engine::GameObject& object = engine::GameObject::Create("Line");
    object.AddComponent<engine::SpriteRenderer>();
    auto& line = object.AddComponent<LineSprite>();
    // Point 0 is left at the origin, so the midpoint is (1, 2). With no picture there is no width
    // to divide by, and the scale stays at 1.
    line.SetPosition(1, {2, 4, 0});
    _headless.Step();
    EXPECT_EQ(object.transform().position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(object.transform().localScale(), (engine::Vec3{1, 1, 1}));
}

class TextMeshTest : public SpriteDisplayTest {
protected:
    void SetUp() override {
        std::string error;
        // Every glyph 50 px wide: 0.5 units, 0.2 after the padding of 0.3.
        nlohmann::json sprites = nlohmann::json::object();
        // Only these characters exist in the test atlas, so any other one, such as "?", counts as
        // unknown.
        for (char c : std::string("0123456789.-K")) {
            sprites[std::string("tovrel_") + c] = {{"picture", std::string("glyph_") + c}, {"size", {50, 80}}};
        }
        _atlas = SpriteAtlas::Parse({{"sprites", sprites}}, error);
        ASSERT_NE(_atlas, nullptr) << error;

        engine::GameObject& root = engine::GameObject::Create("Number");
        engine::GameObject& glyphs = engine::GameObject::Create("Glyphs", &root);
        engine::GameObject& target = engine::GameObject::Create("Target", &root);
        target.SetActive(false);
        _target = &target.AddComponent<engine::SpriteRenderer>();
        _mesh = &root.AddComponent<TextMesh>();
        _mesh->atlas = _atlas;
        _mesh->target = _target;
        // Centring moves this node, so the glyphs shift together, while the scale goes on the
        // root.
        _mesh->parent = &glyphs.transform();
    }
    std::vector<std::string> Visible() const {
        std::vector<std::string> shown;
        for (const TextMeshData& entry : _mesh->entries()) {
            // Surplus glyphs are kept with their renderer disabled, so the enabled ones make up
            // the text on show.
            if (entry.renderer->enabled()) {
                shown.push_back(entry.renderer->picture());
            }
        }
        return shown;
    }

    std::shared_ptr<const SpriteAtlas> _atlas;
    engine::SpriteRenderer* _target = nullptr;
    TextMesh* _mesh = nullptr;
};

TEST_F(TextMeshTest, TheScaleFollowsTheLengthWithADecimalPointCountedOut) {
    struct Case {
        std::string text;
        float scale;
    };
    // The scale depends on the character count less the decimal point: "-1.2" counts as 3 like
    // "-12" and gets 0.3, "-45.6" as 4 gets 0.23, and from 5 on, up to nine digits here, it stays
    // at 0.2.
    for (const Case& c : {Case{"7", 0.5f}, Case{"-12", 0.3f}, Case{"-1.2", 0.3f}, Case{"-45.6", 0.23f}, Case{"-45.6K", 0.2f},
                          Case{"123456789", 0.2f}}) {
        _mesh->Parse(c.text);
        EXPECT_FLOAT_EQ(_mesh->transform().localScale().x, c.scale) << c.text;
        // Unlike the scale, this is the full length with the point included: 4 for "-1.2".
        EXPECT_EQ(_mesh->fontSize, static_cast<int>(c.text.size())) << c.text;
    }
}

TEST_F(TextMeshTest, CharactersAreLaidOutAndCentredAndSurplusOnesHidden) {
    _mesh->Parse("-123");
    ASSERT_EQ(_mesh->entries().size(), 4u);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"glyph_-", "glyph_1", "glyph_2", "glyph_3"}));
    // Each glyph advances by 0.2, so the fourth starts at 0.6, and the parent moves back by half
    // of that, to -0.3.
    EXPECT_NEAR(_mesh->entries()[3].renderer->transform().localPosition().x, 0.6f, 1e-5);
    EXPECT_NEAR(_mesh->parent->localPosition().x, -0.3f, 1e-5);
    EXPECT_NEAR(_mesh->entries()[0].wide, 0.2f, 1e-5);

    _mesh->Parse("45");
    EXPECT_EQ(_mesh->entries().size(), 4u);  // the clones are kept
    EXPECT_EQ(Visible(), (std::vector<std::string>{"glyph_4", "glyph_5"}));
    // Centred on the two visible glyphs only: the last starts at 0.2, half of which is 0.1.
    // Counting the hidden ones would leave the old -0.3.
    EXPECT_NEAR(_mesh->parent->localPosition().x, -0.1f, 1e-5);
}

TEST_F(TextMeshTest, ClonesInheritTheSortingOrderGivenBeforeThem) {
    // Called before the first Parse, so the order must be carried over to the glyph renderers made
    // later.
    _mesh->SetSortingOrder(75);
    _mesh->Parse("12");
    for (const TextMeshData& entry : _mesh->entries()) {
        EXPECT_EQ(entry.renderer->sortingOrder(), 75);
    }
}

TEST_F(TextMeshTest, AnEmptyStringHidesEverythingAndAnUnknownCharacterIsLogged) {
    _mesh->Parse("12");
    _mesh->Parse("");
    EXPECT_TRUE(Visible().empty());
    _mesh->Parse("1?");
    // The error names the sprite that was looked up, which is the prefix plus the character.
    EXPECT_TRUE(_log.Has(engine::log::Level::Error, "tovrel_?"));
}

TEST(SpriteAtlasTest, ABrokenAtlasNamesTheField) {
    std::string error;
    EXPECT_EQ(SpriteAtlas::Parse(nlohmann::json::parse(R"({"sprites": {"tovrel_1": {"picture": "p"}}})"), error),
              nullptr);
    // The size is left out above, and the message must give the full dotted path to it, so that
    // the entry can be found in a large atlas.
    EXPECT_NE(error.find("sprites.tovrel_1.size"), std::string::npos) << error;
}

TEST(SpriteAtlasTest, TheShippedAtlasHoldsEveryCharacterOfAHitNumber) {
    // The folder comes from a build-time macro, so this test does not depend on the directory it
    // is started from.
    const std::filesystem::path folder = std::filesystem::path(FLANKFIST_SOURCE) / "assets/Project/Atlas";
    std::ifstream file(folder / "tovrel.json");
    ASSERT_TRUE(file) << "run tools/glyphgen/glyphgen.py";
    std::string error;
    const auto atlas = SpriteAtlas::Parse(nlohmann::json::parse(file), error);
    ASSERT_NE(atlas, nullptr) << error;
    for (char c : std::string("0123456789.-KMB")) {
        const AtlasSprite* sprite = atlas->GetSprite(std::string(TextMesh::SPRITE_PREFIX) + c);
        ASSERT_NE(sprite, nullptr) << c;
        EXPECT_GT(sprite->sizePx.x, 0.0f) << c;
        const std::string prefix = "Assets.Project.Atlas.";
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. It is an assertion because the substr below would throw on a name shorter
        // than the prefix.
        ASSERT_EQ(sprite->picture.rfind(prefix, 0), 0u) << sprite->picture;
        // Cutting the prefix off the dotted asset key leaves the picture's file name within the
        // atlas folder.
        EXPECT_TRUE(std::filesystem::exists(folder / sprite->picture.substr(prefix.size()))) << sprite->picture;
    }
}

}  // namespace
}  // namespace flankfist
