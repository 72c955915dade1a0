#pragma once

#include "model/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class NoteChromeState;
class NoteContentCoverState;
class NoteWindow;

// The one long-lived coordinator of open notes: the registry of note windows and the per-note
// state that lives outside the note records. Main thread only.
class NoteWindowManager : public QObject
{
    Q_OBJECT

public:
    explicit NoteWindowManager(QObject *parent = nullptr);
    ~NoteWindowManager() override;

    // Registry.
    NoteWindow *window(const QUuid &noteID) const;
    NoteChromeState *chromeState(const QUuid &noteID);
    NoteContentCoverState *contentCoverState(const QUuid &noteID);

    // Stack membership. No stacks exist yet, so no note is buried or laid out in one.
    bool isBuriedInStack(const QUuid &noteID) const;
    bool isLaidOutBehindFrontMember(const QUuid &noteID) const;
    void noteWindowDidBecomeKey(const QUuid &) {}

    // How many notes may keep a live editor at once, from the installed memory in GiB.
    static int liveEditorBudgetFor(double installedGiB);

    // True while a key note window is being ordered out: no note window takes the focus on its
    // own meanwhile.
    bool suppressNoteKeyPromotion = false;
    QSet<QUuid> userHiddenNoteIDs;
    QSet<QUuid> forceTitleVisibleNoteIDs;
    const Size minimumNoteContentSize{220, 52};
    const Size maximumDefaultSpawnSize{600, 800};
    const int liveEditorBudget;

protected:
    QHash<QUuid, QPointer<NoteWindow>> m_windows;
    QHash<QUuid, NoteChromeState *> m_chromeStates;
    QHash<QUuid, NoteContentCoverState *> m_contentCoverStates;
};
