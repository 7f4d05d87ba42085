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
            { { "Couldn\u2019t update Login Items.", "No se pudieron actualizar los ítems de inicio." },
                { "Allow Bexo in System Settings \u2192 General \u2192 Login Items.",
                    "Permite Bexo en Ajustes del Sistema \u2192 General \u2192 Ítems de inicio." } });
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
        warning = localized("Couldn\u2019t update Login Items.");
    } else {
        warning = std::nullopt;
    }
    refresh();
    if (needsApproval.get()) warning = localized("Allow Bexo in System Settings \u2192 General \u2192 Login Items.");
}

} // namespace bexo
