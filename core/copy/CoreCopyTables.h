#pragma once
// The core's own text tables, keyed by English text.

#include "core/text/TextLookup.h"

namespace bexo {

// The core's texts: English (each key listed, mostly as itself) and Spanish.
TextTables::Table coreCopyTable(TextLanguage language);
// App texts of the design system (accent titles); Spanish only, English
// falls back to the key.
TextTables::Table designCopyTable(TextLanguage language);

} // namespace bexo
