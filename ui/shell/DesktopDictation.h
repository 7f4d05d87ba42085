#pragma once
// The app's one dictation object on the desktop: access reads granted (the
// desktop asks nothing of apps for the microphone), the recognizer is
// PocketSphinx with Debian's US English model, on the device only, and the
// capture is Qt Multimedia on the default input. The mic shows when the
// model is installed and there is an input to hear.

#include <memory>

#include "app/dictation/FieldDictationSession.h"

namespace bexo {

class SystemEvents;

// Builds it once, installs it as the live one and as the duration fields'
// dictation, and follows the app coming to the front.
std::shared_ptr<FieldDictationSession> startDesktopDictation(SystemEvents* events);

} // namespace bexo
