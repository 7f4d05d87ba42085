/*
 * Walks the table of settings rows and checks the rules its lines must keep: ids match positions,
 * names are unique, a stored key is shared by one pair at most, shown texts have a translation,
 * and a kind binds what its control needs. The last test changes the bound settings through a
 * model, compares the preferences with the new values, then builds a second model on the same rig
 * and reads them back. Choice fields point to members of different enum types, so two visitors
 * turn them into stored text.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>

#include "app/settings/SettingsRows.h"
#include "core/text/TextLookup.h"
#include "model/ModelTestRig.h"

using namespace bexo;
using bexo::testing::ModelTestRig;
using K = SettingsRowKind;

namespace {

// Joins several lambdas into one visitor by inheriting their call operators, so std::visit can
// pick the empty case or the generic field case by type.
template <class... F> struct Overloaded : F... {
    using F::operator()...;
};

// A choice row's setting is set to a value it does not hold; the stored
// text of that value.
std::string changeChoice(AppSettings& settings, const SettingsChoiceField& choice)
{
    // An unbound choice gives an empty string, as does an enum with no second value; the calling
    // test asserts on that. E is deduced from the member pointer, so one lambda serves the
    // different enums.
    return std::visit(Overloaded { [](std::monostate) { return std::string(); },
                          [&settings]<class E>(ModelField<E> AppSettings::*field) {
                              const E now = (settings.*field).get();
                              for (const E value : allCases<E>())
                                  if (value != now) {
                                      // Assigned through the model's field, not written to the
                                      // preferences here; the test then expects the same text to
                                      // have reached them.
                                      settings.*field = value;
                                      return std::string(toText(value));
                                  }
                              return std::string();
                          } },
        choice);
}

// Reads the text without changing the setting, for comparing the second model with what the first
// one stored.
std::string choiceText(const AppSettings& settings, const SettingsChoiceField& choice)
{
    return std::visit(Overloaded { [](std::monostate) { return std::string(); },
                          [&settings]<class E>(ModelField<E> AppSettings::*field) {
                              return std::string(toText((settings.*field).get()));
                          } },
        choice);
}

} // namespace

// The rules every line of the rows' table keeps; the lines themselves are
// not restated here.

TEST(SettingsRowTableTest, RowsStandInIdOrderAndAreFoundByTheirWholeName)
{
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < SettingsRows::all().size(); ++i) {
        const SettingsRow& row = SettingsRows::all()[i];
        EXPECT_EQ(static_cast<std::size_t>(row.id), i) << row.name;
        // Addresses are compared, so of must return the table's own row and not a copy.
        EXPECT_EQ(&SettingsRows::of(row.id), &row);
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_FALSE(row.name.empty());
        EXPECT_EQ(settingsRowId(row.id), row.name);
        EXPECT_EQ(settingsRow(row.name), row.id);
    }
    EXPECT_EQ(settingsRow("quit"), SettingsRowID::quit);
    EXPECT_EQ(settingsRow("showbexo"), std::nullopt);
    EXPECT_EQ(settingsRow("Quit"), std::nullopt);
    EXPECT_EQ(settingsRow("quit "), std::nullopt);
    EXPECT_EQ(settingsRow(""), std::nullopt);
}

TEST(SettingsRowTableTest, NoTwoRowsStoreOneKeyButTheResetBesideTheFieldsItResets)
{
    std::map<std::string_view, const SettingsRow*> owners;
    for (const SettingsRow& row : SettingsRows::all()) {
        if (row.key.empty()) continue;
        EXPECT_TRUE(row.key.starts_with("vesk.")) << row.name;
        // emplace leaves the first owner in place and reports a repeat. The repeat must stand
        // exactly one id after that owner, so a third row with the same key fails.
        const auto [at, fresh] = owners.emplace(row.key, &row);
        if (fresh) continue;
        // "Reset to defaults" writes the preset fields' key, and stands right after them.
        const SettingsRow& first = *at->second;
        EXPECT_EQ(first.kind, K::presetFields) << row.name;
        EXPECT_EQ(row.kind, K::textButton) << row.name;
        EXPECT_EQ(static_cast<int>(row.id), static_cast<int>(first.id) + 1) << row.name;
    }
}

TEST(SettingsRowTableTest, EveryShownTextOfARowIsInTheCatalogue)
{
    for (const SettingsRow& row : SettingsRows::all())
        for (const std::string_view text : { row.title, row.help, row.field.unit })
            if (!text.empty()) {
                // The shown text is itself the lookup key.
                EXPECT_TRUE(TextTables::find(text, TextLanguage::spanish).has_value()) << row.name << ": " << text;
            }
}

TEST(SettingsRowTableTest, EachKindBindsWhatItsControlNeeds)
{
    for (const SettingsRow& row : SettingsRows::all()) {
        SCOPED_TRACE(std::string(row.name));
        // There is no default, so a compiler that warns on unhandled enum values points out a new
        // kind. The second switch has one, because its remaining kinds share a rule: they bind no
        // choice.
        switch (row.kind) {
        case K::toggle:
            // A toggle shows its title and help; one without a field is the
            // login item's, which stores no key of ours.
            EXPECT_FALSE(row.title.empty());
            EXPECT_FALSE(row.help.empty());
            // A flag and a key come together or not at all.
            EXPECT_EQ(row.field.flag == nullptr, row.key.empty());
            break;
        case K::shortcut:
            // Asserted, since the next line dereferences it: the table's key must agree with the
            // one derived from the action.
            ASSERT_TRUE(row.field.action.has_value());
            EXPECT_EQ(row.key, HotkeyActions::preferencesKey(*row.field.action));
            break;
        case K::minutesRow:
            EXPECT_NE(row.field.number, nullptr);
            EXPECT_FALSE(row.title.empty());
            break;
        case K::pomodoroWell:
            // A well binds its number with a range and a unit; the row under
            // the wells binds its switch.
            if (row.field.number) {
                // Strict bounds put most at 2 or higher, so most - 1 in the storing test is still
                // within the range.
                EXPECT_LT(0, row.field.least);
                EXPECT_LT(row.field.least, row.field.most);
                EXPECT_FALSE(row.field.unit.empty());
                EXPECT_FALSE(row.title.empty());
            } else {
                EXPECT_NE(row.field.flag, nullptr);
            }
            EXPECT_TRUE(row.onMainPage);
            break;
        case K::slider:
        case K::menuRow:
        case K::focusSound:
        case K::accent:
        case K::panel:
        case K::runningPlace:
        case K::textButton:
            EXPECT_FALSE(row.title.empty());
            break;
        case K::notifications:
        case K::reminder:
        case K::presetFields:
        case K::link:
        case K::footer:
            break;
        }
        // The rows that pick one of a setting's values bind that setting, of
        // the kind their control offers; no other row binds a choice.
        switch (row.kind) {
        case K::accent:
            EXPECT_NE(row.field.choiceOf<Accent>(), nullptr);
            break;
        case K::panel:
            EXPECT_NE(row.field.choiceOf<TrayDisplay>(), nullptr);
            break;
        case K::runningPlace:
            EXPECT_NE(row.field.choiceOf<RunningTimerPlace>(), nullptr);
            break;
        case K::focusSound:
            EXPECT_NE(row.field.choiceOf<FocusSound>(), nullptr);
            break;
        default:
            EXPECT_TRUE(std::holds_alternative<std::monostate>(row.field.choice));
        }
        // A row no sub-page lists waits on nothing.
        if (!row.section) {
            EXPECT_EQ(row.listed, SettingsRowListed::always);
        }
    }
}

TEST(SettingsRowTableTest, EveryBoundRowStoresItsKeyAndANewModelReadsItBack)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    std::map<std::string_view, PreferenceValue> written;
    for (const SettingsRow& row : SettingsRows::all()) {
        SCOPED_TRACE(std::string(row.name));
        if (const auto flag = row.field.flag) {
            // A bound row without a key could not be read back; a failed assert ends the whole
            // test, not just this row.
            ASSERT_FALSE(row.key.empty());
            // Flipping the current value gives a real change whatever the default is.
            const bool changed = !(model->settings().*flag).get();
            model->settings().*flag = changed;
            EXPECT_EQ(rig.prefs->storedValue(row.key), PreferenceValue(changed));
            written.emplace(row.key, changed);
        }
        if (const auto number = row.field.number) {
            ASSERT_FALSE(row.key.empty());
            // A value inside every row's range that none of them starts at.
            const int changed = row.field.most > 0 ? row.field.most - 1 : 95;
            ASSERT_NE((model->settings().*number).get(), changed);
            model->settings().*number = changed;
            EXPECT_EQ(rig.prefs->storedValue(row.key), PreferenceValue(changed));
            written.emplace(row.key, changed);
        }
        if (!std::holds_alternative<std::monostate>(row.field.choice)) {
            ASSERT_FALSE(row.key.empty());
            const std::string changed = changeChoice(model->settings(), row.field.choice);
            ASSERT_FALSE(changed.empty());
            EXPECT_EQ(rig.prefs->storedValue(row.key), PreferenceValue(changed));
            written.emplace(row.key, changed);
        }
    }
    // Keeps the test from passing on a table where nothing is bound.
    EXPECT_FALSE(written.empty());

    // Built from the same rig after the changes, so its settings are compared with what the first
    // model left in the preferences.
    auto reread = rig.build(false);
    for (const SettingsRow& row : SettingsRows::all()) {
        SCOPED_TRACE(std::string(row.name));
        if (const auto flag = row.field.flag) {
            // at throws for a key the first loop did not write, so a missed row can't pass
            // unnoticed.
            EXPECT_EQ(PreferenceValue((reread->settings().*flag).get()), written.at(row.key));
        }
        if (const auto number = row.field.number) {
            EXPECT_EQ(PreferenceValue((reread->settings().*number).get()), written.at(row.key));
        }
        // The model starts with coral whatever accent is stored.
        if (!std::holds_alternative<std::monostate>(row.field.choice) && row.id != SettingsRowID::accent) {
            EXPECT_EQ(PreferenceValue(choiceText(reread->settings(), row.field.choice)), written.at(row.key));
        }
    }
}
