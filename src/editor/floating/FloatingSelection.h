#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class FloatingObjectHost;
class FloatingObjectView;
class MirvoTextView;
enum class FloatingKind;
struct FloatingObjectDeletionAttachmentStatus;
struct ReminderAnchor;

// The selection of one text view's floating objects and their deletion. Select All takes
// every object with the text; Ctrl-click toggles an object in the multi-selection (watched on
// the viewport), and a drag of one member takes the others along, committed together as
// "Move Items". The deletion keys remove what is selected after asking about objects that
// carry a footnote or a live reminder. A child of the view, made with its floating-object host
// (objects/hosting/). The objects reach what they most ask of it through FloatingSelectionReach.h.
class FloatingSelection final : public QObject
{
    Q_OBJECT

public:
    // Once per text view, after its host and hit router exist.
    static FloatingSelection &install(MirvoTextView &textView);
    // The view's selection, installed with it.
    static FloatingSelection &of(const MirvoTextView &view);

    // Every kind but checklists and tables.
    static bool joinsMultiSelection(FloatingKind kind);
    // The kind whose slot holds a live view of the object.
    static std::optional<FloatingKind> kindOf(const FloatingObjectHost &host, const QUuid &id);

    // The objects' part of Select All: every object shows selected.
    void selectAllFloatingObjects();
    bool isFloatingSelectAllActive() const { return m_selectAllActive; }
    QSet<QUuid> floatingMultiSelectedIDs() const { return m_multiSelectedIDs; }
    void setFloatingMultiSelectedIDs(const QSet<QUuid> &ids) { m_multiSelectedIDs = ids; }
    bool floatingSelectionIsActive() const;
    // Ends select-all and the multi-selection (a single selection takes their place).
    void endFloatingGroupSelection();
    // The one way every floating selection of the note ends (single, multi, Select All).
    void deselectAllFloatingObjects();
    void endFloatingSelectAllUnlessAllTextSelected();
    // The Ctrl-click toggle: the object joins or leaves the multi-selection, which takes in
    // a single selection or Select All first and clears the other notes' selections.
    void extendFloatingMultiSelection(const QUuid &id);
    void clearFloatingSelectionInOtherNotes();
    // The footnote command on a selected object: opens its footnote, or makes one for it as
    // "Insert Footnote". False when no object that can carry a footnote is selected, so the
    // footnote goes into the text instead.
    bool insertOrOpenFootnoteForSelection();
    // The live view of the selected object, for bringing it back to the front: the first kind
    // in the selected-view order with a selected id decides, even when its view is missing;
    // tables never take part.
    FloatingObjectView *selectedFloatingView() const;

    // A deletion key: true when the selected objects took it.
    bool handleFloatingObjectDeletion();
    // The selected object of any kind whose own rule did not take the key: asked about when
    // it carries a footnote or a reminder, then removed as "Delete <Kind>". True when there
    // was one, also when the question was cancelled.
    bool deleteSelectedFloatingObject();
    // True when the deletion went ahead.
    bool deleteFloatingSelectAll();
    void deleteFloatingMultiSelection();
    // Decides in place of the user whether objects go, given every status (tests, scripted
    // flows); without it the warning asks when there is something to ask.
    std::function<bool(const QList<FloatingObjectDeletionAttachmentStatus> &)>
        confirmFloatingObjectDeletion;
    // Asks before objects with a footnote or a live reminder go; a yes also deletes their
    // reminders. True means delete.
    bool
    confirmFloatingObjectDeletionOf(const QList<FloatingObjectDeletionAttachmentStatus> &statuses);

    // Opens the reminder panel for an object, labelled with its caption or kind; none until
    // the panel exists, and the objects' "Set Reminder…" items are then disabled. The objects
    // reach it, and the note's reminders, through NoteRemindersForObjects.h.
    std::function<void(const ReminderAnchor &anchor, const QString &label)>
        openFloatingObjectReminderPanel;

    // The dragged object leads when it belongs to a multi-selection of two or more.
    void beginMultiDrag(const QUuid &leader);
    // The leader has moved: every other member moves by its offset, kept in the content band.
    void continueMultiDrag(const QUuid &dragged);
    // The leader's drag ended: the followers' positions are committed in one group; false when
    // the object led no such drag.
    bool endMultiDrag(const QUuid &dragged);
    // The leader's drag ended without a commit (it became a drag out of the note): the
    // members' start origins, the leader's included; empty when the object led no such drag.
    QHash<QUuid, Point> cancelMultiDrag(const QUuid &dragged);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FloatingSelection(MirvoTextView &textView);
    FloatingObjectView *objectViewAt(const QPoint &viewportPoint) const;

    MirvoTextView &m_textView;
    bool m_selectAllActive = false;
    QSet<QUuid> m_multiSelectedIDs;
    std::optional<QUuid> m_leader;
    QHash<QUuid, Point> m_startOrigins;
};
