#pragma once
// A display connection of its own that hears one kind of XInput2 raw event
// (XI_RawMotion, XI_RawButtonPress) from every master device, wherever the
// pointer is: raw events grab nothing, so every press still reaches its
// window. The watches of the pointer build on it. Off X11, or without
// XInput2, it hears nothing.

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace bexo {

class XRawInput {
public:
    // `heard` gets, once per read of the connection, the details (the button,
    // for presses) of the events that came; never with none.
    XRawInput(int rawEvent, std::function<void(const std::vector<int>& details)> heard);
    ~XRawInput();
    XRawInput(const XRawInput&) = delete;
    XRawInput& operator=(const XRawInput&) = delete;

    bool listening() const { return display_ != nullptr; }
    // Hears nothing more; the connection closes with this object.
    void stop();
    // The connection (a Display*), for questions that go with the events.
    void* display() const { return display_; }

private:
    void drain();

    int rawEvent_ = 0;
    std::function<void(const std::vector<int>&)> heard_;
    void* display_ = nullptr; // Display*, kept out of this header
    int xinputOpcode_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace bexo
