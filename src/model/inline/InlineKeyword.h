#pragma once

#include "model/inline/InlineKeywordRange.h"
#include "model/values/Date.h"
#include "model/values/Json.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QUuid>

class AttributedText;
struct ValueRun;

// A keyword pill: a stretch of note text whose characters carry "mirvoKeyword" with the
// keyword's identifier. The note keeps its keywords as records rebuilt from the text.
struct InlineKeyword
{
    QUuid id;
    QString term; // white space collapsed, trimmed
    qint64 location = 0;
    qint64 length = 0;
    Date createdAt;
    // Members written by a newer version, kept and written back.
    QJsonObject unknownMembers;

    bool operator==(const InlineKeyword &) const = default;

    // The keywords of "mirvoKeyword" runs, ordered by location; values that are no identifier
    // text are ignored.
    static QList<InlineKeywordRange> ranges(const QList<ValueRun> &keywordRuns);
    static QList<InlineKeywordRange> ranges(const AttributedText &text);

    // The record of a range: nothing when its text is only white space. Known identifiers keep
    // their creation dates; new ones are made at `now`.
    static std::optional<InlineKeyword> fromRange(const QUuid &id, const TextRange &range,
                                                  QStringView text, const QHash<QUuid, Date> &known,
                                                  Date now);
    // The records of a text's keywords, in text order; `existing` gives the creation dates.
    static QList<InlineKeyword> collect(const AttributedText &text,
                                        const QList<InlineKeyword> &existing, Date now);
    static QList<InlineKeyword> collect(const AttributedText &text, const QHash<QUuid, Date> &known,
                                        Date now);
    // The creation dates of the keywords, the first of each identifier winning.
    static QHash<QUuid, Date> creationDates(const QList<InlineKeyword> &keywords);

    // A stored keyword still fits the text: a range inside it whose text has the keyword id
    // of the stored term, which must be valid, with an identifier and characters no earlier
    // keyword took. A fitting keyword joins `used` and `covered`.
    static bool isValidInText(const InlineKeyword &keyword, QStringView text, QSet<QUuid> &used,
                              QList<TextRange> &covered);
    // The keywords that fit, in list order: the earlier of two clashing keywords wins.
    static QList<InlineKeyword> validKeywords(const QList<InlineKeyword> &keywords,
                                              QStringView text);

    // A copied fragment `copy` of `source` at `copied`: keywords copied only in part lose their
    // mark in the copy; keywords copied whole keep theirs.
    static void dropPartialKeywords(AttributedText &copy, const TextRange &copied,
                                    const AttributedText &source);
    // Pasted keywords are new keywords: one fresh identifier per old one, so the pieces of one
    // copied keyword still share theirs.
    static void freshIDsForPaste(AttributedText &pasted);
};

// "id" and "term" are required; "location" and "length" read as 0 when missing, unreadable or
// negative; a missing or unreadable "createdAt" is the time of reading.
MIRVO_DECLARE_JSON(InlineKeyword)
