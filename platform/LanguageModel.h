#pragma once
// The on-device language model that reads sentences into timers. Linux has
// none: the process default reports itself unavailable, so the sentence
// reader's rules take every phrase. Tests install a fake.

#include <memory>
#include <string_view>

namespace bexo {

class LanguageModel {
public:
    virtual ~LanguageModel() = default;

    // The model can be used now.
    virtual bool isAvailable() const = 0;
    // The model reads the language of a locale identifier such as "es".
    virtual bool supportsLocale(std::string_view identifier) const = 0;

    // The system's default model; never null.
    static std::shared_ptr<LanguageModel> systemDefault();
    // Replaces the default (null restores the unavailable one); returns the old one.
    static std::shared_ptr<LanguageModel> setSystemDefault(std::shared_ptr<LanguageModel> model);
};

// What a system without an on-device model has.
class UnavailableLanguageModel final : public LanguageModel {
public:
    bool isAvailable() const override { return false; }
    bool supportsLocale(std::string_view) const override { return false; }
};

} // namespace bexo
