#pragma once

#include "editor/inline/InlineListChanges.h"
#include "model/inline/InlineFootnote.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class MirvoTextView;

// The footnotes of one note text view, in footnote order: those marked in the text in the order
// of their markers, then the others. While the note is open every change of the list goes
// through here: each replacement is undoable on the note's history (the step is named by the
// operation that makes it) and reported to `onChange` on a later turn of the main loop. Keeps
// the list in step with the markers after edits and binds list and markers again after a load.
// A marker is a U+FFFC whose format carries the footnote object type and "mirvoFootnoteID".
// Owned by the text view; main thread only.
class FootnoteController final : public QObject
{
    Q_OBJECT

public:
    using List = QList<InlineFootnote>;
    static constexpr qsizetype maximumTextLength = 1000;

    explicit FootnoteController(MirvoTextView &view);
    ~FootnoteController() override;

    MirvoTextView &textView() const { return m_view; }

    const List &footnotes() const { return m_footnotes; }
    // The editor bridge's assignment of the stored list: no step, no report.
    void setFootnotes(const List &footnotes);
    std::function<void(const List &)> onChange;
    // Reports waiting for their turn: the stored list is behind this one until they arrive.
    bool hasPendingChanges() const { return m_changes.hasPending(); }
    // Delivers the waiting reports now (the note is being flushed).
    void deliverPendingChanges() { m_changes.deliverPending(); }

    // The one way the list changes with undo and report.
    void replaceFootnotes(const List &footnotes);
    // A new empty footnote at the end, in its own group; its owner stores the id.
    QUuid createFootnote();
    std::optional<QString> footnoteText(const QUuid &id) const;
    // At most the first 1,000 characters. An id not in the list is adopted when a marker or an
    // object names it, else the text is dropped.
    void setFootnoteText(const QUuid &id, const QString &text);
    // Drops the footnote from the list only; its marker or object stays.
    void removeFootnote(const QUuid &id);
    // Removes the footnote with what anchors it, in one step: its first marker, else the first
    // object that names it (through that object's own remove-footnote operation).
    void deleteFootnote(const QUuid &id);
    // A new footnote with the source's text; none without such a source.
    std::optional<QUuid> duplicateFootnote(const std::optional<QUuid> &sourceID);
    // A new marker in place of the selection (after a space when it follows other text) and its
    // footnote at the marker's place in the list, as one step; none when the text refuses it.
    std::optional<QUuid> insertFootnoteAtSelection();

    // Ids of the markers inside a text range, and ids named by the note's floating objects
    // and the rows of its floating checklists.
    QSet<QUuid> markerFootnoteIDs(const TextRange &range) const;
    QSet<QUuid> objectFootnoteIDs() const;

    struct Marker
    {
        qsizetype position = 0;
        QUuid id;
    };
    // Every marker in text order; the first marker of a footnote; how many lie in a range.
    QList<Marker> markers() const;
    std::optional<Marker> findMarker(const QUuid &id) const;
    qsizetype countMarkers(const TextRange &range) const;
    // The marker whose circle (plus one point) holds a viewport point, with its box in the
    // viewport's coordinates.
    struct MarkerHit
    {
        QUuid id;
        QRectF rect;
    };
    std::optional<MarkerHit> markerHit(const QPointF &viewportPoint) const;
    // A press on a footnote marker opens its balloon; true when the press was the marker's.
    bool pressFootnoteMarker(const QPointF &point);

    // After an edit that was not an undo or redo: footnotes whose last anchor went leave the
    // list, those without an anchor since the load stay as unplaced, and the marked ones take
    // the order of their markers. Changes the list only when the result differs.
    void reconcileWithText();
    // Every marker place takes, in text order, the next footnote that may carry a marker; only
    // places that name another footnote are rewritten, outside the history.
    void rebindMarkers();
    // Footnotes nothing anchors, in list order, leaving out the unplaced ones.
    QList<QUuid> unanchoredFootnoteIDs() const;
    // The k-th id takes the k-th empty object character when the counts match; otherwise the
    // ids are remembered as markerless since the load.
    void restoreMarkers(const QList<QUuid> &ids, const QList<qsizetype> &slots);
    const QSet<QUuid> &markerlessSinceLoad() const { return m_markerlessSinceLoad; }
    // Right after a load: footnotes that lost their markers take the text's placeholders when
    // they match one for one and no checklist lost its own.
    void recoverFootnoteMarkers();

Q_SIGNALS:
    // A plain click on a marker: its footnote and box in the viewport's coordinates.
    void markerPressed(const QUuid &id, const QRectF &markerRect);

private:
    void bindMarkers(const QList<qsizetype> &positions, const QList<QUuid> &ids);
    void removeObjectFootnote(const QUuid &id);

    MirvoTextView &m_view;
    List m_footnotes;
    QSet<QUuid> m_markerlessSinceLoad;
    InlineListChanges<List> m_changes;
};
