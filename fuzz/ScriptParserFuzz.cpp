// The headless script parser, with the engine's commands.
#include "engine/script/Script.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::ScriptCommands commands = engine::ScriptCommands::WithEngineCommands();
    engine::ParseScript(std::string(flankfist::fuzz::Text(data, size)), "fuzz.txt", commands);
    return 0;
}
