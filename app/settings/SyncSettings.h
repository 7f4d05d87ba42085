#pragma once
// What the Sync sub-page shows and accepts: the choice (off, a shared
// folder, a WebDAV address) read from and written to the stored location,
// the check of what the user typed, and the status line in words a user can
// act on. Plain functions; the page and its controller only use them.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/SyncLocation.h"

namespace bexo {

enum class SyncChoice { off, folder, webDav };

// How the chosen location last answered, as the status line tells it.
enum class SyncTrouble {
    none,
    folderMissing,
    folderReadOnly,
    unreachable,
    passwordRefused,
    certificateNotTrusted,
    notWebDav,
    keyringSilent,
    keyringRefused, // the keyring would not keep the password
    keyringCancelled, // its prompt was cancelled or closed: nothing was locked
    passwordRemoved, // the stored address held a password, taken out; the keyring would not keep it
    noKeyring, // no Secret Service runs to keep it
    keyringUnanswered, // the keyring got the password and has not answered (a prompt nobody sees)
    other,
};

struct SyncStatusLine {
    SyncChoice choice = SyncChoice::off;
    bool syncing = false;
    bool keyringWaiting = false; // a typed password is with the keyring, no answer yet
    SyncTrouble trouble = SyncTrouble::none;
    // How long ago the last sync ended well; none: not yet.
    std::optional<std::chrono::seconds> sinceLastSync;
};

struct SyncSettings {
    SyncSettings() = delete;

    // The choice the stored location stands for: empty is off, an absolute
    // path a folder, anything else an address.
    static SyncChoice choiceOf(std::string_view stored);

    // Why a typed folder is refused, in the current language; none: fine.
    static std::optional<std::string> folderProblem(std::string_view path);
    // Why a typed WebDAV address is refused, in the current language:
    // not a web address, a password in it, plain http to another host than
    // this machine, a query or fragment. None: fine.
    static std::optional<std::string> addressProblem(std::string_view address);
    // Where the folder chooser opens: the typed folder when it is an
    // absolute path, else the user's home (never the folder Bexo started in).
    static std::string chooserStart(std::string_view typed, std::string_view home);
    // Whether the keyring's reason for not keeping a password says that no
    // Secret Service runs at all (nothing to unlock).
    static bool saysNoKeyring(std::string_view reason);
    // Why the keyring did not keep a password, from its reason: no Secret
    // Service, its prompt cancelled, or a refusal (a locked keyring).
    static SyncTrouble refusalOf(std::string_view reason);
    // Whether `host` is this machine's own loopback name or address.
    static bool isLoopbackHost(std::string_view host);

    // What is stored for a choice: the folder's path, the address, or empty
    // for off; or the line that says why what was typed is refused.
    struct Refused {
        std::string line;
        bool operator==(const Refused&) const = default;
    };
    static std::variant<std::string, Refused> storedValue(
        SyncChoice choice, std::string_view folder, std::string_view address);

    // The trouble a location's last answer stands for, in the user's terms.
    struct Answer {
        bool keyringSilent = false;
        std::optional<SyncLocationError> error;
        bool certificate = false; // the error was a certificate that did not check out
        bool notWebDav = false; // the server did not list the WebDAV way
    };
    static SyncTrouble troubleOf(SyncChoice choice, const Answer& answer);

    // The status line in the current language.
    static std::string statusText(const SyncStatusLine& line);
    // "2 minutes ago" and the like, for the status line.
    static std::string agoText(std::chrono::seconds since);
};

} // namespace bexo
