/*
 * Decides what a typed or stored sync location means, whether it can be accepted, and which
 * sentence describes its state. Typed text goes through storedValue, which runs the check for the
 * chosen kind and gives back either the trimmed text or the reason for refusal. Answers from a
 * location go through troubleOf, and a keyring's reason through refusalOf; both yield a
 * SyncTrouble, which statusText puts into words. The functions share no state, so the order of
 * calls is the caller's matter.
 */
#include "app/settings/SyncSettings.h"

#include <algorithm>
#include <cctype>

#include "app/settings/SettingsTexts.h"

namespace bexo {

namespace {

// Gives back a view into the caller's text, not a copy, so it must not outlive that text.
// All-blank input ends up empty. The casts matter because std::isspace is undefined for negative
// char values.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && lower(text.substr(0, prefix.size())) == prefix;
}

} // namespace

SyncChoice SyncSettings::choiceOf(std::string_view stored)
{
    const std::string_view value = trimmed(stored);
    if (value.empty()) return SyncChoice::off;
    if (value.front() == '/') return SyncChoice::folder;
    // No check is made here: a relative path such as "sync" also counts as an address, and
    // addressProblem is what refuses it.
    return SyncChoice::webDav;
}

std::string SyncSettings::chooserStart(std::string_view typed, std::string_view home)
{
    const std::string_view value = trimmed(typed);
    if (!value.empty() && value.front() == '/') return std::string(value);
    return std::string(home);
}

std::optional<std::string> SyncSettings::folderProblem(std::string_view path)
{
    const std::string_view value = trimmed(path);
    if (value.empty()) return settingsText("Choose the folder to sync through.");
    // A path like "~/Sync" is refused too, since nothing here expands the tilde.
    if (value.front() != '/') return settingsText("Choose a folder with Choose…, or type its full path from /.");
    return std::nullopt;
}

bool SyncSettings::isLoopbackHost(std::string_view host)
{
    const std::string name = lower(host);
    if (name == "localhost" || name == "[::1]" || name == "::1") return true;
    // 127.0.0.0/8, written as four numbers.
    if (!name.starts_with("127.")) return false;
    int parts = 0;
    std::size_t digits = 0;
    for (char c : name) {
        if (c == '.') {
            // Refuses an empty group, as in "127..0.1", and one longer than three digits.
            if (digits == 0 || digits > 3) return false;
            ++parts;
            digits = 0;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
        } else {
            // A letter ends it, so a server named "127.0.0.1.example.com" does not pass for this
            // computer.
            return false;
        }
    }
    // The last group has no dot after it, so it is checked here; "127.0.0." fails with no digits
    // left.
    return parts == 3 && digits > 0 && digits <= 3;
}

std::optional<std::string> SyncSettings::addressProblem(std::string_view address)
{
    const std::string_view value = trimmed(address);
    if (value.empty()) return settingsText("Type the address of your WebDAV folder.");
    const bool https = startsWith(value, "https://");
    const bool http = !https && startsWith(value, "http://");
    if (!https && !http)
        return settingsText("That is not a web address. It starts with https:// and names the server.");
    std::string_view rest = value.substr(https ? 8 : 7);
    // The ends are already trimmed, so a blank found here lies inside the address.
    for (char c : rest)
        if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c)))
            return settingsText("That is not a web address. It starts with https:// and names the server.");
    if (rest.find_first_of("?#") != std::string_view::npos)
        return settingsText("Leave out the part after ? or # in the address.");
    // Without a slash, find gives npos and substr takes all that is left.
    const std::string_view authority = rest.substr(0, rest.find('/'));
    // The last @ divides user from host, so a user name that itself holds an @ still leaves the
    // right host.
    const std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    // Only a colon before the @ means a password: "ann:pw@host" is refused, while "ann@host:8443"
    // has just a port. A user name alone is accepted.
    if (at != std::string_view::npos && authority.substr(0, at).find(':') != std::string_view::npos)
        return settingsText("Leave the password out of the address and type it in the Password field.");
    // The port, if any, goes; an IPv6 address keeps its brackets.
    if (const std::size_t colon = host.rfind(':');
        colon != std::string_view::npos && host.substr(colon).find(']') == std::string_view::npos)
        host = host.substr(0, colon);
    if (host.empty() || host == "[]")
        return settingsText("That is not a web address. It starts with https:// and names the server.");
    // The host must be free of user and port by this point, or "localhost:8080" would not be
    // recognised as this computer.
    if (http && !isLoopbackHost(host))
        return settingsText("Use https:// for a server. Plain http:// works only with this computer itself.");
    return std::nullopt;
}

