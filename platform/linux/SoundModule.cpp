// The sound module (bexo-sound.so): the app's sounds through Qt Multimedia,
// loaded by ModuleSoundLibrary when a sound is first needed.

#include "platform/linux/QtSoundLibrary.h"
#include "platform/linux/SoundModuleEntry.h"

extern "C" __attribute__((visibility("default"))) bexo::SoundLibrary* bexo_sound_library(const char* resourceDir)
{
    return new bexo::QtSoundLibrary(resourceDir);
}
