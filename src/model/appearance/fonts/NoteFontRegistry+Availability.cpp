/*
 * Finds which fonts of a note this computer lacks and raises an alert about them. Lookups are
 * cached by choice id, and the last notice for each note is remembered so that it is not repeated.
 * Both stores are emptied when the font set changes.
 */
#include "model/appearance/fonts/NoteFontRegistry.h"

#include "model/note/FontRun.h"
#include "platform/desktop/AlertRequest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>

bool NoteFontRegistry::resolvesCached(const NoteFontChoice &choice)
{
    // The id alone is the key, so choices that share an id share one answer.
    if (const auto cached = m_availabilityCache.constFind(choice.id);
        cached != m_availabilityCache.cend())
        return *cached;
    const bool found = resolveInstalledFont(choice, probePoints).has_value();
    m_availabilityCache.insert(choice.id, found);
    return found;
}

bool NoteFontRegistry::isAvailable(const NoteFontChoice &choice)
{
    // Presets and imported fonts count as available without any lookup.
    return choice.source != NoteFontSource::Installed || resolvesCached(choice);
}

MissingNoteFonts NoteFontRegistry::missingFonts(const NoteFontChoice &noteChoice,
                                                const QList<FontRun> &runs)
{
    MissingNoteFonts missing;
    QSet<QString> seen;
    if (!isAvailable(noteChoice)) {
        missing.noteFont = noteChoice;
        // Keeps a run that uses the note's own missing font from counting a second time.
        seen.insert(noteChoice.id);
    }
    for (const FontRun &run : runs) {
        if (seen.contains(run.choice.id))
            continue;
        // Marked before the check, so a font that is present is not looked at again either.
        seen.insert(run.choice.id);
        if (run.choice.source == NoteFontSource::Installed && !resolvesCached(run.choice))
            missing.runFonts.append(run.choice);
    }
    return missing;
}

void NoteFontRegistry::reportMissingFonts(const QUuid &noteID, const NoteFontChoice &noteChoice,
                                          const QList<FontRun> &runs)
{
    const std::optional<QString> notice = missingFonts(noteChoice, runs).notice();
    if (!notice) {
        // Forgotten once nothing is missing, so a later loss is reported again.
        m_reportedNotices.remove(noteID);
        return;
    }
    if (m_reportedNotices.value(noteID) == *notice)
        return;
    // Stored before the signal, so a slot that calls back in with the same fonts raises no second
    // alert.
    m_reportedNotices.insert(noteID, *notice);
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.message = QCoreApplication::translate("MissingNoteFonts", "Missing Fonts");
    request.informativeText = *notice;
    request.key = QStringLiteral("missing-fonts:") + noteID.toString(QUuid::WithoutBraces);
    Q_EMIT alertRequested(request);
}
