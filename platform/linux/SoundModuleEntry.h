#pragma once
// The sound module's one entry: a new library of the app's sounds under
// `resourceDir`, which the caller owns.

namespace bexo {
class SoundLibrary;
}

extern "C" bexo::SoundLibrary* bexo_sound_library(const char* resourceDir);

namespace bexo {
using SoundModuleEntry = decltype(bexo_sound_library);
inline constexpr const char* kSoundModuleFile = "bexo-sound.so";
inline constexpr const char* kSoundModuleEntry = "bexo_sound_library";
} // namespace bexo
