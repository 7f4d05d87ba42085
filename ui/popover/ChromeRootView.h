#pragma once
// What the popover panel hosts: the root view of the menu and of the
// confirm step, built fresh for each presentation from this context. The
// popover shell supplies the real view through `ChromeRootFactory`; until
// then the panel shows an empty page of the right size.

#include <functional>

#include <QWidget>

#include "app/statusbar/ChromeRootMode.h"

namespace bexo {

class TimerModel;

struct ChromeRootContext {
    ChromeRootMode mode;
    TimerModel* model = nullptr;
    std::function<void()> onDismiss;
    std::function<void()> onStart;
    std::function<void()> onCancel;
    // Asks the panel to measure its content again and resize over `seconds`.
    std::function<void(double seconds)> onRelayout;
    std::function<void(bool open)> onSettingsOpen;
    bool startOnSettings = false;
};

using ChromeRootFactory = std::function<QWidget*(const ChromeRootContext& context)>;

// The empty root view: transparent, with the height a content that has not
// measured itself would get.
QWidget* makeEmptyChromeRoot(const ChromeRootContext& context);

} // namespace bexo
