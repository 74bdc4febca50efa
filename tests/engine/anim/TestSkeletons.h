#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/SkeletonJson.h"

namespace engine::test {

// A small stick figure: a hip, an arm turned up, a hand with a swappable weapon.
//   "hold"  loops in 1 s with events "a" at 0.25 and "b" at 0.75
//   "swing" (0.8 s from its last event) turns the arm, steps the hip, swaps the weapon
//   "tick"  0.5 s with events at its very start and its very end
//   "blink" no keys at all: its length is 0
inline constexpr const char* STICK_JSON = R"({
  "name": "stick",
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 1},
    {"name": "arm", "parent": "hip", "x": 1, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 0.5}
  ],
  "slots": [
    {"name": "body", "bone": "hip", "attachment": "torso",
     "attachments": {"torso": {"type": "capsule", "length": 1, "radius": 0.1, "color": "#202020"}}},
    {"name": "weapon", "bone": "hand", "attachment": "fist",
     "attachments": {
       "fist": {"type": "circle", "radius": 0.1, "color": "#ff0000"},
       "blade": {"type": "polygon", "vertices": [0, 0, 1, 0, 1, 0.1, 0, 0.1]}}}
  ],
  "animations": {
    "hold": {"duration": 1.0, "events": [{"time": 0.25, "name": "a"}, {"time": 0.75, "name": "b"}]},
    "swing": {
      "bones": {
        "arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": -90}]},
        "hip": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.4, "x": 2, "y": 0}]}
      },
      "attachments": {"weapon": [{"time": 0.2, "name": "blade"}, {"time": 0.6, "name": null}]},
      "events": [{"time": 0, "name": "atk.move.start"}, {"time": 0.3, "name": "event.atk.trigger"},
                 {"time": 0.8, "name": "atk.move.stop"}]
    },
    "tick": {"duration": 0.5, "events": [{"time": 0, "name": "start"}, {"time": 0.5, "name": "end"}]},
    "blink": {"events": [{"time": 0, "name": "once"}]}
  }
})";

inline std::shared_ptr<const SkeletonData> LoadStick() {
    SkeletonParseResult parsed = ParseSkeletonJson(STICK_JSON, "stick.json");
    EXPECT_TRUE(parsed.data) << parsed.error;
    return parsed.data;
}

}  // namespace engine::test
