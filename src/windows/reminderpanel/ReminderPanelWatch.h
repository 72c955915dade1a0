#pragma once

#include "model/values/Geometry.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "windows/panels/PanelWatch.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QUuid>
#include <memory>
#include <optional>

class GlobalPressMonitor;
class NoteWindowRegistry;
class ReminderPanels;
class QKeyEvent;
class QWidget;
struct ReminderPanelKeyRouter;

// Watches one open reminders panel: keeps it beside its note window as the window moves and
// as tall as its content reports (one resize a turn however many reports; the first at once,
// later ones gliding over 0.2 s), hands arrows and Return to the panel's content while no
// field in it edits text, ends a field's editing on a press elsewhere in the panel, closes it
// on Escape (handing the keyboard back to the note) and on presses in the note, elsewhere in
// the program or in other programs. The panels' cleanup stops it.
class ReminderPanelWatch final : public PanelWatch
{
    Q_OBJECT
public:
    ReminderPanelWatch(ReminderPanels &panels, NoteWindowRegistry &windows, const QUuid &noteID,
                       QWidget &panel, QWidget &noteWindow,
                       std::shared_ptr<ReminderPanelKeyRouter> router, bool prefersLeft,
                       GlobalPressMonitor *pressMonitor);
    ~ReminderPanelWatch() override;

    void reportContentHeight(double height);
    // The frame the panel takes beside its note for a height.
    Rect placedFrame(double height);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pressedElsewhere() override;
    void detached() override;
    bool handleKey(const QObject &receiver, QKeyEvent &key);
    void handlePress(const QObject &receiver);
    void resizeToContent();
    void stepResize();
    void endEditingOutside(const QWidget &pressed);
    void follow();
    bool isShown() const;

    QPointer<ReminderPanels> m_panels;
    NoteWindowRegistry &m_windows;
    QUuid m_noteID;
    QPointer<QWidget> m_panel;
    QPointer<QWidget> m_noteWindow;
    std::shared_ptr<ReminderPanelKeyRouter> m_router;
    bool m_prefersLeft;
    std::optional<double> m_reportedHeight;
    bool m_resizeScheduled = false;
    bool m_hasSizedOnce = false;
    std::optional<QRect> m_resizeTarget;
    QRect m_resizeFrom;
    Clock::Instant m_resizeStartedAt{};
    ScheduledWork m_resizeTick;
};
