// What the language model is told and how its answer about one slice is
// read and checked before it becomes a timer.

#include <charconv>
#include <cmath>

#include "core/foundation/UnicodeText.h"
#include "core/sentence/SentenceReader.h"
#include "core/sentence/SentenceRules.h"
#include "core/sentence/SentenceWords.h"

namespace bexo {

using namespace sentence;

namespace {

// A token of digits and at most one point, read as a decimal number; other
// numeric characters (such as '½' or Arabic-Indic digits) read as nothing.
std::optional<double> decimalToken(std::string_view token)
{
    if (token.empty()) return std::nullopt;
    // from_chars alone would also take "1e5", "inf" or a minus sign, so the characters are checked
    // first.
    for (char c : token)
        if ((c < '0' || c > '9') && c != '.') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The number has to use up the whole token; one too large for a double is an error and reads
    // as nothing.
    if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

const std::string& SentenceReader::instructions()
{
    // A phrase that names no activity is answered with "Timer", because modelName refuses an empty
    // name. Digits in a phrase come back unchanged as the amount ("té 4" gives 4), which is what
    // amountMatches demands.
    static const std::string text = "Read the phrase as one timer: a name, an amount, and a unit.\n"
                                    "The phrase may be English or Spanish. Keep the name in the user's words.\n"
                                    "\"half an hour of reading\" gives Reading 30 minutes.\n"
                                    "\"an hour and a half movie\" gives Movie 90 minutes.\n"
                                    "\"mac and cheese ten\" gives Mac and cheese 10 minutes.\n"
                                    "\"five minutes rest\" gives Rest 5 minutes.\n"
                                    "\"25 minutos\" gives Timer 25 minutes.\n"
                                    "\"media hora\" gives Timer 30 minutes.\n"
                                    "\"una hora y media\" gives Timer 90 minutes.\n"
                                    "\"té 4\" gives Té 4 minutes.\n"
                                    "\"veinticinco minutos de enfoque\" gives Enfoque 25 minutes.\n"
                                    "\"temporizador de 5 minutos para el té\" gives Té 5 minutes.";
    return text;
}

// The keys and unit words here are a contract with decodeAnswer: it looks up the same three keys
// and drops an answer whose unit fromText cannot read. Change both together.
const Json& SentenceReader::answerSchema()
{
    static const Json schema = [] {
        Json properties = Json::object();
        properties["name"] = Json { { "type", "string" },
            { "description", "the activity words only; never a number and never only a unit" } };
        properties["amount"] = Json { { "type", "number" },
            { "description", "the length as a number in the unit, e.g. 30, 90, 10, 5" } };
        properties["unit"] = Json { { "type", "string" }, { "enum", Json::array({ "seconds", "minutes", "hours" }) },
            { "description", "seconds, minutes, or hours" } };
        Json out = Json::object();
        out["type"] = "object";
        out["properties"] = std::move(properties);
        out["required"] = Json::array({ "name", "amount", "unit" });
        return out;
    }();
    return schema;
}

// Checks only the shape: a missing key, a wrong type or an unknown unit gives none, while extra
// keys are ignored. Zero or negative amounts still pass here and are refused by validate.
std::optional<SentenceReader::RawAnswer> SentenceReader::decodeAnswer(const Json& content)
{
    if (!content.is_object()) return std::nullopt;
    const auto name = content.find("name");
    const auto amount = content.find("amount");
    const auto unit = content.find("unit");
    if (name == content.end() || !name->is_string()) return std::nullopt;
    if (amount == content.end() || !amount->is_number()) return std::nullopt;
    if (unit == content.end() || !unit->is_string()) return std::nullopt;
    const auto parsedUnit = fromText<SentenceUnit>(unit->get<std::string>());
    if (!parsedUnit) return std::nullopt;
    return RawAnswer { name->get<std::string>(), amount->get<double>(), *parsedUnit };
}

// Splits at every character that is neither numeric nor the first point of a number: "5:30" gives
// 5 and 30, "1.5.2" gives 1.5 and 2, and "2,5" gives 2 and 5. A token such as "2½" is dropped
// whole.
std::vector<double> SentenceReader::numberTokens(std::string_view text)
{
    const PhraseText chars(text);
    std::vector<double> out;
    std::string token;
    bool numeric = false, point = false;
    auto end = [&] {
        // A full stop after a number was collected as its point, so "10." is read as 10.
        if (!token.empty() && token.back() == '.') token.pop_back();
        if (auto value = decimalToken(token)) out.push_back(*value);
        token.clear();
        numeric = point = false;
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].numeric) {
            token += chars[i].text;
            numeric = true;
        } else if (chars[i].is(".") && numeric && !point) {
            token += '.';
            point = true;
        } else {
            end();
        }
    }
    // A number that ends the text has no separator after it and would be lost without this call.
    end();
    return out;
}

// Every number written in the piece has to equal the amount, whatever the unit: for "1 hour" an
// answer of 60 minutes is refused, and so is any answer to "5:30". A piece without readable
// digits, such as "half an hour", matches any amount.
bool SentenceReader::amountMatches(double amount, std::string_view piece)
{
    for (double number : numberTokens(piece))
        if (!(std::fabs(number - amount) < 0.000001)) return false;
    return true;
}

std::vector<std::string> SentenceReader::letterRuns(std::string_view text)
{
    const PhraseText chars(text);
    std::vector<std::string> runs;
    std::size_t i = 0;
    while (i < chars.size()) {
        if (!chars[i].letter) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < chars.size() && chars[i].letter) ++i;
        runs.push_back(lowercasedText(chars.text(start, i)));
    }
    return runs;
}

std::optional<std::string> SentenceReader::modelName(std::string_view name)
{
    const std::string trimmed = text::trimmed(name);
    if (trimmed.empty() || hasNumericCharacter(trimmed)) return std::nullopt;
    const auto runs = letterRuns(trimmed);
    // One run outside unitWords() is enough to keep the name. The runs are compared in lower case,
    // so capitals in the answer do not hide a unit word.
    bool allUnits = true;
    for (const auto& run : runs) allUnits = allUnits && unitWords().contains(run);
    if (runs.empty() || allUnits) return std::nullopt;
    return displayName(trimmed);
}

std::optional<SentenceReader::Checked> SentenceReader::validate(const RawAnswer& answer, std::string_view piece)
{
    auto name = modelName(answer.name);
    if (!name) return std::nullopt;
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
    if (!(answer.amount > 0) || !std::isfinite(answer.amount) || !amountMatches(answer.amount, piece))
        return std::nullopt;
    const double seconds = answer.amount * scale(answer.unit);
    // The limit applies to the length in seconds, so it can be tested only after the unit has been
    // multiplied in: 1.5 hours is judged as 5400.
    if (!acceptedLength(seconds)) return std::nullopt;
    return Checked { std::move(*name), seconds };
}

} // namespace bexo
