#pragma once
// A language model for tests: availability and locales set by hand.

#include <set>
#include <string>

#include "platform/LanguageModel.h"

namespace bexo {

class FakeLanguageModel : public LanguageModel {
public:
    bool available = true;
    std::set<std::string, std::less<>> locales { "en", "es" };

    bool isAvailable() const override { return available; }
    bool supportsLocale(std::string_view identifier) const override { return locales.contains(identifier); }
};

// Installs a model as the system default for one scope.
class ScopedLanguageModel {
public:
    explicit ScopedLanguageModel(std::shared_ptr<LanguageModel> model)
        : old_(LanguageModel::setSystemDefault(std::move(model)))
    {
    }
    ~ScopedLanguageModel() { LanguageModel::setSystemDefault(std::move(old_)); }
    ScopedLanguageModel(const ScopedLanguageModel&) = delete;
    ScopedLanguageModel& operator=(const ScopedLanguageModel&) = delete;

private:
    std::shared_ptr<LanguageModel> old_;
};

} // namespace bexo
