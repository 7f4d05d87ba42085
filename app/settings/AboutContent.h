#pragma once
// What About and updates shows, as plain values: the version texts, the
// drawer's summary and spoken value, when the two update controls are
// enabled, and the switch's action.

#include <optional>
#include <string>

#include "core/foundation/Json.h"

namespace bexo {

class AppUpdater;

struct AboutContent {
    AboutContent() = delete;

    static constexpr const char* kVersionKey = "CFBundleShortVersionString";

    // The information's version when it is text, else empty ("Version ").
    static std::string bundleVersion(const Json& information);

    // In the current language, "%@" filled with the version.
    static std::string versionLine(const std::string& version); // "Version 0.1.0"
    static std::string entrySpoken(const std::string& version); // "About, Bexo, version 0.1.0"
    static std::string cloudSpoken(const std::string& version); // "Bexo, version 0.1.0"
};

struct UpdatesDrawerContent {
    UpdatesDrawerContent() = delete;

    // "Automatic on" while updates download by themselves, else "Automatic off".
    static std::string summary(bool downloadsAutomatically);
    // "Updates, Automatic off"
    static std::string spoken(bool downloadsAutomatically);
    // "expanded" or "collapsed"
    static std::string spokenValue(bool open);

    // The drawer shows only where the app updates itself; otherwise (the
    // Linux packages) a plain row says who does, with nothing to choose.
    static bool drawerShown(bool updatesEnabled) { return updatesEnabled; }
    // "Your package manager keeps Bexo up to date."
    static std::string packageManagerLine();

    static bool checkEnabled(bool updatesEnabled, bool canCheckForUpdates);
    // "Updates are not available yet." while updates are off.
    static std::optional<std::string> checkHint(bool updatesEnabled);
    static bool installAvailable(
        bool updatesEnabled, const std::optional<std::string>& startError, bool checksAutomatically);

    // The check button's action: asks only while it is enabled.
    static void check(AppUpdater& updater);
    // The install switch's action: when available, announces the change and
    // writes the opposite of the automatic-download setting.
    static void toggleInstall(AppUpdater& updater);
};

} // namespace bexo
