#pragma once

#include "model/keywords/KeywordSource.h"

// Sources for index tests: notes with fixed identifiers, so orders by identifier text are known.
namespace KeywordSourceTestSupport {

// "00000000-0000-0000-0000-0000000000NN"
inline QUuid noteID(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

inline QUuid pillID(int n)
{
    return QUuid(QStringLiteral("{AAAAAAAA-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

inline KeywordSource::Pill pill(int n, const QString &term, double createdAt,
                                std::optional<qsizetype> paragraph = std::nullopt)
{
    return {pillID(n), term, Date(createdAt), paragraph};
}

inline KeywordSource source(int n, const QStringList &paragraphs,
                            const QList<KeywordSource::Pill> &pills = {}, double modifiedAt = 1000,
                            const QString &title = {})
{
    KeywordSource made;
    made.noteID = noteID(n);
    made.title = title; // empty by default: no words of its own
    made.paragraphs = paragraphs;
    made.pills = pills;
    made.modifiedAt = Date(modifiedAt);
    return made;
}

} // namespace KeywordSourceTestSupport
