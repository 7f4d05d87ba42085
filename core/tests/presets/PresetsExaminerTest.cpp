/*
 * Changes one preset's length through a PresetStore on in-memory preferences, then checks what a
 * listener saw along the way and the exact JSON text left behind.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/presets/PresetStore.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

TEST(PresetsExaminer, UpdatePublishesLengthThenNameAndStoresTheList)
{
    InMemoryPreferences prefs;
    PresetStore store(prefs);
    std::vector<std::pair<double, std::string>> seen;
    auto sub = store.presets.changed.connect(
        [&](const std::vector<TimerPreset>& p) { seen.emplace_back(p[0].seconds, p[0].name); });
    store.update(*Uuid::fromText("A11C0000-0000-4000-8000-000000000012"), 89.5);
    ASSERT_EQ(seen.size(), 2u);
    // Listeners are called twice for one update, so the first call shows an in-between state: the
    // length is already 90 but the name is still the old one. Only the second call has both.
    EXPECT_EQ(seen[0], (std::pair<double, std::string> { 90, "5 min" }));
    EXPECT_EQ(seen[1], (std::pair<double, std::string> { 90, "1:30" }));
    ASSERT_TRUE(prefs.data(BexoDefaults::presetsKey));
    EXPECT_EQ(textOf(*prefs.data(BexoDefaults::presetsKey)),
        R"([{"id":"A11C0000-0000-4000-8000-000000000012","name":"1:30","seconds":90,"kind":"builtin"},)"
        R"({"id":"A11C0000-0000-4000-8000-000000000013","name":"10 min","seconds":600,"kind":"builtin"},)"
        R"({"id":"A11C0000-0000-4000-8000-000000000014","name":"15 min","seconds":900,"kind":"builtin"}])");
}
