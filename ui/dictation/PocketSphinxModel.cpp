/*
 * Builds the paths of the en-us model's three parts and gives them out only when all are on disk;
 * their contents are not read.
 */
#include "ui/dictation/PocketSphinxModel.h"

#include <filesystem>

#ifndef BEXO_POCKETSPHINX_MODELDIR
#define BEXO_POCKETSPHINX_MODELDIR "/usr/share/pocketsphinx/model"
#endif

namespace bexo {

std::string PocketSphinxModel::builtInModelDir() { return BEXO_POCKETSPHINX_MODELDIR; }

std::optional<PocketSphinxModel> PocketSphinxModel::installed() { return under(builtInModelDir()); }

std::optional<PocketSphinxModel> PocketSphinxModel::under(const std::string& modelDir)
{
    namespace fs = std::filesystem;
    // The name occurs twice: under /usr/share/pocketsphinx/model the acoustic model is the folder
    // en-us/en-us, with the other two files beside it.
    const fs::path base = fs::path(modelDir) / "en-us";
    PocketSphinxModel model { (base / "en-us").string(), (base / "en-us.lm.bin").string(),
        (base / "cmudict-en-us.dict").string() };
    // With an error_code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code error;
    if (!fs::is_directory(model.acousticModel, error) || !fs::is_regular_file(model.languageModel, error)
        || !fs::is_regular_file(model.dictionary, error))
        return std::nullopt;
    return model;
}

} // namespace bexo
