/*
 * Turns the dictation flags into at most one status line through a chain of early returns, so the
 * order of the tests is the priority. With both the access and download flags set, the access line
 * is returned.
 */
#include "app/popover/SpeechStatusLine.h"

#include "app/popover/HomeTexts.h"

namespace bexo {

std::optional<SpeechStatusLine> SpeechStatusLine::of(const SpeechLineFlags& flags)
{
    using B = Button;
    // The speech model is a package to install: no settings page turns it on.
    if (flags.showDictationOff)
        return SpeechStatusLine { Kind::dictationOff, VoiceListenGate::dictationOffMessage(), { B::dismiss } };
    if (flags.showAccessLine) {
        // The notice is optional even when the access flag is set, so this test must come before
        // it is dereferenced below.
        if (!flags.accessNotice)
            return SpeechStatusLine { Kind::access,
                homeText("Bexo needs microphone and speech recognition access."), { B::dismiss } };
        const bool denied = flags.accessNotice->kind == VoiceBlock::Kind::denied;
        // A denial gets the settings button only if those settings can open; otherwise the text
        // itself says where to look and the button just dismisses.
        if (denied && flags.canOpenSettings)
            return SpeechStatusLine { Kind::access, VoiceListenGate::message(*flags.accessNotice), { B::openPrivacy } };
        std::string text = VoiceListenGate::message(*flags.accessNotice);
        if (denied) text += " " + homeText("Check the input in your desktop\u2019s sound settings.");
        return SpeechStatusLine { Kind::access, text, { B::dismiss } };
    }
    if (flags.showDownloadLine) return SpeechStatusLine { Kind::download, homeText("Downloading language…"), {} };
    if (flags.showLocaleLine)
        return SpeechStatusLine { Kind::locale, homeText("Bexo can't listen in this language."), {} };
    if (flags.showListenFailure)
        return SpeechStatusLine { Kind::listenFailure, homeText("Bexo couldn't listen. Try the mic again."), {} };
    // No flag set means no line at all, not an empty one.
    return std::nullopt;
}

std::string SpeechStatusLine::title(Button button)
{
    return button == Button::dismiss ? homeText("Dismiss") : homeText("Open Settings");
}

} // namespace bexo
