#pragma once
// The Spanish texts of the Sync sub-page.

namespace bexo {

void registerSyncSettingsTexts();

} // namespace bexo
