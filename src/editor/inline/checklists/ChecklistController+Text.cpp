/*
 * Keeps the checklist records and the checklist characters in the text in step, in both
 * directions. After an edit the text leads: syncWithText reorders or drops records to match the
 * characters. After a load the records lead: missingChecklistIDs finds those without a character,
 * restoreMarkers binds them to placeholders or notes them as markerless, and rebindMarkers gives
 * the characters the remaining ids in order. restoreMarkers has to come before rebindMarkers,
 * which leaves out the ids it noted in m_markerlessSinceLoad.
 */
#include "editor/inline/checklists/ChecklistController.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/formatting/TextFormats.h"
#include "model/richtext/TextAttachment.h"
#include "model/richtext/TextAttribute.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"

#include <QtGui/QTextDocument>
#include <algorithm>

void ChecklistController::syncWithText()
{
    if (m_checklists.isEmpty())
        return;
    QHash<QUuid, qsizetype> positions;
    qsizetype order = 0;
    for (const Character &character : markerCharacters(false)) {
        // A checklist named twice takes the place of its later character.
        if (character.id)
            positions.insert(*character.id, order);
        // Characters without a readable id are counted too, so the numbers can have gaps. For the
        // characters A, B, A the map holds B at 1 and A at 2, and B comes first.
        ++order;
    }

    QList<InlineChecklist> carried;
    QList<InlineChecklist> candidates;
    QSet<QUuid> markerless;
    for (const InlineChecklist &record : m_checklists) {
        const bool unplaced = record.isUnplaced.value_or(false);
        // Being absent from the text means deletion only for a record that had a character. One
        // that was unplaced or markerless already is carried along instead of being dropped.
        if (!positions.contains(record.id) &&
            (unplaced || m_markerlessSinceLoad.contains(record.id))) {
            InlineChecklist kept = record;
            kept.isUnplaced = true;
            carried.append(kept);
            markerless.insert(record.id);
        } else {
            candidates.append(record);
        }
    }
    // Stored before the early return below, so an id that has gained a character leaves the set
    // even when the list needs no change.
    m_markerlessSinceLoad = markerless;

    bool inStep = positions.size() == candidates.size() &&
                  m_checklists.mid(m_checklists.size() - carried.size()) == carried;
    // The k-th candidate must own the k-th character; -1 stands for a record without one and
    // matches no k. A gap in the numbers also fails here, but then applyChecklists finds the lists
    // equal and does nothing.
    for (qsizetype k = 0; inStep && k < candidates.size(); ++k)
        inStep = positions.value(candidates.at(k).id, -1) == k;
    if (inStep)
        return;

    QList<InlineChecklist> placed;
    for (const InlineChecklist &record : std::as_const(candidates)) {
        if (positions.contains(record.id))
            placed.append(record);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [&positions](const InlineChecklist &a, const InlineChecklist &b) {
                         return positions.value(a.id) < positions.value(b.id);
                     });
    // Joins the edit that moved or removed the characters: undoing it brings them back.
    applyChecklists(placed + carried, true);
}

QList<QUuid> ChecklistController::missingChecklistIDs() const
{
    QList<QUuid> missing;
    if (m_checklists.isEmpty())
        return missing;
    QSet<QUuid> named;
    for (const Character &character : markerCharacters(false)) {
        if (character.id)
            named.insert(*character.id);
    }
    for (const InlineChecklist &record : m_checklists) {
        if (!record.isUnplaced.value_or(false) && !named.contains(record.id))
            missing.append(record.id);
    }
    return missing;
}

void ChecklistController::rebindMarkers()
{
    QList<QUuid> eligible;
    for (const InlineChecklist &record : std::as_const(m_checklists)) {
        // Ids without a character must not take part in the count. With records A, B, C and
        // characters for A and C, counting B would bind C's character to B and leave C with none.
        if (!m_markerlessSinceLoad.contains(record.id) && !record.isUnplaced.value_or(false))
            eligible.append(record.id);
    }
    const QList<Character> markers = markerCharacters(true);
    QList<qsizetype> positions;
    QList<QUuid> ids;
    // Pairs stop at the shorter list; surplus characters or records stay as they are.
    for (qsizetype k = 0; k < std::min(markers.size(), eligible.size()); ++k) {
        if (markers.at(k).id == eligible.at(k))
            continue;
        // Kept as the stored files have always been read: by order, not by the stored id.
        if (markers.at(k).id)
            qCWarning(lcEditor) << "inline checklist marker" << k
                                << "named another checklist; bound by order";
        positions.append(markers.at(k).position);
        ids.append(eligible.at(k));
    }
    bindMarkers(positions, ids);
}

void ChecklistController::restoreMarkers(const QList<QUuid> &missing,
                                         const QList<qsizetype> &placeholders)
{
    // With unequal counts, such as two missing ids and three placeholders, no pairing is reliable
    // and none is made. An empty `missing` also comes here and empties the set.
    if (missing.isEmpty() || missing.size() != placeholders.size()) {
        m_markerlessSinceLoad = QSet<QUuid>(missing.cbegin(), missing.cend());
        return;
    }
    m_markerlessSinceLoad.clear();
    bindMarkers(placeholders, missing);
}

// Both lists must have the same length. Each restyle covers one character and leaves the text's
// length alone, so the later positions stay valid.
void ChecklistController::bindMarkers(const QList<qsizetype> &positions, const QList<QUuid> &ids)
{
    const int type = AttachmentKinds::objectType(AttachmentKind::Checklist);
    for (qsizetype k = 0; k < positions.size(); ++k) {
        const QString id = Identifier::text(ids.at(k));
        // A load's repair, not an edit: it enters neither the history nor the note's changes.
        m_view.restyleQuietly(TextRange{positions.at(k), 1}, [type, &id](QTextCharFormat &format) {
            format.setObjectType(type);
            format.clearProperty(TextAttributeRegistry::attachmentIdProperty());
            TextFormats::set(format, TextAttribute::ChecklistId, id);
        });
    }
    if (!positions.isEmpty())
        invalidateAllLayouts();
}
