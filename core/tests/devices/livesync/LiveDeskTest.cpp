/*
 * Checks how a desk and its timer rows turn into JSON and back, and which damaged input makes the
 * read fail. A valid desk is written out and then altered one key at a time, so a failure points
 * at a single rule. A bad row fails the whole desk, while some keys may be null or absent.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/LiveDesk.h"

using namespace bexo;

namespace {

// The nullopt is pausedRemaining, which lets the round trip show that an unset value leaves its
// key out instead of writing null.
LiveDeskTimer plainRow(std::string id)
{
    return LiveDeskTimer(std::move(id), "timer", "running", "timer", 1, 0, 1767225600, std::nullopt, "mac", "Tea", 300,
        0, 0, 1, "Mac", 2);
}

} // namespace

TEST(LiveDesk, RowsAndDeskRoundTrip)
{
    const LiveDeskState desk(7, "", { plainRow("A"), plainRow("B") });
    const Json json = desk.toJson();
    EXPECT_EQ(json["deskID"], "");
    EXPECT_FALSE(json["timers"][0].contains("pausedRemaining"));
    // Comparing text rather than parsed values also fixes the key order.
    EXPECT_EQ(dumpJson(json["timers"][0]),
        R"({"id":"A","kind":"timer","state":"running","phase":"timer","round":1,"phaseIndex":0,)"
        R"("phaseEnd":1767225600,"origin":"mac","label":"Tea","workSeconds":300,"shortBreakSeconds":0,)"
        R"("longBreakSeconds":0,"rounds":1,"startedOn":"Mac","run":2})");
    EXPECT_EQ(*LiveDeskState::fromJson(json), desk);

    Json noDeskID = json;
    noDeskID.erase("deskID");
    EXPECT_EQ(LiveDeskState::fromJson(noDeskID)->deskID, "");
    Json nullDeskID = json;
    nullDeskID["deskID"] = nullptr;
    EXPECT_EQ(LiveDeskState::fromJson(nullDeskID)->deskID, "");

    // Row order is part of equality: the same two rows swapped make a different desk.
    EXPECT_NE(LiveDeskState(7, "", { plainRow("B"), plainRow("A") }), desk);
}

TEST(LiveDesk, OneBadRowFailsTheDesk)
{
    const Json good = LiveDeskState(7, "d", { plainRow("A"), plainRow("B") }).toJson();
    // With erase set, value is ignored; a missing key and a null one are separate cases.
    struct Case {
        const char* what;
        const char* key;
        Json value;
        bool erase;
    } cases[] = {
        { "no startedOn", "startedOn", nullptr, true },
        { "round as text", "round", "1", false },
        { "label of the wrong type", "label", 3, false },
        { "fractional seconds", "workSeconds", 1.5, false },
    };
    for (const auto& c : cases) {
        // Only the second row is damaged, so a reader that kept the good first row would be
        // caught.
        Json json = good;
        if (c.erase)
            json["timers"][1].erase(c.key);
        else
            json["timers"][1][c.key] = c.value;
        EXPECT_FALSE(LiveDeskState::fromJson(json)) << c.what;
    }
    // A null label is accepted and reads as unset, unlike a label of the wrong type.
    Json nullLabel = good;
    nullLabel["timers"][1]["label"] = nullptr;
    EXPECT_FALSE(LiveDeskState::fromJson(nullLabel)->timers[1].label);
    Json noVersion = good;
    noVersion.erase("version");
    EXPECT_FALSE(LiveDeskState::fromJson(noVersion));
}

TEST(LiveDesk, NewActionHasNoExpectations)
{
    const LiveDeskAction action("act-1", "pause", "A", "timer", std::nullopt, 300, 0, 0, 1, "Mac", 7);
    EXPECT_FALSE(action.expectRun);
    EXPECT_FALSE(action.expectPhase);
    EXPECT_FALSE(action.at);
    LiveDeskAction expecting = action;
    expecting.expectRun = 2;
    EXPECT_NE(expecting, action);

    const LiveDeskError refused = LiveDeskError::rejected(409, LiveDeskState(8, "d", {}));
    // Must be an ASSERT, since std::get below throws if the variant holds another alternative.
    ASSERT_TRUE(std::holds_alternative<LiveDeskError::Rejected>(refused.reason));
    EXPECT_EQ(std::get<LiveDeskError::Rejected>(refused.reason).desk->version, 8);
}
