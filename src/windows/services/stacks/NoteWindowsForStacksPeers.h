#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class FanBubblePanel;
class QString;
class QWidget;
struct ShownTitleRail;

// What NoteWindowsForStacks still asks of the window manager's other features (the fan bubble,
// popovers, frames, the peek, last viewed notes, hidden windows); each answer means what its
// namesake in StackWindowServices, FanBubbleWindowServices or PeekWindowServices says.
// NoteWindowManager implements it.
class NoteWindowsForStacksPeers
{
public:
    virtual void announce(const QString &text, const QWidget *element) = 0;
    virtual void bumpStateRevision(const QList<QUuid> &noteIDs) = 0;
    virtual void closeEveryContextPopover(bool evenHeldOpen) = 0;
    virtual QWidget *ensureNoteWindow(const QUuid &noteID) = 0;
    virtual FanBubblePanel *fanBubblePanel() const = 0;
    virtual Rect frameOnVisibleScreen(const Rect &frame) const = 0;
    virtual void hideNoteTitleRail(const QUuid &noteID) = 0;
    virtual bool makeHiddenNoteWindow(const QUuid &noteID) = 0;
    virtual void noteDidShow(const QUuid &noteID) = 0;
    virtual std::optional<Rect> noteWindowFrame(const QUuid &noteID) const = 0;
    virtual QList<QUuid> noteWindowIDs() const = 0;
    virtual void openFanPreferences() = 0;
    virtual void openLibrary() = 0;
    virtual void recordLastViewed(const QUuid &noteID) = 0;
    virtual void scheduleUserBoundarySync() = 0;
    virtual std::optional<ShownTitleRail> shownTitleRail() const = 0;
    virtual void stopAttachmentAudioPlayback() = 0;
    virtual QSet<QUuid> &userHiddenNotes() = 0;
    virtual QSet<QUuid> &userHiddenStacks() = 0;

protected:
    ~NoteWindowsForStacksPeers() = default;
};
