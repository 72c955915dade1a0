#pragma once

#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

class QLocale;

// Finds the request to be reminded ("remind me", "erinnere mich", "rappelle-moi") in a text: a
// short list of aliases per language, compiled once, searched in the locale's language and in
// English; the earliest match wins, then the longer, then the one listed first.
namespace ReminderIntentCatalog {

inline constexpr const char *reminderIntentID = "reminder.request";

struct CompiledAlias
{
    QString alias;
    QString languageCode;
    QRegularExpression regex;
};

struct Match
{
    QString intentID;
    QString alias;
    qsizetype location = 0; // UTF-16 units
    qsizetype length = 0;
    QString matchedText; // as written
    QString languageCode;

    bool operator==(const Match &) const = default;
};

std::optional<Match> match(const QString &text, const QLocale &locale);
std::optional<CompiledAlias> compile(const QString &alias, const QString &languageCode);
// The bare nouns ("reminder", "erinnerung" …): a number right after one is not a time.
const QSet<QString> &reminderNouns();

} // namespace ReminderIntentCatalog
