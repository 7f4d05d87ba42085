#pragma once
// What the welcome flow's and what's-new sheet's checks share: a language
// for the length of a check.

#include "core/text/TextLookup.h"

namespace bexo::testing {

class LanguageScope {
public:
    explicit LanguageScope(TextLanguage language)
        : before_(TextTables::currentLanguage())
    {
        TextTables::setCurrentLanguage(language);
    }
    ~LanguageScope() { TextTables::setCurrentLanguage(before_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    TextLanguage before_;
};

} // namespace bexo::testing
