/*
 * Gives each location error a short text and decides which item names a location may store.
 * Neither function keeps any state between calls.
 */
#include "platform/SyncLocation.h"

namespace bexo {

std::string_view toText(SyncLocationError error)
{
    // The switch has no default, so a compiler that checks enum switches can point out an
    // enumerator without a text.
    switch (error) {
    case SyncLocationError::conflict: return "conflict";
    case SyncLocationError::missingCollection: return "missing collection";
    case SyncLocationError::missingItem: return "missing item";
    case SyncLocationError::unreachable: return "unreachable";
    case SyncLocationError::timedOut: return "timed out";
    case SyncLocationError::serviceUnavailable: return "service unavailable";
    case SyncLocationError::rateLimited: return "rate limited";
    case SyncLocationError::busy: return "busy";
    case SyncLocationError::unauthorized: return "unauthorized";
    case SyncLocationError::quotaExceeded: return "quota exceeded";
    case SyncLocationError::tooLarge: return "too large";
    case SyncLocationError::invalidName: return "invalid name";
    case SyncLocationError::cancelled: return "cancelled";
    case SyncLocationError::other: return "other";
    }
    return "other";
}

bool SyncLocation::isValidName(std::string_view name)
{
    // The limit counts bytes, not characters: 100 two-byte letters pass and 101 do not. The empty
    // check has to stay ahead of front(), which needs at least one character.
    if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
    // Names starting with a dot are the location's own (temporaries, locks)
    // or a file-sync tool's.
    if (name.front() == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\0' || c == '\\') return false;
    return true;
}

} // namespace bexo
