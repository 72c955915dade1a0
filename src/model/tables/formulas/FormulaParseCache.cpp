#include "model/tables/formulas/FormulaParseCache.h"

#include "model/tables/formulas/FormulaParser.h"
#include "model/tables/formulas/FormulaText.h"

#include <QtCore/QHashFunctions>
#include <unordered_map>

namespace {

constexpr size_t maximumTokens = 2048;
// Each of the two generations holds at most this many sources.
constexpr size_t generationSize = 8192;

struct SourceHash
{
    using is_transparent = void;
    size_t operator()(QStringView source) const { return qHash(source); }
};

struct SourceEqual
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
};

using Generation =
    std::unordered_map<QString, std::shared_ptr<const ParsedFormula>, SourceHash, SourceEqual>;

// Two generations: when the young one is full it becomes the old one and the old one is
// dropped, so sources in use survive and the cache stays bounded without bookkeeping per hit.
struct ParseCache
{
    Generation young;
    Generation old;
    // A grid shows the same source over and over; the last one answers without hashing.
    std::shared_ptr<const ParsedFormula> last;
};

std::shared_ptr<const ParsedFormula> parseSource(QStringView source)
{
    auto parsed = std::make_shared<ParsedFormula>(
        ParsedFormula{source.toString(), std::unexpected(FormulaErrorKind::syntax)});
    const auto tokens = tokenizeFormula(parsed->source);
    if (!tokens)
        parsed->tree = std::unexpected(tokens.error());
    else if (tokens->size() > maximumTokens)
        parsed->tree = std::unexpected(FormulaErrorKind::value);
    else
        parsed->tree = parseFormula(*tokens);
    return parsed;
}

} // namespace

const std::shared_ptr<const ParsedFormula> &parsedFormula(QStringView source)
{
    static ParseCache cache;
    if (cache.last && cache.last->source == source)
        return cache.last;
    if (exceedsFormulaTextLimit(source)) {
        static const auto tooLong = std::make_shared<const ParsedFormula>(
            ParsedFormula{{}, std::unexpected(FormulaErrorKind::value), true});
        return tooLong;
    }

    std::shared_ptr<const ParsedFormula> found;
    if (auto hit = cache.young.find(source); hit != cache.young.end()) {
        found = hit->second;
    } else {
        auto aged = cache.old.find(source);
        found = aged != cache.old.end() ? aged->second : parseSource(source);
        if (cache.young.size() >= generationSize)
            cache.old = std::exchange(cache.young, {});
        cache.young.emplace(found->source, found);
    }
    cache.last = std::move(found);
    return cache.last;
}
