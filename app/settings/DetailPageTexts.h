#pragma once
// The Spanish texts of the Reminders, Keep awake, Quick timers and About
// pages, registered once with the settings texts.

namespace bexo {

void registerDetailPageTexts();

} // namespace bexo
