#include "app/services/LoginItemStore.h"

#include <mutex>

#include "core/foundation/Log.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

constexpr Log kLog("login");

void registerTexts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            { { "Couldn\u2019t update your startup applications.", "No se pudieron actualizar las aplicaciones de inicio." },
                { "Allow Bexo in your desktop\u2019s startup applications.",
                    "Permite Bexo en las aplicaciones de inicio del escritorio." } });
    });
}

} // namespace

LoginItemStore::LoginItemStore(std::shared_ptr<LoginItemBacking> backing_)
    : backing(std::move(backing_))
{
    registerTexts();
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
    if (needsApproval.get()) warning = approvalWarning();
}

std::string LoginItemStore::updateFailedWarning()
{
    registerTexts();
    return localized("Couldn\u2019t update your startup applications.");
}

std::string LoginItemStore::approvalWarning()
{
    registerTexts();
    return localized("Allow Bexo in your desktop\u2019s startup applications.");
}

} // namespace bexo
