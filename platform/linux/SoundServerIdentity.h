#pragma once
// How the app is named to the sound server. Qt's PulseAudio backend names
// its client "QtPulseAudio:<pid>", and that is what a mixer lists; libpulse
// lets the environment override the client's properties, so the app sets
// that before Qt Multimedia starts. PipeWire's PulseAudio server reads the
// same properties.

#include <string>
#include <string_view>

namespace bexo {

struct SoundServerIdentity {
    SoundServerIdentity() = delete;

    // The environment variable libpulse reads the override from.
    static constexpr const char* variable = "PULSE_PROP_OVERRIDE";

    // "application.name='Bexo' application.id='app.bexo.Bexo' application.icon_name='app.bexo.Bexo'"
    static std::string properties(std::string_view name, std::string_view identifier);
    // Sets the variable for this process, unless the user has set it.
    static void apply(std::string_view name, std::string_view identifier);
};

} // namespace bexo