std::variant<std::string, SyncSettings::Refused> SyncSettings::storedValue(
    SyncChoice choice, std::string_view folder, std::string_view address)
{
    // Only the field belonging to the choice is looked at, so a faulty address does not block
    // saving a folder. The value is trimmed again because the checks return only a problem, not
    // the cleaned text.
    switch (choice) {
    case SyncChoice::off:
        return std::string();
    case SyncChoice::folder:
        if (auto problem = folderProblem(folder)) return Refused { *problem };
        return std::string(trimmed(folder));
    case SyncChoice::webDav:
        if (auto problem = addressProblem(address)) return Refused { *problem };
        return std::string(trimmed(address));
    }
    return std::string();
}

SyncTrouble SyncSettings::troubleOf(SyncChoice choice, const Answer& answer)
{
    if (choice == SyncChoice::off) return SyncTrouble::none;
    // A silent keyring outranks any error that came along with it, so the user is told about the
    // keyring first.
    if (answer.keyringSilent) return SyncTrouble::keyringSilent;
    if (!answer.error) return SyncTrouble::none;
    // The same error means different things by kind: unauthorized is a folder that can't be
    // written, but a refused password on a server.
    const bool folder = choice == SyncChoice::folder;
    switch (*answer.error) {
    case SyncLocationError::missingCollection:
    case SyncLocationError::missingItem:
        return folder ? SyncTrouble::folderMissing : SyncTrouble::notWebDav;
    case SyncLocationError::unauthorized:
        return folder ? SyncTrouble::folderReadOnly : SyncTrouble::passwordRefused;
    case SyncLocationError::unreachable:
    case SyncLocationError::timedOut:
    case SyncLocationError::serviceUnavailable:
        return folder ? SyncTrouble::other : SyncTrouble::unreachable;
    case SyncLocationError::other:
        // The certificate is tested before the WebDAV flag, so it wins when both are set. Neither
        // flag counts for a folder.
        if (!folder && answer.certificate) return SyncTrouble::certificateNotTrusted;
        if (!folder && answer.notWebDav) return SyncTrouble::notWebDav;
        return SyncTrouble::other;
    case SyncLocationError::cancelled:
        // A cancelled attempt is not reported as trouble.
        return SyncTrouble::none;
    default:
        return SyncTrouble::other;
    }
}

std::string SyncSettings::agoText(std::chrono::seconds since)
{
    // A negative span, as after the clock was set back, counts as zero and reads "just now".
    const long long seconds = std::max<long long>(0, since.count());
    if (seconds < 60) return settingsText("just now");
    // Each division drops the remainder: 7300 seconds are 121 minutes, then 2 hours, so the text
    // is "2 hours ago". 119 seconds are still "a minute ago".
    const long long minutes = seconds / 60;
    if (minutes == 1) return settingsText("a minute ago");
    if (minutes < 60) return settingsText("%lld minutes ago", { std::to_string(minutes) });
    const long long hours = minutes / 60;
    if (hours == 1) return settingsText("an hour ago");
    if (hours < 24) return settingsText("%lld hours ago", { std::to_string(hours) });
    const long long days = hours / 24;
    if (days == 1) return settingsText("a day ago");
    return settingsText("%lld days ago", { std::to_string(days) });
}

