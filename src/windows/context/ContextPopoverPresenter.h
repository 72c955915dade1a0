#pragma once

#include "platform/time/Clock.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>

class GlobalPressMonitor;
class NoteWindowManager;
class QWidget;

// Opens, places and closes the notes' context popovers for the window manager: a popover is a
// panel of its own beside its note, on the note's level and desktops, taking the keyboard, and
// at most one is open. Opening an open one closes it. Closing undoes what opening did to the
// note's text and title, reports the close and applies the glue choice the panel recorded.
class ContextPopoverPresenter final : public QObject
{
    Q_OBJECT
public:
    static constexpr double fadeInSeconds = 0.144;
    static constexpr double fadeOutSeconds = 0.12;
    static constexpr double titleCloseButtonRevealSeconds = 0.18;
    static constexpr double openingReconcileHoldOffSeconds = 0.6;
    static constexpr double closingReconcileHoldOffSeconds = 0.3;
    static constexpr double noteInfoMinimumWaitSeconds = 0.25;
    static constexpr double noteInfoPollSeconds = 0.05;
    static constexpr double noteInfoGiveUpSeconds = 2;
    static constexpr double noteInfoGiveUpWhileLockedSeconds = 20;
    static constexpr double noteInfoMinimumAlpha = 0.95;

    ContextPopoverPresenter(NoteWindowManager &manager, GlobalPressMonitor *pressMonitor);

    void present(const QUuid &noteID, QWidget &anchorView, bool showsNoteInfo, double anchorX);
    void close(const QUuid &noteID, bool force, bool animated,
               const std::function<void()> &completion);
    void presentNoteInfoWhenReady(const QUuid &noteID);

private:
    void checkNoteInfoReadiness(const QUuid &noteID, Clock::Instant start);
    void fadeOut(QWidget &panel, bool animated, const std::function<void()> &completion);
    void settlePendingGlue(const QUuid &noteID);

    NoteWindowManager &m_manager;
    QPointer<GlobalPressMonitor> m_pressMonitor;
};
