#pragma once

#include "model/values/Geometry.h"
#include "objects/hosting/FloatingKind.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <optional>

class FloatingObjectHost;
class FloatingObjectView;
class MirvoTextView;

// The selection gestures every kind shares, watched on the text view's viewport: Ctrl-click
// toggles an object in the multi-selection, and a drag of one member of a multi-selection
// takes the others along, committed together as "Move Items" when it ends.
class FloatingSelection final : public QObject
{
    Q_OBJECT

public:
    // Once per text view, after its host and hit router exist.
    static void install(MirvoTextView &textView);

    // Every kind but checklists and tables.
    static bool joinsMultiSelection(FloatingKind kind);
    // The kind whose slot holds a live view of the object.
    static std::optional<FloatingKind> kindOf(const FloatingObjectHost &host, const QUuid &id);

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
    std::optional<QUuid> m_leader;
    QHash<QUuid, Point> m_startOrigins;
};
