#pragma once
// The app's one dictation object on the desktop: access reads granted (the
// desktop asks nothing of apps for the microphone), recognizers come from
// the installed on-device models, and no capture is built in yet, so the
// mic stays hidden and a press of the dictate key says it cannot listen.

#include <memory>

#include "app/dictation/FieldDictationSession.h"

namespace bexo {

class SystemEvents;

// Builds it once, installs it as the live one and as the duration fields'
// dictation, and follows the app coming to the front.
std::shared_ptr<FieldDictationSession> startDesktopDictation(SystemEvents* events);

} // namespace bexo
