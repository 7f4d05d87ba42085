#pragma once
// The one line under the composer's length that says why speaking into
// the field cannot work right now, with the buttons the user can act on.
// Read from the dictation object's flags; the first that applies wins.

#include <optional>
#include <string>
#include <vector>

#include "app/dictation/VoiceListenGate.h"

namespace bexo {

// The flags of the dictation object that the lines read.
struct SpeechLineFlags {
    bool showDictationOff = false;
    bool showAccessLine = false;
    bool showDownloadLine = false;
    bool showLocaleLine = false;
    bool showListenFailure = false;
    std::optional<VoiceBlock> accessNotice;
    // The desktop's sound input settings can be opened; without, no button
    // offers them and the line says where to look.
    bool canOpenSettings = false;
};

struct SpeechStatusLine {
    enum class Kind { dictationOff, access, download, locale, listenFailure };
    enum class Button {
        openSystemSettings, // dictation's own settings
        openPrivacy, // microphone and speech privacy
        dismiss, // clears this line's flag only
    };

    Kind kind = Kind::listenFailure;
    std::string text;
    std::vector<Button> buttons;

    // In the order: dictation off, access, download, locale, listen failure.
    static std::optional<SpeechStatusLine> of(const SpeechLineFlags& flags);
    // "Open Settings" or "Dismiss".
    static std::string title(Button button);
    // The line's text may take two lines (the access line); the others one.
    bool wraps() const { return kind == Kind::access; }

    bool operator==(const SpeechStatusLine&) const = default;
};

} // namespace bexo
