/*
 * Builds the text of an incident report from the session, the activity, the exception and the
 * system records. One pass over the records drops unrelated ones and notes whether a crash or hang
 * is confirmed; these findings choose the opening paragraphs. The details follow, and are added
 * only with diagnostics on, so the classification reads the same either way.
 */
#include "app/crash/CrashReportContext.h"

#include "app/crash/CrashDiagnosticRecord.h"

#include <QtCore/QStringList>
#include <QtCore/QTextBoundaryFinder>

namespace {

using Match = CrashDiagnosticRecord::SessionMatch;

// The first characters as the user sees them: a cut never splits a grapheme.
QString firstGraphemes(const QString &text, qsizetype count)
{
    // Counts graphemes but cuts at a UTF-16 position: for "e" plus a combining accent and "x", a
    // count of 1 returns the first two code units. A text with fewer graphemes than asked for
    // comes back whole.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype seen = 0;
    while (seen < count && finder.toNextBoundary() != -1)
        ++seen;
    return seen < count ? text : text.left(finder.position());
}

} // namespace

QString CrashReportContext::reportText(const QList<CrashDiagnosticRecord> &records,
                                       bool includeDiagnostics, bool limitPreview) const
{
    QList<CrashDiagnosticRecord> candidates;
    bool confirmedCrash = false;
    bool confirmedHang = false;
    bool anyConfirmed = false;
    if (session)
        for (const CrashDiagnosticRecord &record : records) {
            const Match match = record.match(*session);
            if (match == Match::Unrelated)
                continue;
            candidates.append(record);
            // Just a record lying fully within the session counts as evidence. An overlapping one
            // is still listed, but leaves the classification unchanged.
            if (match == Match::Within) {
                anyConfirmed = true;
                confirmedCrash |= record.kind == CrashDiagnosticRecord::Kind::Crash;
                confirmedHang |= record.kind == CrashDiagnosticRecord::Kind::Hang;
            }
        }

    QStringList paragraphs;
    // A crash outranks a hang: with both confirmed, the hang shows up in the record blocks but not
    // in the classification.
    if (exception || confirmedCrash)
        paragraphs << u"Classification: confirmed crash evidence in the prior session."_qs;
    else if (confirmedHang)
        paragraphs << u"Classification: system-recorded hang in the prior session; the exit cause "
                      u"is unconfirmed."_qs;
    else
        paragraphs << u"Classification: unexpected exit; no session-confirmed crash or hang "
                      u"diagnostic available. A force-quit or system termination can also "
                      u"produce this report."_qs;

    const QString omitted = u"System diagnostic details omitted: Include diagnostics is off."_qs;
    // Without a session the list is empty too, even if records were passed in. A captured
    // exception suppresses the "activity only" note, since the report then has more than activity.
    if (candidates.isEmpty()) {
        if (!exception)
            paragraphs << u"Report completeness: activity only. System diagnostics may arrive "
                          u"later or may not be supplied."_qs;
        else if (!includeDiagnostics)
            paragraphs << omitted;
    } else {
        if (!anyConfirmed)
            paragraphs << u"Possibly related system diagnostics are available, but their "
                          u"reporting period spans more than this session."_qs;
        if (!includeDiagnostics)
            paragraphs << omitted;
    }
    if (activity)
        paragraphs << *activity;
    if (includeDiagnostics) {
        if (exception)
            paragraphs << u"Captured uncaught exception:\n"_qs + *exception;
        QStringList blocks;
        for (const CrashDiagnosticRecord &record : candidates)
            blocks << record.reportBlock(session);
        QString section = blocks.join(u"\n\n");
        // The limit covers the record blocks and not the exception above. size() counts UTF-16
        // units, of which there are at least as many as graphemes, so it is a cheap first test; a
        // section over 32000 units with fewer graphemes comes back uncut, and the inner check then
        // leaves out the notice.
        if (limitPreview && section.size() > previewLimit) {
            const QString cut = firstGraphemes(section, previewLimit);
            if (cut.size() < section.size())
                section = cut + u"\n[Preview limited; complete system diagnostics are in the "
                                u"optional Mail attachment.]";
        }
        if (!section.isEmpty())
            paragraphs << section;
    }
    return paragraphs.join(u"\n\n");
}
