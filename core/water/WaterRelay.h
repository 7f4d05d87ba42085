#pragma once
// Plans the writes of other devices' water into the phone's health store so
// that each millilitre is written once: a ledger keeps, per water share, what
// was relayed already, and any growth becomes one write. Pure; the caller
// stores the ledger and performs the writes.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/Calendar.h"
#include "core/foundation/Instant.h"
#include "core/journal/JournalWaterShare.h"

namespace bexo {

struct WaterRelay {
    WaterRelay() = delete;

    static constexpr std::string_view ledgerKey = "bexo.water.relay.ledger";

    // Share key (day key "|" device identifier) -> millilitres relayed.
    using Ledger = std::map<std::string, long long>;

    struct Write {
        std::string shareID;
        long long milliliters = 0; // always above 0
        Instant date;

        bool operator==(const Write&) const = default;
    };

    struct Plan {
        std::vector<Write> writes; // in the order of the shares
        Ledger ledger; // replaces the stored one

        bool operator==(const Plan&) const = default;
    };

    // Only shares of the last `days` days (today included, at least 1) from
    // other devices count. The ledger advances also while health writing is
    // off, so turning it on later writes nothing of the days in between.
    static Plan plan(const std::vector<JournalWaterShare>& shares, std::string_view myDeviceID, const Ledger& ledger,
        bool healthOn, Instant now, int days, const Calendar& calendar);
};

} // namespace bexo
