#pragma once
// What the app's entry holds of the status item: it owns it for the whole
// run and asks it to open the popover when a second launch hands over.

namespace bexo {

class StatusItemHandle {
public:
    virtual ~StatusItemHandle() = default;

    // Shows the popover under the status item.
    virtual void openPopover() = 0;
};

} // namespace bexo
