/*
 * Compares shipped templates with what the game will ask of them and returns one sentence per
 * mismatch. The actor lints first go through ActorSkeleton, which yields the skeleton or the
 * reasons there is none; without a skeleton they stop there, since the later checks depend on it.
 * CheckAnimations then looks up each needed name and hands usable animations to a callback for the
 * rules of that kind of template. Hero and foe lints end with CheckWiring, which compares the
 * component's JSON properties with the instantiated objects. Findings gather in one list passed by
 * reference, so a broken part doesn't hide the others.
 */
#include "tests/content/ContentLint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/anim/SkeletonPose.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace content {
namespace {

using Findings = std::vector<std::string>;

// The order within each list matters, because CheckEvents compares the whole sequence.
const std::vector<std::string> ATTACK_EVENTS = {"atk.move.start", "atk.move.stop", "event.atk.trigger"};
const std::vector<std::string> HITBACK_EVENTS = {"hitback.move.start", "hitback.move.stop"};
const std::vector<std::string> HITFLY_EVENTS = {"hitfly.move.start", "hitfly.move.stop"};
// The hero's blow lands when its wind-up ends, whatever the art; the art's own trigger should
// show the blow at about that moment.
constexpr float HERO_TRIGGER_TOLERANCE = 0.05f;

enum class Part { Object, Sprite, Text };

struct Wire {
    std::string property;  // of the game component
    std::string path;  // from the root
    Part part;
};

const std::vector<Wire> HERO_WIRING = {{"HpParent", "HpParent", Part::Object},
                                       {"HpBg", "HpParent/HpBg", Part::Sprite},
                                       {"HpSprite", "HpParent/HpSprite", Part::Sprite},
                                       {"HpTxt", "HpParent/HpTxt", Part::Text},
                                       {"effectPos", "effectPos", Part::Object}};
// The foe's names differ from the hero's in spelling and case (HpSprit, hpTxt), and both the
// properties and the object paths are compared as exact strings.
const std::vector<Wire> FOE_WIRING = {{"HpParent", "HpParent", Part::Object},
                                      {"HpBg", "HpParent/HpBg", Part::Sprite},
                                      {"HpSprit", "HpParent/HpSprit", Part::Sprite},
                                      {"hpTxt", "HpParent/hpTxt", Part::Text}};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The events of `animation` named in `expected`, each once, firing in that order (events are
// kept in time order, equal times in file order).
void CheckEvents(const engine::AnimationData& animation, const std::vector<std::string>& expected, Findings& out) {
    // Events outside `expected` are skipped, so an animation may carry others. Comparing the whole
    // list then catches a missing, a repeated and a misplaced event alike: start, trigger, stop
    // fails against start, stop, trigger.
    std::vector<std::string> fired;
    for (const engine::EventKey& event : animation.events) {
        if (std::find(expected.begin(), expected.end(), event.name) != expected.end()) {
            fired.push_back(event.name);
        }
    }
    if (fired != expected) {
        std::string got;
        for (const std::string& name : fired) {
            got += (got.empty() ? "" : ", ") + name;
        }
        std::string want;
        for (const std::string& name : expected) {
            want += (want.empty() ? "" : ", ") + name;
        }
        out.push_back("animation " + Quoted(animation.name) + ": events should be " + want + " once each, in that order; got " +
                      (got.empty() ? "none" : got));
    }
}

// Gives the first event of that name, or null. The pointer refers into the animation's own list,
// so it must not outlive the skeleton data.
const engine::EventKey* FindEvent(const engine::AnimationData& animation, const std::string& name) {
    for (const engine::EventKey& event : animation.events) {
        if (event.name == name) {
            return &event;
        }
    }
    return nullptr;
}

// Looks up each name; reports the missing ones; calls `more` for the ones found.
void CheckAnimations(const engine::SkeletonData& skeleton, const std::vector<std::string>& names, Findings& out,
                     const std::function<void(const engine::AnimationData&)>& more) {
    for (const std::string& name : names) {
        const engine::AnimationData* animation = skeleton.FindAnimation(name);
        if (animation == nullptr) {
            out.push_back("animation " + Quoted(name) + " is missing");
        } else if (!(animation->duration > 0.0f)) {
            // The negated comparison also catches a NaN duration, which `<= 0` would let through.
            // Such an animation never reaches `more`, so the callbacks can rely on a positive
            // length.
            out.push_back("animation " + Quoted(name) + " has no length");
        } else if (more) {
            more(*animation);
        }
    }
}

void CheckWiring(const ShippedTemplate& t, const std::string& componentType, const std::vector<Wire>& wiring,
                 Findings& out) {
    // Needs a template with a root. The callers make sure of it by coming here only after
    // ActorSkeleton gave them a skeleton, which is read from that root.
    const nlohmann::json* component = t.RootComponent(componentType);
    if (component == nullptr) {
        out.push_back("the root carries no " + Quoted(componentType));
    }
    for (const Wire& wire : wiring) {
        // A property that is absent reads as JSON null, which equals no path, so it is reported
        // just like a wrong one. When the whole component is missing, that is said once above and
        // the properties are passed over, while the objects are still checked.
        if (component != nullptr && component->value(wire.property, nlohmann::json()) != wire.path) {
            out.push_back(Quoted(componentType) + " property " + Quoted(wire.property) + " should name " +
                          Quoted(wire.path));
        }
        engine::GameObject* object = t.root()->FindChild(wire.path);
        if (object == nullptr) {
            // The renderer is asked for only when the object exists, so an absent object gives one
            // finding, not two. Part::Object needs no more than existence.
            out.push_back("object " + Quoted(wire.path) + " is missing");
        } else if (wire.part == Part::Sprite && object->GetComponent<engine::SpriteRenderer>() == nullptr) {
            out.push_back("object " + Quoted(wire.path) + " has no SpriteRenderer");
        } else if (wire.part == Part::Text && object->GetComponent<engine::TextRenderer>() == nullptr) {
            out.push_back("object " + Quoted(wire.path) + " has no TextRenderer");
        }
    }
}

// The template drawn as an actor: a skeleton played and drawn on the root.
const engine::SkeletonData* ActorSkeleton(const ShippedTemplate& t, Findings& out) {
    // A template that failed to load may have no root, so its problem is the only finding and
    // nothing below may run.
    if (!t.ok()) {
        out.push_back(t.problem());
        return nullptr;
    }
    const engine::SkeletonData* skeleton = t.skeleton();
    if (skeleton == nullptr) {
        out.push_back("the root has no SkeletonAnimation with a skeleton");
    }
    // Checked even when the skeleton is missing, so both faults show up in one pass.
    if (t.root()->GetComponent<engine::SkeletonRenderer>() == nullptr) {
        out.push_back("the root has no SkeletonRenderer");
    }
    return skeleton;
}

}  // namespace

std::vector<std::string> LintHero(const ShippedTemplate& hero, const HeroNeeds& needs) {
    Findings out;
    const engine::SkeletonData* skeleton = ActorSkeleton(hero, out);
    if (skeleton == nullptr) {
        return out;
    }
    // The null callback makes an empty std::function, which CheckAnimations tests before calling:
    // these four need only exist and have a length.
    CheckAnimations(*skeleton, {"hold", "back", "hurt", "dead"}, out, nullptr);
    std::vector<std::string> attacks;
    // A count of 3 asks for atk1, atk2 and atk3; a count of 0 asks for none, and then no attack is
    // checked at all.
    for (int i = 1; i <= needs.atkCount; ++i) {
        attacks.push_back("atk" + std::to_string(i));
    }
    CheckAnimations(*skeleton, attacks, out, [&](const engine::AnimationData& attack) {
        CheckEvents(attack, ATTACK_EVENTS, out);
        const engine::EventKey* trigger = FindEvent(attack, "event.atk.trigger");
        // The tolerance holds in both directions. With a delay of 0.25 s, a trigger at 0.28 s
        // passes, while 0.32 s or 0.18 s is reported. A missing trigger is skipped here because
        // CheckEvents has already named it.
        if (trigger && std::fabs(trigger->time - needs.atkDelay) > HERO_TRIGGER_TOLERANCE) {
            out.push_back("animation " + Quoted(attack.name) + ": the blow shows at " + std::to_string(trigger->time) +
                          " s but lands at the wind-up's end, " + std::to_string(needs.atkDelay) + " s");
        }
        // Doesn't depend on the trigger: an attack without one can still be too short. An
        // animation exactly as long as the delay passes.
        if (attack.duration < needs.atkDelay) {
            out.push_back("animation " + Quoted(attack.name) + " ends before the blow lands");
        }
    });
    CheckWiring(hero, "Player", HERO_WIRING, out);
    return out;
}

std::vector<std::string> LintFoe(const ShippedTemplate& foe, const FoeNeeds& needs) {
    Findings out;
    const engine::SkeletonData* skeleton = ActorSkeleton(foe, out);
    if (skeleton == nullptr) {
        return out;
    }
    CheckAnimations(*skeleton, needs.animations, out, [&](const engine::AnimationData& animation) {
        // The attack's name comes from the tables, so it is compared with the needs, while the hit
        // reactions have fixed names. The remaining animations, such as "hold" or "stun", are
        // checked only for presence and length.
        if (animation.name == needs.attack) {
            CheckEvents(animation, ATTACK_EVENTS, out);
            const engine::EventKey* trigger = FindEvent(animation, "event.atk.trigger");
            // Unlike the hero's rule, this one has a single side: with a wind-up of 0.5 s, a
            // trigger at 0.4 s is reported and one at 0.6 s passes.
            if (trigger && trigger->time < needs.warning) {
                out.push_back("animation " + Quoted(animation.name) + ": the blow lands at " +
                              std::to_string(trigger->time) + " s, before the table's wind-up of " +
                              std::to_string(needs.warning) + " s");
            }
        } else if (animation.name == "hitback") {
            CheckEvents(animation, HITBACK_EVENTS, out);
        } else if (animation.name == "hitfly1" || animation.name == "hitfly2") {
            CheckEvents(animation, HITFLY_EVENTS, out);
        }
    });
    for (const auto& [slotName, attachment] : needs.dressing) {
        const int slot = skeleton->FindSlot(slotName);
        // A negative index means not found, so this must be settled before the index is used on
        // the slot list.
        if (slot < 0) {
            out.push_back("slot " + Quoted(slotName) + " (dressed by the skeleton table) is missing");
        } else if (skeleton->slots[static_cast<std::size_t>(slot)].FindAttachment(attachment) < 0) {
            out.push_back("slot " + Quoted(slotName) + " has no attachment " + Quoted(attachment) +
                          " (the skeleton table dresses it so)");
        }
    }
    CheckWiring(foe, "EnemyCommon", FOE_WIRING, out);
    return out;
}

std::vector<std::string> LintEffect(const ShippedTemplate& effect) {
    Findings out;
    const engine::SkeletonData* skeleton = ActorSkeleton(effect, out);
    if (skeleton == nullptr) {
        return out;
    }
    // One attachment index per slot, in slot order, to give the pose the skeleton's own starting
    // look.
    std::vector<int> setup;
    for (const engine::SlotData& slot : skeleton->slots) {
        setup.push_back(slot.attachment);
    }
    CheckAnimations(*skeleton, {"impact1", "impact2"}, out, [&](const engine::AnimationData& impact) {
        // A finished animation holds its last pose, and a pooled effect stays on stage until its
        // lifetime runs out: what it shows at its end would hang in the air.
        engine::SkeletonPose pose;
        pose.Compute(*skeleton, &impact, impact.duration, setup);
        for (std::size_t s = 0; s < pose.slotAttachments().size(); ++s) {
            // An index of zero or more is an attachment in view; a negative one means the slot is
            // empty. The position `s` names the same slot in the pose and in the skeleton.
            if (pose.slotAttachments()[s] >= 0) {
                out.push_back("animation " + Quoted(impact.name) + " still shows slot " +
                              Quoted(skeleton->slots[s].name) + " at its end");
            }
        }
    });
    return out;
}

std::vector<std::string> LintHitText(const ShippedTemplate& hitText) {
    Findings out;
    if (!hitText.ok()) {
        out.push_back(hitText.problem());
        return out;
    }
    const nlohmann::json* component = hitText.RootComponent("HitText");
    if (component == nullptr) {
        out.push_back("the root carries no \"HitText\"");
        return out;
    }
    const std::string label = component->value("txtHp", "");
    // An empty or absent "txtHp" stands for the root itself, which must then carry the
    // TextRenderer.
    engine::GameObject* object = label.empty() ? hitText.root() : hitText.root()->FindChild(label);
    if (object == nullptr || object->GetComponent<engine::TextRenderer>() == nullptr) {
        out.push_back("\"HitText\" property \"txtHp\" should name an object with a TextRenderer");
    }
    return out;
}

}  // namespace content
