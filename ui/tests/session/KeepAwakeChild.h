#pragma once
// The app's keep-awake in a process of its own, for the test that ends it
// with SIGTERM: a model on the real screensaver preventer and the Linux
// system events, released at termination as the application delegate
// does, kept awake until turned off. Prints "held" once the
// screensaver holds, then runs until terminated.

namespace bexo::testing {

constexpr const char* kKeepAwakeChildArgument = "--keep-awake-child";

int runKeepAwakeChild();

} // namespace bexo::testing
