/*
 * Runs LoginItemStore over an in-memory login item and checks the state and the warning it shows.
 * The tests set the item's state or failure by hand, call setEnabled() or refresh(), and read the
 * store's values. Warnings are compared as whole texts, so the fixture fixes the language first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/services/LoginItemStore.h"
#include "core/text/TextLookup.h"
#include "platform/memory/MemoryLoginItem.h"

using namespace bexo;

namespace {

struct LoginItemStoreTest : ::testing::Test {
    std::shared_ptr<MemoryLoginItem> item = std::make_shared<MemoryLoginItem>();
    // The language is shared by the whole process. This initialiser runs before SetUp changes it,
    // and TearDown puts it back, which also undoes the switch to Spanish in the last test.
    TextLanguage saved = TextTables::currentLanguage();
    void SetUp() override { TextTables::setCurrentLanguage(TextLanguage::english); }
    void TearDown() override { TextTables::setCurrentLanguage(saved); }
};

const std::string kFailed = "Couldn\u2019t update your startup applications.";
const std::string kApproval = "Allow Bexo in your desktop\u2019s startup applications.";

} // namespace

TEST_F(LoginItemStoreTest, ReadsTheServiceAtOnce)
{
    item->enabled = true;
    LoginItemStore store(item);
    EXPECT_TRUE(store.isEnabled.get());
    EXPECT_FALSE(store.needsApproval.get());
    EXPECT_FALSE(store.warning.get());
}

TEST_F(LoginItemStoreTest, SwitchingToWhatIsAlreadySoClearsTheWarning)
{
    // The service itself skips what is already so; the store still clears
    // an earlier warning.
    LoginItemStore store(item);
    store.warning = std::string("old");
    store.setEnabled(false);
    EXPECT_FALSE(store.warning.get());
    EXPECT_FALSE(store.isEnabled.get());

    item->enabled = true;
    // The item changed behind the store's back; refreshing first makes the next call a request for
    // what the store already shows.
    store.refresh();
    store.warning = std::string("old");
    store.setEnabled(true);
    EXPECT_FALSE(store.warning.get());
    EXPECT_TRUE(store.isEnabled.get());
}

TEST_F(LoginItemStoreTest, AFailureWarnsAndShowsTheRealState)
{
    LoginItemStore store(item);
    item->failure = "denied";
    store.setEnabled(true);
    // The store shows what the item reports, not what was asked for.
    EXPECT_FALSE(store.isEnabled.get());
    EXPECT_EQ(store.warning.get(), kFailed);

    item->failure.reset();
    store.setEnabled(true);
    EXPECT_TRUE(store.isEnabled.get());
    EXPECT_FALSE(store.warning.get());
}

TEST_F(LoginItemStoreTest, ARegistrationHeldForApprovalSaysWhereToAllowIt)
{
    LoginItemStore store(item);
    item->approvalRequired = true;
    item->failure = "held"; // the approval text replaces the error text
    item->pendingApproval = true;
    store.setEnabled(true);
    EXPECT_FALSE(store.isEnabled.get());
    EXPECT_TRUE(store.needsApproval.get());
    EXPECT_EQ(store.warning.get(), kApproval);

    // Now the call succeeds and the item is still not enabled, so the warning has to come from the
    // need for approval and not from an error.
    item->failure.reset();
    item->pendingApproval = false;
    store.setEnabled(true);
    EXPECT_FALSE(store.isEnabled.get());
    EXPECT_TRUE(store.needsApproval.get());
    EXPECT_EQ(store.warning.get(), kApproval);

    TextTables::setCurrentLanguage(TextLanguage::spanish);
    // The warning holds finished text, so the request is repeated to get it in the new language.
    store.setEnabled(true);
    EXPECT_EQ(store.warning.get(), "Permite Bexo en las aplicaciones de inicio del escritorio.");
}
