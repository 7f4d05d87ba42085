/*
 * Exercises the store that keeps three timer presets and their accent colours in preferences.
 * Loading accepts a stored list only as a whole and otherwise serves the builtins; accents are
 * read one by one under a key of their own. Local changes write first and then call
 * onLocalPersist, while a copy that arrives from sync is written without that call, so it isn't
 * sent back. The tests fill in-memory preferences, open a store on them, and then compare the
 * stored values, the published changes and the number of callbacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/presets/PresetStore.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

namespace {

// The ids of the three builtins in list order. They must match the factory list, since tests
// address presets and accents through them.
const Uuid kFive = *Uuid::fromText("A11C0000-0000-4000-8000-000000000012");
const Uuid kTen = *Uuid::fromText("A11C0000-0000-4000-8000-000000000013");
const Uuid kFifteen = *Uuid::fromText("A11C0000-0000-4000-8000-000000000014");

// The id must be a valid identifier, because the parsed result is dereferenced without a check.
TimerPreset preset(const char* id, double seconds, const char* name = "x")
{
    return TimerPreset { *Uuid::fromText(id), name, seconds, PresetKind::builtin };
}

// A valid list that differs from the builtins in every id, name and length, so a test can tell
// which of the two was loaded.
std::vector<TimerPreset> threeCustom()
{
    return { preset("00000000-0000-4000-8000-000000000001", 120, "2 min"),
        preset("00000000-0000-4000-8000-000000000002", 240, "4 min"),
        preset("00000000-0000-4000-8000-000000000003", 480, "8 min") };
}

void storeList(InMemoryPreferences& prefs, const std::string& json)
{
    prefs.setData(PresetDefaults::presetsKey, bytesOf(json));
}

// Gives an empty string when nothing is stored, so a missing list differs from any stored JSON.
std::string storedList(const InMemoryPreferences& prefs)
{
    auto data = prefs.data(PresetDefaults::presetsKey);
    return data ? textOf(*data) : std::string();
}

// Holds the preferences, a store on them and counters for what the store reports. The order of the
// members matters: they are destroyed from the last to the first, so the subscriptions go before
// the store and the store before the preferences it uses. The callbacks capture this, so a fixture
// must stay where it was created.
struct Fixture {
    InMemoryPreferences prefs;
    // Optional so that a test can fill the preferences before the store reads them in its
    // constructor.
    std::optional<PresetStore> store;
    int persists = 0;
    int presetChanges = 0;
    int accentChanges = 0;
    Subscription presetSub, accentSub;

    // Connects only after the store is built, so the counters show later changes and not the
    // initial load.
    void open()
    {
        store.emplace(prefs, std::string(PresetDefaults::presetsKey));
        store->onLocalPersist = [this] { ++persists; };
        presetSub = store->presets.changed.connect([this](const auto&) { ++presetChanges; });
        accentSub = store->presetAccents.changed.connect([this](const auto&) { ++accentChanges; });
    }
};

} // namespace

// The stored text is compared literally, so the order of the fields and the whole number 300
// without a decimal point are part of the format. Reading is a little wider than writing: it takes
// lowercase ids and fractional seconds.
TEST(TimerPreset, JsonKeepsFieldOrderAndRequiresEveryKey)
{
    const TimerPreset five = PresetStore::factory()[0];
    EXPECT_EQ(dumpJson(five.toJson()),
        R"({"id":"A11C0000-0000-4000-8000-000000000012","name":"5 min","seconds":300,"kind":"builtin"})");
    EXPECT_EQ(TimerPreset::fromJson(five.toJson()), five);
    EXPECT_EQ(
        TimerPreset::fromJson(
            *parseJson(
                R"({"id":"a11c0000-0000-4000-8000-000000000012","name":"5 min","seconds":300.5,"kind":"builtin"})"))
            ->seconds,
        300.5);

    // The first four each lack one key. The others have all four keys, but with an unknown kind,
    // seconds given as text, an id that can't be parsed, or a number as the name.
    const char* unreadable[] = {
        R"({"name":"5 min","seconds":300,"kind":"builtin"})",
        R"({"id":"A11C0000-0000-4000-8000-000000000012","seconds":300,"kind":"builtin"})",
        R"({"id":"A11C0000-0000-4000-8000-000000000012","name":"5 min","kind":"builtin"})",
        R"({"id":"A11C0000-0000-4000-8000-000000000012","name":"5 min","seconds":300})",
        R"({"id":"A11C0000-0000-4000-8000-000000000012","name":"5 min","seconds":300,"kind":"custom"})",
        R"({"id":"A11C0000-0000-4000-8000-000000000012","name":"5 min","seconds":"300","kind":"builtin"})",
        R"({"id":"not-an-id","name":"5 min","seconds":300,"kind":"builtin"})",
        R"({"id":"A11C0000-0000-4000-8000-000000000012","name":5,"seconds":300,"kind":"builtin"})",
    };
    for (const char* text : unreadable) EXPECT_EQ(TimerPreset::fromJson(*parseJson(text)), std::nullopt) << text;

    TimerPreset renamed = five;
    renamed.name = "five";
    EXPECT_NE(renamed, five);
    // The name counts in both equality and hash. A hash over the id alone would treat a renamed
    // preset as unchanged.
    EXPECT_NE(std::hash<TimerPreset> {}(renamed), std::hash<TimerPreset> {}(five));
}

// The defaults are served from memory only. Nothing may be written and no callback may run, or a
// fresh install would look like a local change to sync.
TEST(PresetStore, FirstLaunchServesTheBuiltinsAndWritesNothing)
{
    Fixture f;
    f.open();
    const auto& presets = f.store->presets.get();
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets, PresetStore::factory());
    EXPECT_EQ(presets[0].id, kFive);
    EXPECT_EQ(presets[1].id, kTen);
    EXPECT_EQ(presets[2].id, kFifteen);
    EXPECT_EQ(presets[1].name, "10 min");
    EXPECT_EQ(presets[2].seconds, 900);
    EXPECT_TRUE(f.store->presetAccents.get().empty());
    EXPECT_TRUE(f.prefs.storedKeys().empty());
    EXPECT_EQ(f.persists, 0);
    EXPECT_EQ(PresetStore::resetTitle(), "5 / 10 / 15");
    EXPECT_EQ(f.store->snapSeconds(), (std::vector<double> { 300, 600, 900 }));
}

// One bad entry rejects the whole list, so the store never mixes stored presets with builtins.
TEST(PresetStore, LoadsOnlyAListOfThreeValidPresets)
{
    const std::string valid = dumpJson(toJsonValue(threeCustom()));
    {
        Fixture f;
        storeList(f.prefs, valid);
        f.open();
        EXPECT_EQ(f.store->presets.get(), threeCustom());
    }
    // In order: no JSON at all, an object instead of an array, two presets, four presets, a length
    // of 0, a length of 50000 above the limit of 43200, and an unknown kind. In the last three the
    // other two entries are valid, which shows that one bad entry is enough.
    const std::string fallbacks[] = {
        "not json",
        "{}",
        R"([{"id":"00000000-0000-4000-8000-000000000001","name":"a","seconds":120,"kind":"builtin"},
            {"id":"00000000-0000-4000-8000-000000000002","name":"b","seconds":240,"kind":"builtin"}])",
        dumpJson(toJsonValue(
            std::vector<TimerPreset> { threeCustom()[0], threeCustom()[1], threeCustom()[2], threeCustom()[0] })),
        R"([{"id":"00000000-0000-4000-8000-000000000001","name":"a","seconds":0,"kind":"builtin"},
            {"id":"00000000-0000-4000-8000-000000000002","name":"b","seconds":240,"kind":"builtin"},
            {"id":"00000000-0000-4000-8000-000000000003","name":"c","seconds":480,"kind":"builtin"}])",
        R"([{"id":"00000000-0000-4000-8000-000000000001","name":"a","seconds":120,"kind":"builtin"},
            {"id":"00000000-0000-4000-8000-000000000002","name":"b","seconds":50000,"kind":"builtin"},
            {"id":"00000000-0000-4000-8000-000000000003","name":"c","seconds":480,"kind":"builtin"}])",
        R"([{"id":"00000000-0000-4000-8000-000000000001","name":"a","seconds":120,"kind":"builtin"},
            {"id":"00000000-0000-4000-8000-000000000002","name":"b","seconds":240,"kind":"custom"},
            {"id":"00000000-0000-4000-8000-000000000003","name":"c","seconds":480,"kind":"builtin"}])",
    };
    for (const auto& text : fallbacks) {
        Fixture f;
        storeList(f.prefs, text);
        f.open();
        EXPECT_EQ(f.store->presets.get(), PresetStore::factory()) << text;
        // The damaged value stays until the next write replaces it.
        EXPECT_EQ(storedList(f.prefs), text);
    }
    {
        Fixture f; // a value of another type under the key
        // The content is valid, but it is stored as text where the store expects data, so it
        // counts as unreadable.
        f.prefs.setText(PresetDefaults::presetsKey, valid);
        f.open();
        EXPECT_EQ(f.store->presets.get(), PresetStore::factory());
    }
    {
        Fixture f; // the range ends are accepted
        auto edges = threeCustom();
        // The limits are inclusive: 1 second and 43200 seconds, which is 12 hours.
        edges[0].seconds = 1;
        edges[2].seconds = 43200;
        storeList(f.prefs, dumpJson(toJsonValue(edges)));
        f.open();
        EXPECT_EQ(f.store->presets.get(), edges);
    }
}

// Unlike the list, accents are filtered entry by entry. Of the four here two survive: "nope" is no
// identifier and "Violet" fails on its capital letter, while the lowercase id is accepted.
TEST(PresetStore, LoadsReadableAccentsOnly)
{
    Fixture f;
    f.prefs.set(PresetDefaults::presetAccentsKey,
        PreferenceValue { { kFive.text(), "lime" }, { "a11c0000-0000-4000-8000-000000000013", "coral" },
            { "nope", "cyan" }, { kFifteen.text(), "Violet" } });
    f.open();
    EXPECT_EQ(f.store->accent(kFive), Accent::lime);
    EXPECT_EQ(f.store->accent(kTen), Accent::coral);
    EXPECT_EQ(f.store->accent(kFifteen), std::nullopt);
    EXPECT_EQ(f.store->presetAccents.get().size(), 2u);

    Fixture mixed; // one value that is not text drops the whole dictionary
    // The number 3 makes this something other than a dictionary of texts, so the valid "lime" is
    // lost with it.
    mixed.prefs.set(PresetDefaults::presetAccentsKey, PreferenceValue { { kFive.text(), "lime" }, { kTen.text(), 3 } });
    mixed.open();
    EXPECT_TRUE(mixed.store->presetAccents.get().empty());

    Fixture other; // accents live under their own key whatever the list key
    other.prefs.set(PresetDefaults::presetAccentsKey, PreferenceValue { { kTen.text(), "cyan" } });
    PresetStore store(other.prefs, "other.presets");
    EXPECT_EQ(store.accent(kTen), Accent::cyan);
}

TEST(PresetStore, UpdateRoundsClampsAndRenames)
{
    // Lengths are rounded first and then clamped to 1 through 43200: 89.5 becomes 90, while 0.2
    // rounds to 0 and is raised to 1. The name follows the stored length: whole minutes read "5
    // min", 90 seconds read "1:30", and 3661 = 3600 + 60 + 1 reads "1:01:01".
    struct Case {
        double seconds;
        double stored;
        const char* name;
    } cases[] = { { 89.5, 90, "1:30" }, { 0.2, 1, "1s" }, { 50000, 43200, "720 min" }, { 300, 300, "5 min" },
        { 1200, 1200, "20 min" }, { -40, 1, "1s" }, { 3661.4, 3661, "1:01:01" } };
    for (const auto& c : cases) {
        Fixture f;
        f.open();
        f.store->update(kTen, c.seconds);
        const TimerPreset& changed = f.store->presets.get()[1];
        EXPECT_EQ(changed.seconds, c.stored) << c.seconds;
        EXPECT_EQ(changed.name, c.name) << c.seconds;
        EXPECT_EQ(changed.id, kTen);
        EXPECT_EQ(f.store->presets.get()[0], PresetStore::factory()[0]);
        // Two changes are published but only one callback runs, so sync gets the finished preset
        // once.
        EXPECT_EQ(f.persists, 1) << c.seconds;
        EXPECT_EQ(f.presetChanges, 2) << c.seconds; // the length, then the name

        // A second store on the same preferences proves that the change was written and can be
        // read back.
        PresetStore reopened(f.prefs, std::string(PresetDefaults::presetsKey));
        EXPECT_EQ(reopened.presets.get(), f.store->presets.get()) << c.seconds;
    }

    Fixture unknown;
    unknown.open();
    // An id that isn't in the list is ignored entirely: nothing is stored and no callback runs.
    unknown.store->update(Uuid::random(), 120);
    EXPECT_EQ(unknown.store->presets.get(), PresetStore::factory());
    EXPECT_EQ(unknown.persists, 0);
    EXPECT_FALSE(unknown.prefs.hasStoredValue(PresetDefaults::presetsKey));
}

// Resetting concerns only the list. The accent stays because the builtins keep their ids, so it
// still belongs to the same preset.
TEST(PresetStore, ResetRestoresBuiltinsAndKeepsAccents)
{
    Fixture f;
    f.open();
    f.store->update(kFive, 90);
    f.store->setAccent(Accent::violet, kFive);
    ASSERT_EQ(f.persists, 2);

    f.store->reset();
    EXPECT_EQ(f.persists, 3);
    EXPECT_EQ(f.store->presets.get(), PresetStore::factory());
    EXPECT_EQ(f.store->accent(kFive), Accent::violet);
    // The builtins are written out in full rather than the key being removed, so the stored value
    // is a normal list.
    EXPECT_EQ(storedList(f.prefs), dumpJson(toJsonValue(PresetStore::factory())));
}

// Setting no accent removes the entry. Each change writes the whole dictionary but leaves the list
// key alone, so the builtins are still not stored after two accent changes.
TEST(PresetStore, AccentsAreSetRemovedAndWrittenAsText)
{
    Fixture f;
    // An identifier that none of the builtins has.
    const Uuid gone = *Uuid::fromText("00000000-0000-4000-8000-0000000000AA");
    f.prefs.set(PresetDefaults::presetAccentsKey, PreferenceValue { { gone.text(), "coral" } });
    f.open();

    f.store->setAccent(Accent::cyan, kTen);
    EXPECT_EQ(f.persists, 1);
    EXPECT_EQ(f.accentChanges, 1);
    EXPECT_EQ(f.store->accent(kTen), Accent::cyan);
    // An accent of a preset no longer in the list is kept and written back.
    EXPECT_EQ(*f.prefs.dictionary(PresetDefaults::presetAccentsKey),
        (PreferenceValue { { gone.text(), "coral" }, { kTen.text(), "cyan" } }));
    EXPECT_EQ(
        f.store->syncedAccents(), (PresetStore::AccentTexts { { gone.text(), "coral" }, { kTen.text(), "cyan" } }));

    f.store->setAccent(std::nullopt, kTen);
    EXPECT_EQ(f.persists, 2);
    EXPECT_EQ(f.store->accent(kTen), std::nullopt);
    EXPECT_EQ(*f.prefs.dictionary(PresetDefaults::presetAccentsKey), (PreferenceValue { { gone.text(), "coral" } }));
    EXPECT_FALSE(f.prefs.hasStoredValue(PresetDefaults::presetsKey));
}

TEST(PresetStore, MatchingFindsTheFirstPresetWithinHalfASecond)
{
    Fixture f;
    f.open();
    // The distance may be exactly half a second: 300.5 and 299.5 are both 0.5 away from 300 and
    // match, while 300.6 doesn't.
    EXPECT_EQ(f.store->matching(300.5)->id, kFive);
    EXPECT_EQ(f.store->matching(299.5)->id, kFive);
    EXPECT_EQ(f.store->matching(300.6), std::nullopt);
    EXPECT_EQ(f.store->matching(450), std::nullopt);
    EXPECT_EQ(f.store->matching(600)->id, kTen);

    f.store->update(kFifteen, 600); // two presets of the same length: the first wins
    EXPECT_EQ(f.store->matching(600)->id, kTen);
}

// A synced copy replaces both the list and the accents, so the lime set before it is gone
// afterwards. The callback count stays at 1, because reporting the copy as a local change would
// send it straight back.
TEST(PresetStore, ReplaceSyncedTakesACopyWithoutEcho)
{
    Fixture f;
    f.open();
    f.store->setAccent(Accent::lime, kFive);
    ASSERT_EQ(f.persists, 1);

    const auto incoming = threeCustom();
    // Only the first accent can be read. The second has no valid identifier and "magenta" is not a
    // known accent, and neither is written back to the preferences.
    f.store->replaceSynced(incoming,
        { { incoming[0].id.text(), "violet" }, { "no-identifier", "lime" }, { incoming[1].id.text(), "magenta" } });
    EXPECT_EQ(f.persists, 1);
    EXPECT_EQ(f.store->presets.get(), incoming);
    EXPECT_EQ(f.store->presetAccents.get(), (PresetStore::Accents { { incoming[0].id, Accent::violet } }));
    EXPECT_EQ(storedList(f.prefs), dumpJson(toJsonValue(incoming)));
    EXPECT_EQ(
        *f.prefs.dictionary(PresetDefaults::presetAccentsKey), (PreferenceValue { { incoming[0].id.text(), "violet" } }));

    // Local changes after a synced copy are handed to sync again.
    f.store->update(incoming[2].id, 60);
    EXPECT_EQ(f.persists, 2);
}

// A synced list is checked, not repaired: 43201 and 0.5 would be adjusted by update, but here they
// reject the copy. The accents that came with it are dropped as well, since they belong to that
// list.
TEST(PresetStore, ReplaceSyncedIgnoresInvalidListsWhole)
{
    auto two = threeCustom();
    two.pop_back();
    auto tooLong = threeCustom();
    tooLong[1].seconds = 43201;
    auto tooShort = threeCustom();
    tooShort[2].seconds = 0.5;
    auto four = threeCustom();
    four.push_back(threeCustom()[0]);
    for (const auto& list : { two, tooLong, tooShort, four, std::vector<TimerPreset> {} }) {
        Fixture f;
        f.open();
        f.store->setAccent(Accent::coral, kTen);
        f.store->replaceSynced(list, { { kFive.text(), "violet" } });
        EXPECT_EQ(f.store->presets.get(), PresetStore::factory());
        EXPECT_EQ(f.store->presetAccents.get(), (PresetStore::Accents { { kTen, Accent::coral } }));
        EXPECT_FALSE(f.prefs.hasStoredValue(PresetDefaults::presetsKey));
        // The single write is the accent set above, so the refused copy didn't touch the key at
        // all.
        EXPECT_EQ(f.prefs.writeCount(PresetDefaults::presetAccentsKey), 1);
    }
}

TEST(PresetStore, EachOperationWritesAndPublishesOnlyItsOwnShare)
{
    // One operation on a fresh store, with the number of writes per key, published changes per
    // value and callbacks it should cause.
    struct Case {
        const char* name;
        std::function<void(PresetStore&)> run;
        int listWrites, accentWrites, presetChanges, accentChanges, persists;
    } cases[] = {
        { "update", [](PresetStore& s) { s.update(kTen, 90); }, 1, 0, 2, 0, 1 },
        { "update unknown", [](PresetStore& s) { s.update(Uuid::random(), 90); }, 0, 0, 0, 0, 0 },
        { "set accent", [](PresetStore& s) { s.setAccent(Accent::lime, kTen); }, 0, 1, 0, 1, 1 },
        { "remove accent", [](PresetStore& s) { s.setAccent(std::nullopt, kFive); }, 0, 1, 0, 1, 1 },
        { "reset", [](PresetStore& s) { s.reset(); }, 1, 0, 1, 0, 1 },
        { "replace synced", [](PresetStore& s) { s.replaceSynced(threeCustom(), {}); }, 1, 1, 1, 1, 0 },
        { "replace synced, two presets",
            [](PresetStore& s) {
                s.replaceSynced({ threeCustom()[0], threeCustom()[1] }, {});
            },
            0, 0, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        Fixture f;
        f.open();
        // The callback comes after the write, so sync publishes what is stored.
        std::string storedWhenCalled;
        // Replaces the handler that open installed, so it has to do the counting itself.
        f.store->onLocalPersist = [&] {
            ++f.persists;
            storedWhenCalled = storedList(f.prefs);
        };
        c.run(*f.store);
        EXPECT_EQ(f.prefs.writeCount(PresetDefaults::presetsKey), c.listWrites) << c.name;
        EXPECT_EQ(f.prefs.writeCount(PresetDefaults::presetAccentsKey), c.accentWrites) << c.name;
        EXPECT_EQ(f.presetChanges, c.presetChanges) << c.name;
        EXPECT_EQ(f.accentChanges, c.accentChanges) << c.name;
        EXPECT_EQ(f.persists, c.persists) << c.name;
        // Only operations that both write the list and call back can be compared. At the time of
        // the call the stored list must already be the final one.
        if (c.persists > 0 && c.listWrites > 0) {
            EXPECT_EQ(storedWhenCalled, storedList(f.prefs)) << c.name;
        }
    }

    // The list goes under the store's own key; the accents keep theirs.
    InMemoryPreferences prefs;
    // The accent key is fixed while the list key is chosen by the caller, so two stores on the
    // same preferences can differ in their presets but share the accents.
    PresetStore other(prefs, "other.presets");
    other.update(kFive, 120);
    other.setAccent(Accent::coral, kFive);
    EXPECT_TRUE(prefs.hasStoredValue("other.presets"));
    EXPECT_FALSE(prefs.hasStoredValue(PresetDefaults::presetsKey));
    EXPECT_EQ(*prefs.dictionary(PresetDefaults::presetAccentsKey), (PreferenceValue { { kFive.text(), "coral" } }));
    EXPECT_EQ(PresetStore(prefs, "other.presets").presets.get()[0].name, "2 min");
}

// Uses the store's default key and records what a listener sees at each step. The length is
// published first, so for a moment 90 seconds go with the old name "5 min"; a listener must not
// assume that the two agree until the second change.
TEST(PresetStore, UpdatePublishesLengthThenNameAndStoresTheList)
{
    InMemoryPreferences prefs;
    PresetStore store(prefs);
    std::vector<std::pair<double, std::string>> seen;
    // Copies the values out at each call, because the list has already moved on by the time they
    // are checked.
    auto sub = store.presets.changed.connect(
        [&](const std::vector<TimerPreset>& p) { seen.emplace_back(p[0].seconds, p[0].name); });
    store.update(*Uuid::fromText("A11C0000-0000-4000-8000-000000000012"), 89.5);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::pair<double, std::string> { 90, "5 min" }));
    EXPECT_EQ(seen[1], (std::pair<double, std::string> { 90, "1:30" }));
    ASSERT_TRUE(prefs.data(PresetDefaults::presetsKey));
    // Compares the exact text to pin the format for the whole list: the changed preset keeps its
    // place and id, and the two untouched ones are written along with it.
    EXPECT_EQ(textOf(*prefs.data(PresetDefaults::presetsKey)),
        R"([{"id":"A11C0000-0000-4000-8000-000000000012","name":"1:30","seconds":90,"kind":"builtin"},)"
        R"({"id":"A11C0000-0000-4000-8000-000000000013","name":"10 min","seconds":600,"kind":"builtin"},)"
        R"({"id":"A11C0000-0000-4000-8000-000000000014","name":"15 min","seconds":900,"kind":"builtin"}])");
}
