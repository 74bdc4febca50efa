#pragma once

namespace engine {
class ScriptCommands;
}

namespace flankfist {

// Adds the game's script commands, each a tap through the real screens as a finger would make it
// (pointer press and release at the centre of the object, so whatever is topmost there gets it):
//   tap <object path>   any object by its path from an active root ("MainCanvas/LayerUI_90/...")
//   select-chapter N    chapter N's entry on the main screen (which starts that chapter), the
//                       chapters page turned to and the list scrolled to the entry first
//   start               the main screen's start button
//   buy atk|hp          the buy button of the attack or health row
//   result-main         the result screen's main-menu button
//   result-restart      the result screen's restart button
//   continue-revive     the continue screen's revive button
//   continue-bg         the continue screen's background (a second off the countdown)
// A command whose screen is not shown or whose object is missing fails the run with a message
// naming what was looked for. Runs on the main thread, in the frame's input phase.
void AddScriptShortcuts(engine::ScriptCommands& commands);

}  // namespace flankfist
