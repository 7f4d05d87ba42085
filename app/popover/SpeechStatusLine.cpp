#include "app/popover/SpeechStatusLine.h"

#include "app/popover/HomeTexts.h"

namespace bexo {

std::optional<SpeechStatusLine> SpeechStatusLine::of(const SpeechLineFlags& flags)
{
    using B = Button;
    if (flags.showDictationOff)
        return SpeechStatusLine { Kind::dictationOff, VoiceListenGate::dictationOffMessage(),
            { B::openSystemSettings, B::dismiss } };
    if (flags.showAccessLine) {
        if (!flags.accessNotice)
            return SpeechStatusLine { Kind::access,
                homeText("Bexo needs microphone and speech recognition access."), { B::dismiss } };
        const bool denied = flags.accessNotice->kind == VoiceBlock::Kind::denied;
        return SpeechStatusLine { Kind::access, VoiceListenGate::message(*flags.accessNotice),
            { denied ? B::openPrivacy : B::dismiss } };
    }
    if (flags.showDownloadLine) return SpeechStatusLine { Kind::download, homeText("Downloading language…"), {} };
    if (flags.showLocaleLine)
        return SpeechStatusLine { Kind::locale, homeText("Bexo can't listen in this language."), {} };
    if (flags.showListenFailure)
        return SpeechStatusLine { Kind::listenFailure, homeText("Bexo couldn't listen. Try the mic again."), {} };
    return std::nullopt;
}

std::string SpeechStatusLine::title(Button button)
{
    return homeText(button == Button::dismiss ? "Dismiss" : "Open Settings");
}

} // namespace bexo
