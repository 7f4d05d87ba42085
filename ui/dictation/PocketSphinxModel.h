#pragma once
// Where PocketSphinx's US English model lies. Only files are looked at: the
// app offers dictation from this before the dictation module is loaded.

#include <optional>
#include <string>

namespace bexo {

// Where the model files are; none when one is missing.
struct PocketSphinxModel {
    std::string acousticModel;
    std::string languageModel;
    std::string dictionary;

    // The en-us model under the package's model folder (pkg-config's
    // `modeldir` for pocketsphinx, fixed when the app was built).
    static std::optional<PocketSphinxModel> installed();
    static std::optional<PocketSphinxModel> under(const std::string& modelDir);
    static std::string builtInModelDir();
};

} // namespace bexo
