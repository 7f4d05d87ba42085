#pragma once
// What the Sync sub-page drives: the stored place, how sync stands, and the
// two actions (take a new place, sync now). The app's start provides the
// running one; tests and the screenshot harness give their own.

#include <optional>
#include <string>

#include "app/settings/SyncSettings.h"
#include "core/foundation/Signal.h"

namespace bexo {

class SyncSetup {
public:
    virtual ~SyncSetup() = default;

    // The stored location: empty (off), a folder's path or an address.
    virtual std::string storedLocation() const = 0;
    virtual SyncStatusLine status() const = 0;
    // Emitted on the main thread when the place or the status changed.
    Signal<> changed;
    // Emitted once the keyring holds the password apply handed over: till
    // then the page keeps it in its field, so a refused one is not lost.
    Signal<> passwordKept;

    // Takes a new place at once: none when it is taken (the status then
    // tells how it goes), else the line that says why it is refused. A
    // password that is not empty goes to the keyring first, never to a file.
    virtual std::optional<std::string> apply(
        SyncChoice choice, const std::string& folder, const std::string& address, const std::string& password)
        = 0;
    virtual void syncNow() = 0;

    // The app's own, while it runs; none in tests and screenshots.
    static SyncSetup* running();
    static void setRunning(SyncSetup* setup);
};

} // namespace bexo
