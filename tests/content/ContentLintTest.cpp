/*
 * Runs the lint over the shipped templates and then tests the lint itself on fixtures. The shared
 * test class registers the engine's components and reads the shipped tables before each test;
 * every test then loads a ShippedTemplate by its dotted key and expects an empty list of findings,
 * printing the list when it isn't. A walk over the Prefabs folder also covers templates that no
 * table asks for. The fixture tests work from their own tables and a deliberately broken foe, and
 * so show that the rules do report what they should.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/runtime/EngineComponents.h"
#include "tests/content/ContentLint.h"
#include "tests/content/ContentRequirements.h"
#include "tests/content/ShippedTemplate.h"

namespace content {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::filesystem::path FIXTURES = std::filesystem::path(FLANKFIST_SOURCE) / "tests" / "content" / "fixtures";
const std::string HERO_PREFIX = "Assets.Project.Prefabs.Actor.Hero.";
const std::string FOE_PREFIX = "Assets.Project.Prefabs.Actor.Enemy.";

// Each finding starts on a new indented line, so the result can directly follow a "name:" prefix
// in a failure message.
std::string Lines(const std::vector<std::string>& findings) {
    std::string text;
    for (const std::string& line : findings) {
        text += "\n  " + line;
    }
    return text;
}

class ContentLintTest : public ::testing::Test {
protected:
    ContentLintTest() { engine::RegisterEngineComponents(registry); }

    // The tables are read here rather than in the constructor because ASSERT macros return from
    // the function, which a constructor doesn't allow. If the assertion fails, GoogleTest skips
    // the test's body.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(ReadRequirements(TABLES, needs, error)) << error;
    }

    engine::ComponentRegistry registry;
    engine::World world;
    Requirements needs;
};

TEST_F(ContentLintTest, BothHeroTemplatesPlayTheWholeComboAndCarryTheirHealthBar) {
    // With no attacks to ask for, LintHero would pass without having looked at any, so the count
    // is checked first.
    ASSERT_GT(needs.hero.atkCount, 0);
    for (const std::string name : {"Player", "playerSword"}) {
        SCOPED_TRACE(name);
        const ShippedTemplate hero(registry, ASSETS, HERO_PREFIX + name + ".prefab");
        const std::vector<std::string> findings = LintHero(hero, needs.hero);
        EXPECT_THAT(findings, IsEmpty()) << name << ":" << Lines(findings);
    }
}

TEST_F(ContentLintTest, EveryFoeTheGroupsSpawnHasATemplateWithAllItsAnimations) {
    // An empty list would let the loop below pass without a single check.
    ASSERT_FALSE(needs.foes.empty());
    for (const FoeNeeds& foe : needs.foes) {
        // Templates are named by character, not by foe ID: a foe of character 5 is looked up as
        // "Enemy_5.prefab", whatever its own ID.
        const std::string key = FOE_PREFIX + "Enemy_" + std::to_string(foe.character) + ".prefab";
        SCOPED_TRACE(key);
        const ShippedTemplate shipped(registry, ASSETS, key);
        const std::vector<std::string> findings = LintFoe(shipped, foe);
        EXPECT_THAT(findings, IsEmpty()) << "foe " << foe.foeId << " (" << foe.name << "), " << key << ":"
                                         << Lines(findings);
    }
}

TEST_F(ContentLintTest, HitEffectsPlayBothImpactsAndVanishAtTheirEnd) {
    for (const std::string name : {"attackl_effect1", "attackl_effect2"}) {
        const ShippedTemplate effect(registry, ASSETS, "Assets.Project.Prefabs.Effect." + name + ".prefab");
        const std::vector<std::string> findings = LintEffect(effect);
        EXPECT_THAT(findings, IsEmpty()) << name << ":" << Lines(findings);
    }
}

TEST_F(ContentLintTest, HitTextTemplateHasTheLabelItsComponentNames) {
    const ShippedTemplate hitText(registry, ASSETS, "Assets.Project.Prefabs.HitTextEffect.HitTextEffect.prefab");
    const std::vector<std::string> findings = LintHitText(hitText);
    EXPECT_THAT(findings, IsEmpty()) << Lines(findings);
}

// Every file under Prefabs, shipped or stray: it parses, instantiates under its file's name, and
// names no component type beyond the engine's and the game's own (a misspelt type shows here).
TEST_F(ContentLintTest, EveryShippedTemplateParsesUnderItsOwnNameWithKnownTypes) {
    const std::filesystem::path prefabs = ASSETS / "Project" / "Prefabs";
    int seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefabs)) {
        if (entry.path().extension() != ".prefab") {
            continue;
        }
        ++seen;
        std::string key = "Assets";
        // Turns the path below ASSETS into a dotted key:
        // Project/Prefabs/Actor/Enemy/Enemy_5.prefab becomes
        // "Assets.Project.Prefabs.Actor.Enemy.Enemy_5.prefab". The extension stays part of the
        // key.
        for (const auto& part : std::filesystem::relative(entry.path(), ASSETS)) {
            key += "." + part.string();
        }
        SCOPED_TRACE(key);
        const ShippedTemplate shipped(registry, ASSETS, key);
        // Has to stop the test on failure, since the next line uses the root.
        ASSERT_TRUE(shipped.ok()) << shipped.problem();
        EXPECT_EQ(shipped.root()->name(), entry.path().stem().string());
        // The types listed are those the engine's registry doesn't know; the game's own components
        // are among them and are accepted by name.
        for (const std::string& type : shipped.UnknownTypes(registry)) {
            EXPECT_TRUE(GAME_COMPONENT_TYPES.count(type) == 1) << "unknown component type \"" << type << "\"";
        }
    }
    // The least number of files to expect: two heroes, one template per foe character, two hit
    // effects and the hit text. Ten characters would need 15. Strays may raise the count, and a
    // walk that finds too little fails.
    EXPECT_GE(seen, 2 + static_cast<int>(needs.foes.size()) + 3);
}

// The lint's own rules, on tables made to exercise them.
TEST(ContentRequirementsTest, NamesComeFromTheTablesAsTheFoesFormThem) {
    Requirements needs;
    std::string error;
    ASSERT_TRUE(ReadRequirements(FIXTURES / "tables", needs, error)) << error;
    EXPECT_EQ(needs.hero.atkCount, 3);  // the second weapon row
    EXPECT_FLOAT_EQ(needs.hero.atkDelay, 0.25f);

    // Foe 4 repeats character 5 and foe 99 falls back to the first row: neither adds a template.
    ASSERT_EQ(needs.foes.size(), 3u);
    // The entries come in ascending order of foe ID, because the spawned IDs are gathered in a
    // std::set, so these indices don't depend on the order of the groups.
    const FoeNeeds& runner = needs.foes[0];
    EXPECT_EQ(runner.character, 3);
    // Character 3 has the single "dead", and the foe is fast enough for "run". ElementsAre also
    // fixes the order, with the attack last.
    EXPECT_THAT(runner.animations, ElementsAre("hold", "run", "hurt", "stun", "hitback", "hitfly1", "hitfly2", "dead", "atk1"));
    const FoeNeeds& chain = needs.foes[1];
    EXPECT_EQ(chain.character, 5);
    EXPECT_EQ(chain.attack, "chain_atk1");
    // Character 5 alternates two deaths, and its category adds "yun" just before the attack.
    EXPECT_THAT(chain.animations, ElementsAre("hold", "walk", "hurt", "stun", "hitback", "hitfly1", "hitfly2", "dead1",
                                              "dead2", "yun", "chain_atk1"));
    EXPECT_THAT(chain.dressing, ElementsAre(std::pair<std::string, std::string>("weapon", "flail"),
                                            std::pair<std::string, std::string>("head", "mask")));
    EXPECT_EQ(needs.foes[2].attack, "big_swing");  // the table's own name beats the skeleton type
}

TEST_F(ContentLintTest, BrokenFoeTemplateIsReportedPartByPart) {
    Requirements fixture;
    std::string error;
    ASSERT_TRUE(ReadRequirements(FIXTURES / "tables", fixture, error)) << error;
    // The key has the same form as for a shipped foe; only the root folder differs. Entry 1 of the
    // fixture needs is character 5, the one this template is made for.
    const ShippedTemplate broken(registry, FIXTURES / "broken", FOE_PREFIX + "Enemy_5.prefab");
    // The template must load, or LintFoe would report the loading problem alone and never reach
    // the parts.
    ASSERT_TRUE(broken.ok()) << broken.problem();
    const std::vector<std::string> findings = LintFoe(broken, fixture.foes[1]);
    EXPECT_THAT(findings, Contains("animation \"yun\" is missing"));
    EXPECT_THAT(findings, Contains(AllOf(HasSubstr("\"chain_atk1\""), HasSubstr("in that order"),
                                         HasSubstr("got atk.move.start, event.atk.trigger, atk.move.stop"))));
    // The same animation earns a second finding: the order of its events and the time of its
    // trigger are judged separately.
    EXPECT_THAT(findings, Contains(AllOf(HasSubstr("\"chain_atk1\""), HasSubstr("before the table's wind-up"))));
    EXPECT_THAT(findings, Contains(AllOf(HasSubstr("\"hitback\""), HasSubstr("got hitback.move.stop"))));
    EXPECT_THAT(findings, Contains("slot \"weapon\" has no attachment \"flail\" (the skeleton table dresses it so)"));
    EXPECT_THAT(findings, Contains("slot \"head\" (dressed by the skeleton table) is missing"));
    // The wrong property and the object without a renderer are separate findings, although both
    // concern HpSprit.
    EXPECT_THAT(findings, Contains("\"EnemyCommon\" property \"HpSprit\" should name \"HpParent/HpSprit\""));
    EXPECT_THAT(findings, Contains("object \"HpParent/HpSprit\" has no SpriteRenderer"));
    EXPECT_THAT(findings, Contains("object \"HpParent/hpTxt\" is missing"));
    // One for each expectation above, so an unexpected tenth finding fails the test too.
    EXPECT_EQ(findings.size(), 9u) << Lines(findings);
}

}  // namespace
}  // namespace content
