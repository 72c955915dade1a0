/*
 * Prepares the environments of an evaluation pass, one per locale name, and finds the right one
 * for a line. The remaining functions work on plain definition lists: one drops entries, one sorts
 * in place and one builds an index by name.
 */
#include "model/smartcalc/DefinitionBookkeeping.h"

#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/ResultFormatting.h"

namespace SmartCalc {

LocaleEvaluationContext makeLocaleEvaluationContext(const QList<QLocale> &extraLocales)
{
    LocaleEvaluationContext context;
    const QLocale current;
    context.defaultLocaleIdentifier = current.name();
    QList<QLocale> all{current};
    all.append(extraLocales);
    for (const QLocale &locale : std::as_const(all)) {
        // Skipping names already present keeps locales and environments in step, and the current
        // locale stays first even if it is passed again.
        if (context.environments.contains(locale.name()))
            continue;
        context.locales.append(locale);
        context.environments.insert(locale.name(), {});
    }
    return context;
}

// Falls back from the given locale to the default one, then to a shared empty environment. The
// reference usually points into the hash, so it must not be kept across changes to it.
const Environment &environmentDefinitions(const std::optional<QLocale> &locale,
                                   const QString &defaultIdentifier,
                                   const QHash<QString, EnvironmentContext> &environments)
{
    const QString key = locale ? locale->name() : defaultIdentifier;
    if (const auto found = environments.constFind(key); found != environments.constEnd())
        return found->definitions;
    if (const auto fallback = environments.constFind(defaultIdentifier);
        fallback != environments.constEnd())
        return fallback->definitions;
    static const Environment none;
    return none;
}

void LocaleEvaluationContext::traceInto(NameTrace *trace)
{
    // Iterating for writing detaches the environments first, so no copy drops a trace later.
    for (auto it = environments.begin(); it != environments.end(); ++it)
        it->definitions.traceInto(trace, it.key());
}

Definitions filterDefinitions(const Definitions &definitions, const QSet<QString> &excluded)
{
    Definitions kept;
    for (const DefinitionEntry &entry : definitions) {
        if (excluded.contains(entry.normalized))
            continue;
        // Only a duration is dropped here; a start word that holds any other value stays in the
        // list.
        if (isStartWord(entry.normalized) && entry.value.isDuration)
            continue;
        kept.append(entry);
    }
    return kept;
}

// The sort is stable, so entries that definitionOrder ranks equal keep the order they came in.
void sortDefinitions(Definitions &definitions, const Definitions &reference)
{
    std::stable_sort(definitions.begin(), definitions.end(),
                     [&](const DefinitionEntry &a, const DefinitionEntry &b) {
                         return definitionOrder(a, b, reference);
                     });
}

QHash<QString, DefinitionEntry> definitionsByName(
    const QList<std::pair<QString, DefinitionEntry>> &pairs)
{
    QHash<QString, DefinitionEntry> byName;
    // Inserting replaces, so the last pair with a name wins.
    for (const auto &[name, entry] : pairs)
        byName.insert(name, entry);
    return byName;
}

} // namespace SmartCalc
