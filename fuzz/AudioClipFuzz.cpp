// The audio clip reader (MP3, Ogg Vorbis or WAV, told apart by the bytes).
#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::AudioClip::Decode("fuzz", flankfist::fuzz::Text(data, size), error);
    return 0;
}
