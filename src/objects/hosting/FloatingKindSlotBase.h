#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

enum class FloatingKind;
class FloatingFootnotes;
class FloatingObjectView;
class NoteUndo;
class QMimeData;
class QUndoCommand;
struct FloatingBackgroundRelease;
struct FloatingCopyShare;
struct FloatingEditSweep;
struct FloatingObjectDeletionAttachmentStatus;
struct FloatingNudgeRule;
struct NoteRecord;

// One kind's slot as the host sees every kind alike: ids, views, the selected id, deletion.
class FloatingKindSlotBase
{
public:
    virtual ~FloatingKindSlotBase() = default;

    virtual FloatingKind kind() const = 0;
    virtual QString name() const = 0;
    virtual std::optional<double> wrapShrink() const = 0;

    virtual QList<QUuid> recordIDs() const = 0;
    // Whether the kind shows its objects; a kind whose views come later only carries them.
    virtual bool showsViews() const = 0;
    virtual bool isEmpty() const = 0;
    // The live views in the order they were made.
    virtual QList<FloatingObjectView *> liveViews() const = 0;
    virtual FloatingObjectView *liveView(const QUuid &id) const = 0;
    // The frames the text wraps around and the note grows to hold; the live views' by default.
    virtual QList<Rect> layoutFrames() const;
    virtual QString label(const QUuid &id) const = 0;
    virtual bool takesObjectAlpha() const = 0;

    std::optional<QUuid> selectedID() const { return m_selectedID; }
    // Stores the selected id and shows it on the views (the shared multi-selection and
    // select-all included). Views react only where their state changes.
    void setSelectedID(const std::optional<QUuid> &id)
    {
        m_selectedID = id;
        refreshSelectedStates();
    }
    virtual void refreshSelectedStates() = 0;

    // The statuses of the named objects, or of all of them.
    virtual QList<FloatingObjectDeletionAttachmentStatus>
    deletionStatuses(const std::optional<QSet<QUuid>> &ids) const = 0;
    // Applies the list without the named objects (all of them when none are named); false when
    // nothing was removed. The caller groups and names the step.
    virtual bool removeRecords(const std::optional<QSet<QUuid>> &ids) = 0;

    // The editor bridge: the note's list of this kind comes in without undo (an equal list is
    // the echo of our own change and does nothing); changes go out as record mutations.
    virtual void loadFrom(const NoteRecord &record) = 0;
    using RecordMutation = std::function<void(NoteRecord &)>;
    virtual void setRecordMutationHandler(std::function<void(const RecordMutation &)> handler) = 0;

    // The keyboard's move: how the kind moves, and its record placed so that its view's frame
    // starts at `viewOrigin`, applied under the action name; false without such a record.
    virtual const FloatingNudgeRule &nudgeRule() const = 0;
    virtual bool placeRecord(const QUuid &id, Point viewOrigin, const QString &actionName) = 0;

    // Footnotes, for the kinds whose records carry one: the object's footnote, and a new one
    // set with undo under the action name; false without such a record or kind.
    // Copying, installed by the kind with its clipboard writer: the object alone (false when it
    // could not be copied, a stored file gone), and its part of a copy of several objects.
    // Kinds without them are never copied.
    std::function<bool(const QUuid &id)> copyToClipboard;
    std::function<std::optional<FloatingCopyShare>(const QUuid &id)> copyShare;

    virtual bool carriesFootnotes() const = 0;
    virtual std::optional<QUuid> footnoteOf(const QUuid &id) const = 0;
    virtual bool setFootnote(const QUuid &id, const std::optional<QUuid> &footnoteID,
                             const QString &actionName) = 0;

    // Runs the kind's reconcile again with its current records (layout width changes).
    virtual void reconcile() = 0;

    // Ending or storing what the kind's views hold in progress; set by the kinds whose views
    // hold such work.
    using EditSweep = FloatingEditSweep;
    std::function<void(const EditSweep &)> sweepEdits;

    // What a kind's views let go of while their note cannot be seen, and take back once it can.
    // Set by the kinds whose views hold players, decoded pictures or drawn caches; the window
    // side calls them without knowing the kinds.
    using BackgroundRelease = FloatingBackgroundRelease;
    // Players and decoded pictures: costly to hold, reloaded from the files.
    std::function<void(FloatingObjectView &, const BackgroundRelease &)> releaseForBackground;
    // Drawn bitmaps and layouts, rebuilt on the next layout or paint.
    std::function<void(FloatingObjectView &)> dropRenderCaches;
    // Takes back what the view can show now: a player for a video on screen, pictures.
    std::function<void(FloatingObjectView &)> resumeAfterBackground;

    // A picture of the note for export shows none of the marks of editing: entering that look
    // takes a view's own inner selection away (a table's cells, a map's idea) and returns the
    // step that gives it back. Set by the kinds whose views hold such a selection.
    std::function<std::function<void()>(FloatingObjectView &)> enterExportLook;

    // Lives exactly as long as the slot: undo steps that put the slot's lists back end with it,
    // and so does a kind's hosting made its child.
    QObject *lifetime() { return &m_lifetime; }
    const QObject *lifetime() const { return &m_lifetime; }

protected:
    // The kinds' shared steps, out of line so that the slot template's includers need neither
    // the clipboard, the copy share nor the note's history.
    // What `write` puts in fresh data on the clipboard, the object's footnote beside it.
    static void putOnClipboard(const std::function<void(QMimeData &)> &write,
                               const FloatingFootnotes &footnotes,
                               const std::optional<QUuid> &footnoteID);
    // copyShare from the object's line in a copy of several; none without the object.
    void installCopyLine(std::function<std::optional<QString>(const QUuid &id)> line);
    // A change already made, registered with the note's history under the action name (when
    // given).
    static void registerChange(NoteUndo &undo, std::unique_ptr<QUndoCommand> step,
                               const std::optional<QString> &actionName);

    std::optional<QUuid> m_selectedID;

private:
    QObject m_lifetime;
};
