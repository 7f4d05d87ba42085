/*
 * Mirrors the login-item service into published values. setEnabled() asks the service for the
 * change, then refresh() reads back what it reports, so the switch follows the service and not the
 * request.
 */
#include "app/services/LoginItemStore.h"

#include "core/foundation/Log.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

constexpr Log kLog("login");

} // namespace

LoginItemStore::LoginItemStore(std::shared_ptr<LoginItemBacking> backing_)
    : backing(std::move(backing_))
{
    refresh();
}

void LoginItemStore::refresh()
{
    isEnabled = backing->isEnabled();
    needsApproval = backing->needsApproval();
}

void LoginItemStore::setEnabled(bool on)
{
    const auto error = on ? backing->registerItem() : backing->unregisterItem();
    if (error) {
        kLog.error(std::string(on ? "login item register failed: " : "login item unregister failed: ") + *error);
        warning = updateFailedWarning();
    } else {
        warning = std::nullopt;
    }
    refresh();
    // Checked last, on the state just read, so a pending approval replaces the failure warning or
    // the cleared one.
    if (needsApproval.get()) warning = approvalWarning();
}

std::string LoginItemStore::updateFailedWarning()
{
    return localized("Couldn\u2019t update your startup applications.");
}

std::string LoginItemStore::approvalWarning()
{
    return localized("Allow Bexo in your desktop\u2019s startup applications.");
}

} // namespace bexo
