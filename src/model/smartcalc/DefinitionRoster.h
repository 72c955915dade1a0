#pragma once

#include "model/smartcalc/Environment.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <optional>

// The definitions of a note up to a point, evaluated in order and split into groups that break
// lines end (blank lines do not), with the lines that look like definitions but have no value,
// so that a total knows what it covers and when it must refuse.
namespace SmartCalc {

struct DefinitionRoster
{
    struct Candidate
    {
        QString label;
        QString amount;
        bool operator==(const Candidate &) const = default;
    };
    struct Markers
    {
        QList<Candidate> candidates;
        QSet<QString> unevaluatedLabels;
        bool isEmpty() const { return candidates.isEmpty() && unevaluatedLabels.isEmpty(); }
    };
    struct ValuedLine
    {
        QString display;
        int groupId = 0;
        int line = 0;
    };

    Definitions defs;
    int caretGroupId = 0;
    QHash<QString, int> valuelessLines;
    QHash<QString, ValuedLine> valuedLines;
    QHash<int, Markers> groupMarkers;
    Markers caretMarkers;
    Environment environment;

    // The lines of text[0, limit); valuedLineNumbers (1-based) still carry a value.
    static DefinitionRoster build(const QString &text, qsizetype limit,
                                  const QSet<int> &valuedLineNumbers);
};

// The roster of a text up to a point, built again only when that stretch of text or the locale
// changed: the offers at the caret keep it while typing goes on at a line's end.
class DefinitionRosterCache
{
public:
    const DefinitionRoster &before(const QString &text, qsizetype limit);

private:
    QString m_text;
    qsizetype m_limit = -1;
    QString m_locale;
    DefinitionRoster m_roster;
};

} // namespace SmartCalc
