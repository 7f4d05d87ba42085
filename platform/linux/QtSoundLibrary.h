#pragma once
// The app's sounds through Qt Multimedia: WAVE files under the resources'
// "Sounds" folder (or their root), named by the sounds' logical base names.
// The desktop's own sound theme is in a format Qt's sound effects cannot
// play, so there are no system sounds.

#include <filesystem>

#include "platform/SoundLibrary.h"

namespace bexo {

class QtSoundLibrary final : public SoundLibrary {
public:
    explicit QtSoundLibrary(std::filesystem::path resourceDir);

    std::unique_ptr<Sound> bundled(std::string_view baseName) override;
    std::unique_ptr<Sound> system(std::string_view baseName) override;
    std::optional<std::string> bundledPath(std::string_view baseName) const override;
    bool canPlay() const override;

private:
    std::filesystem::path resourceDir_;
};

} // namespace bexo
