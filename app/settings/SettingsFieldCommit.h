#pragma once
// The settings pages' commit token: a page that is about to close or
// switch changes it, so that a minutes or preset field still being edited
// commits first.

#include "core/foundation/Signal.h"

namespace bexo {

class SettingsFieldCommit {
public:
    int value() const { return value_; }
    void bump()
    {
        ++value_;
        changed.emit(value_);
    }
    Signal<int> changed;

private:
    int value_ = 0;
};

} // namespace bexo
