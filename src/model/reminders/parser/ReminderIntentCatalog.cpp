/*
 * Finds the earliest request to be reminded in a text and reports which alias matched, where, and
 * in which language. compile() turns one alias into an expression; these are then joined per
 * language into a single alternation whose groups run parallel to a list of aliases. match()
 * therefore needs one search and reads the alias off the group that took part. The tables are
 * function-local statics, each built on first use from the one before it and only read afterwards.
 */
#include "model/reminders/parser/ReminderIntentCatalog.h"

#include "model/reminders/parser/ReminderLexicon.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QTextBoundaryFinder>

namespace ReminderIntentCatalog {

namespace {

// The order inside a list counts only between aliases of equal length, since anyAliasByLanguage()
// sorts by length and keeps ties as they stand. The "en" entry must exist: it is added to the
// other languages and is the fallback of match().
const QList<std::pair<QString, QStringList>> &aliasesByLanguage()
{
    static const QList<std::pair<QString, QStringList>> table{
        {"en", {"remind me", "rem me", "remind", "reminder", "rem"}},
        {"de", {"erinnere mich", "erinner mich", "erinnere", "erinnerung"}},
        {"es", {"recuérdame", "recuerdame", "recordarme", "recordatorio"}},
        {"fr", {"rappelle-moi", "rappelle moi", "rappelle", "rappel"}},
        {"it", {"ricordami", "ricorda", "promemoria"}},
        {"nl", {"herinner me", "herinner mij", "herinner", "herinnering"}},
        {"pl", {"przypomnij mi", "przypomnij", "przypomnienie"}},
        {"pt", {"lembre-me", "lembre me", "lembrar-me", "lembrar me", "me lembre", "lembrete"}},
    };
    return table;
}

const QHash<QString, QList<CompiledAlias>> &compiledAliases()
{
    static const QHash<QString, QList<CompiledAlias>> compiled = [] {
        QHash<QString, QList<CompiledAlias>> byLanguage;
        for (const auto &[code, aliases] : aliasesByLanguage()) {
            for (const QString &alias : aliases) {
                // An alias whose expression is not valid is left out silently; the others of its
                // language still work.
                if (auto entry = compile(alias, code))
                    byLanguage[code].append(*entry);
            }
        }
        return byLanguage;
    }();
    return compiled;
}

// One expression per language over the aliases match() tries (the language's and the English
// ones), each alias a group, longest first: its first match starts earliest, and at one start the
// longest alias wins, the language's before English among equals, as trying each alias in turn
// would decide.
struct AnyAlias
{
    QRegularExpression regex;
    QList<CompiledAlias> aliases; // in the order of the groups
};

const QHash<QString, AnyAlias> &anyAliasByLanguage()
{
    static const QHash<QString, AnyAlias> any = [] {
        QHash<QString, AnyAlias> byLanguage;
        for (const auto &entry : aliasesByLanguage()) {
            const QString &code = entry.first;
            QList<CompiledAlias> candidates = compiledAliases().value(code);
            // English is its own list already; adding it here would give it each alias twice.
            if (code != u"en")
                candidates += compiledAliases().value(QStringLiteral("en"));
            // An alternation takes the first branch that fits, not the longest: with "remind"
            // ahead of "remind me", the text "remind me" would yield only "remind". The sort has
            // to be stable to keep the language's own aliases ahead of English ones of the same
            // length.
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const CompiledAlias &a, const CompiledAlias &b) {
                                 return a.alias.size() > b.alias.size();
                             });
            QStringList patterns;
            // These parentheses must stay the only capturing ones. compile() adds only
            // non-capturing groups and lookarounds, which is what ties group i + 1 to
            // candidates[i].
            for (const CompiledAlias &candidate : std::as_const(candidates))
                patterns.append(u'(' + candidate.regex.pattern() + u')');
            // pattern() hands over only the text of an expression, so the options used in
            // compile() have to be set again.
            QRegularExpression regex(patterns.join(u'|'),
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::UseUnicodePropertiesOption);
            regex.optimize();
            byLanguage.insert(code, AnyAlias{regex, candidates});
        }
        return byLanguage;
    }();
    return any;
}

// Each character matches written precomposed or decomposed ("é" or "e" and a combining accent).
QString wordPattern(const QString &word)
{
    QString pattern;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    // Goes by grapheme, so that a letter and its combining accent stay together as one character.
    // toNextBoundary() returns -1 past the end, which ends the loop; an empty word gives an empty
    // pattern.
    for (qsizetype to = finder.toNextBoundary(); to > 0; to = finder.toNextBoundary()) {
        const QString character = word.mid(from, to - from);
        const QString composed = character.normalized(QString::NormalizationForm_C);
        const QString decomposed = character.normalized(QString::NormalizationForm_D);
        if (composed == decomposed)
            pattern += escapedPattern(composed);
        else
            pattern += QStringLiteral("(?:") + escapedPattern(composed) + u'|' +
                       escapedPattern(decomposed) + u')';
        from = to;
    }
    return pattern;
}

} // namespace

std::optional<CompiledAlias> compile(const QString &alias, const QString &languageCode)
{
    QStringList words;
    for (const QString &word : wordsAtWhiteSpace(alias))
        words.append(wordPattern(word));
    // Marks count as part of a word, so a match cannot stop between a letter and its combining
    // accent. The lookarounds also keep "remind" from being found inside "reminder". White space
    // between the words may be any run of it.
    const QString pattern = QStringLiteral("(?<![\\p{L}\\p{M}\\p{N}_])") +
                            words.join(QStringLiteral("\\s+")) +
                            QStringLiteral("(?![\\p{L}\\p{M}\\p{N}_])");
    QRegularExpression regex(pattern, QRegularExpression::CaseInsensitiveOption |
                                          QRegularExpression::UseUnicodePropertiesOption);
    if (!regex.isValid())
        return std::nullopt;
    regex.optimize();
    return CompiledAlias{alias, languageCode, regex};
}

const QSet<QString> &reminderNouns()
{
    static const QSet<QString> nouns{"reminder",   "erinnerung",  "recordatorio",  "rappel",
                                     "promemoria", "herinnering", "przypomnienie", "lembrete"};
    return nouns;
}

std::optional<Match> match(const QString &text, const QLocale &locale)
{
    const QHash<QString, AnyAlias> &any = anyAliasByLanguage();
    auto language = any.constFind(reminderLanguageCode(locale));
    if (language == any.constEnd())
        language = any.constFind(QStringLiteral("en"));
    const QRegularExpressionMatch found = language->regex.match(text);
    if (!found.hasMatch())
        return std::nullopt;
    // Only the branch that matched has a captured group; the others report a start of -1. Group 0
    // is the whole match, hence the + 1, and it spans just the alias, so its start and length can
    // be returned as they are.
    for (qsizetype i = 0; i < language->aliases.size(); ++i) {
        if (found.capturedStart(int(i) + 1) < 0)
            continue;
        const CompiledAlias &alias = language->aliases[i];
        return Match{QString::fromLatin1(reminderIntentID), alias.alias, found.capturedStart(),
                     found.capturedLength(),                found.captured(),
                     alias.languageCode};
    }
    return std::nullopt;
}

} // namespace ReminderIntentCatalog
