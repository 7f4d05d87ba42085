/*
 * Decides from simple text checks whether `SentenceHost` hands a phrase to the model. `wantsModel`
 * joins the checks: model and language first, then plain lengths are turned away, then numbers and
 * length words decide. Numbers are counted on the text as typed, words are looked up in its folded
 * form.
 */
#include "core/sentence/SentenceGate.h"

#include <array>

#include "core/duration/DurationFormat.h"
#include "core/sentence/SentenceText.h"
#include "core/text/TextLookup.h"
#include "platform/LanguageModel.h"

namespace bexo {

using namespace sentence;

namespace {

// Compared whole and exactly with folded text, so entries need to be in folded form.
constexpr std::array<std::string_view, 20> kLengthWords {
    "second",
    "seconds",
    "sec",
    "secs",
    "minute",
    "minutes",
    "min",
    "mins",
    "hour",
    "hours",
    "half",
    "quarter",
    "segundo",
    "segundos",
    "minuto",
    "minutos",
    "hora",
    "horas",
    "media",
    "cuarto",
};

bool isLengthWord(std::string_view folded)
{
    for (auto word : kLengthWords)
        if (word == folded) return true;
    return false;
}

} // namespace

bool SentenceGate::available()
{
    return LanguageModel::systemDefault()->isAvailable();
}

bool SentenceGate::readsAppLanguage()
{
    const auto model = LanguageModel::systemDefault();
    if (!model->isAvailable()) return false;
    const std::string_view language = languageCode(TextTables::currentLanguage());
    // Only Spanish is put to the model; any other app language counts as readable.
    if (!language.starts_with("es")) return true;
    return model->supportsLocale("es");
}

const std::unordered_set<std::string>& SentenceGate::lengthWords()
{
    static const std::unordered_set<std::string> words = [] {
        std::unordered_set<std::string> out;
        for (auto word : kLengthWords) out.emplace(word);
        return out;
    }();
    return words;
}

int SentenceGate::numberRuns(std::string_view text)
{
    const PhraseText chars(text);
    int runs = 0;
    for (std::size_t i = 0; i < chars.size(); ++i)
        if (chars[i].numeric && (i == 0 || !chars[i - 1].numeric)) ++runs;
    return runs;
}

bool SentenceGate::hasLengthWord(std::string_view text)
{
    // Runs of letters of the folded text.
    const PhraseText folded(foldedText(text));
    std::string run;
    // Runs one step past the end so that a word closing the text is tested too.
    for (std::size_t i = 0; i <= folded.size(); ++i) {
        if (i < folded.size() && folded[i].letter) {
            run += folded[i].text;
            continue;
        }
        if (!run.empty() && isLengthWord(run)) return true;
        run.clear();
    }
    return false;
}

bool SentenceGate::wantsModel(std::string_view text)
{
    if (!available() || !readsAppLanguage()) return false;
    if (DurationFormat::parse(text)) return false;
    const int runs = numberRuns(text);
    // With letters, one number or a length word is enough, as in "tea 5" or "tea half hour";
    // without letters it takes two numbers.
    if (PhraseText(text).hasLetter()) return runs >= 1 || hasLengthWord(text);
    return runs >= 2;
}

} // namespace bexo