std::string SyncSettings::statusText(const SyncStatusLine& line)
{
    // Comes first, so trouble or progress left in the line is not shown while sync is off.
    if (line.choice == SyncChoice::off) return settingsText("Sync is off. Your timers and journal stay on this computer.");
    switch (line.trouble) {
    case SyncTrouble::none:
        // Only a line without trouble goes on to the progress texts below; every listed trouble
        // hides them.
        break;
    case SyncTrouble::folderMissing:
        return settingsText("The folder is missing. Connect its disk or choose another folder.");
    case SyncTrouble::folderReadOnly:
        return settingsText("Bexo can’t write in this folder. Choose one you can change.");
    case SyncTrouble::unreachable:
        return settingsText("The server can’t be reached. Check the address and your connection.");
    case SyncTrouble::passwordRefused:
        return settingsText("The server refused the user name or password. Type them again.");
    case SyncTrouble::certificateNotTrusted:
        return settingsText("The server’s certificate is not trusted. Check the address.");
    case SyncTrouble::notWebDav:
        return settingsText("That address is not a WebDAV folder. Check it with your server’s sync settings.");
    case SyncTrouble::keyringSilent:
        return settingsText("The keyring doesn’t answer. Unlock it; Bexo tries again soon.");
    case SyncTrouble::keyringRefused:
        return settingsText("The keyring didn’t keep the password. Unlock it and save again.");
    case SyncTrouble::keyringCancelled:
        return settingsText("The keyring’s window was cancelled, so the password wasn’t kept. Save again to answer it.");
    case SyncTrouble::passwordRemoved:
        return settingsText("Sync is off: the stored address held a password. Enter it again in Settings → Sync.");
    case SyncTrouble::noKeyring:
        return settingsText("No keyring is running: install gnome-keyring or KeePassXC's Secret Service");
    case SyncTrouble::keyringUnanswered:
        return settingsText("The keyring doesn’t answer: answer its prompt if one shows, or install gnome-keyring or "
                            "KeePassXC's Secret Service, and save again.");
    case SyncTrouble::other:
        return settingsText("Sync didn’t work. Bexo tries again soon.");
    }
    // Waiting for the keyring is told before syncing when both are set.
    if (line.keyringWaiting) return settingsText("Waiting for the keyring…");
    if (line.syncing) return settingsText("Syncing…");
    if (!line.sinceLastSync) return settingsText("Not synced yet.");
    // The inner text is already in the current language and is put in whole, as in "Synced 5
    // minutes ago".
    return settingsText("Synced %@", { agoText(*line.sinceLastSync) });
}

bool SyncSettings::saysNoKeyring(std::string_view reason)
{
    // Lowered once for all the searches, so each sign in the list must be written in lower case or
    // it will never match.
    std::string lower(reason);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // What the bus says when nothing owns the Secret Service's name, and
    // what the keyring library says when it finds no service at all.
    for (const std::string_view sign : { "org.freedesktop.secrets", "not provided by any .service files",
             "serviceunknown", "no keychain service", "no keyring" })
        if (lower.find(sign) != std::string::npos) return true;
    return false;
}

SyncTrouble SyncSettings::refusalOf(std::string_view reason)
{
    // Asked first, so a reason that names a missing service counts as noKeyring even if it also
    // speaks of cancelling.
    if (saysNoKeyring(reason)) return SyncTrouble::noKeyring;
    std::string lower(reason);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // A prompt closed unanswered ends the keyring's call as cancelled or
    // dismissed. gnome-keyring's "Choose password for new keyring",
    // cancelled, answers that the keyring it would have made does not exist.
    for (const std::string_view sign : { "cancel", "dismiss" })
        if (lower.find(sign) != std::string::npos) return SyncTrouble::keyringCancelled;
    // Both parts are needed; "does not exist" about anything else stays a refusal. The path has
    // slashes, so it does not match the dotted name that saysNoKeyring looks for.
    if (lower.find("does not exist") != std::string::npos && lower.find("/org/freedesktop/secrets/collection/") != std::string::npos)
        return SyncTrouble::keyringCancelled;
    // Whatever is not recognised ends here, and the status line then advises unlocking the keyring
    // and saving again.
    return SyncTrouble::keyringRefused;
}

} // namespace bexo
