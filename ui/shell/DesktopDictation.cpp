#include "ui/shell/DesktopDictation.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>
#include <utility>

#include "app/dictation/SpeechCapture.h"
#include "app/services/AppNotificationCenter.h"
#include "core/foundation/Log.h"
#include "core/sentence/SentenceHost.h"
#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"
#include "platform/linux/LoadableModule.h"
#include "platform/linux/QtMainThreadPost.h"
#include "platform/linux/QtScheduler.h"
#include "ui/dictation/ModuleRecognizer.h"
#include "ui/field/DurationEditor.h"
#include "ui/settings/DesktopSettingsOpener.h"
#include "ui/shell/PlainNoticeCall.h"

namespace bexo {

namespace {

// "en_US.UTF-8" -> "en_US".
std::string environmentLocale()
{
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* value = std::getenv(name);
        if (value && *value) {
            std::string text(value);
            return text.substr(0, text.find_first_of(".@"));
        }
    }
    return "en_US";
}

std::optional<std::string> environmentRegion()
{
    const std::string locale = environmentLocale();
    const auto cut = locale.find_first_of("_-");
    if (cut == std::string::npos || cut + 1 >= locale.size()) return std::nullopt;
    return locale.substr(cut + 1);
}

// The microphone comes from the desktop's sound server, so every settings
// button of dictation leads to the desktop's sound input page.
class DesktopSoundInputSettings final : public SystemSettingsOpener {
public:
    // Looked up once: the status line asks on every refresh.
    bool available() const override { return available_; }
    bool openPrivacy(std::string_view) override { return openSettings(); }
    bool openSettings() override { return DesktopSettingsOpener::open(DesktopSettingsPage::soundInput); }

private:
    bool available_ = DesktopSettingsOpener::canOpen(DesktopSettingsPage::soundInput);
};

constexpr std::string_view kModuleMissing = shownText(
    "Dictation is off: Bexo couldn't load its dictation module (%@). Reinstalling Bexo brings it back.");

// Said once, as a banner: without the module the mic never shows, and
// nothing else would say why.
void tellModuleMissing(const std::string& reason)
{
    constexpr Log log("dictation");
    const std::string text = fillPlaceholders(localized(kModuleMissing), { reason });
    log.error("dictation module missing: " + reason);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    bus.send(plainNoticeCall(text, desktopEntryHint()));
}

LoadableModule& dictationModule()
{
    static LoadableModule module(kDictationModuleFile, kDictationModuleEntry);
    return module;
}

DictationEngines* moduleEngines()
{
    auto* entry = dictationModule().entryAs<DictationModuleEntry>();
    return entry ? entry() : nullptr;
}

} // namespace

std::shared_ptr<FieldDictationSession> startDesktopDictation(SystemEvents* events)
{
    static auto scheduler = std::make_shared<QtScheduler>();
    FieldDictationSession::Dependencies deps;
    deps.scheduler = scheduler;
    deps.clock = std::make_shared<SystemClock>();
    deps.postToMain = qtMainThreadPost();
    deps.access = std::make_shared<GrantedSpeechAccess>();
    deps.settings = std::make_shared<DesktopSoundInputSettings>();
    // The list of inputs is kept current by Qt; reading it is cheap, once
    // the dictation module is loaded and Qt Multimedia has reached the
    // sound server. That waits until the launch (and the icon) is done, see
    // below: till then there is no mic.
    static DictationEngines* inputsFollowed = nullptr;
    const auto model = PocketSphinxModel::installed();
    auto recognizers = std::make_shared<ModuleRecognizerFactory>(
        model, [] { return inputsFollowed && inputsFollowed->hasInput(); }, moduleEngines);
    deps.recognizers = recognizers;
    SpeechCapture::Dependencies captureDeps;
    captureDeps.scheduler = scheduler;
    captureDeps.clock = deps.clock;
    captureDeps.postToMain = deps.postToMain;
    captureDeps.makeEngine = []() -> std::shared_ptr<AudioEngine> {
        auto* engines = moduleEngines();
        return engines ? engines->makeAudioEngine() : nullptr;
    };
    auto capture = SpeechCapture::make(std::move(captureDeps));
    deps.audio = capture;
    deps.preferredLanguages
        = [] { return std::vector<std::string> { std::string(languageCode(TextTables::currentLanguage())) }; };
    deps.currentLocale = environmentLocale;
    deps.region = environmentRegion;
    deps.notifications = AppNotificationCenter::shared().get();
    deps.events = events;
    static std::shared_ptr<FieldDictationSession> session = FieldDictationSession::make(std::move(deps));
    FieldDictationSession::installLive(session);
    capture->attach(session);
    // A microphone plugged in or out shows or hides the mic. Followed once
    // the launch (and the icon) is done: the first turn of the event loop
    // runs the launch, the second this.
    static bool following = false;
    if (!std::exchange(following, true))
        QTimer::singleShot(0, QCoreApplication::instance(), [recognizers, offered = model.has_value()] {
            QTimer::singleShot(0, QCoreApplication::instance(), [recognizers, offered] {
                auto* engines = moduleEngines();
                if (!engines) {
                    // Without the model there is no dictation to miss.
                    if (offered) tellModuleMissing(dictationModule().failure());
                    return;
                }
                engines->followInputs([recognizers] {
                    if (auto recognizer = recognizers->made()) recognizer->inputsChanged();
                });
                inputsFollowed = engines;
                if (auto recognizer = recognizers->made()) recognizer->inputsChanged();
            });
        });

    static AppFieldSentenceHost sentences(SentenceHost::shared());
    DurationFieldEnvironment::install(scheduler.get(), &sentences, session.get());

    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(gui, &QGuiApplication::applicationStateChanged, gui, [](Qt::ApplicationState state) {
            auto live = FieldDictationSession::live();
            if (live && state == Qt::ApplicationActive) live->appBecameActive();
        });
    return session;
}

} // namespace bexo
