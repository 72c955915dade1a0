#pragma once

#include "editor/footnotes/FootnoteBalloonSource.h"
#include "objects/footnotes/FootnoteBalloonPanel.h"
#include "objects/footnotes/FootnotePopoverView.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/process/FlushParticipant.h"
#include "platform/time/Clock.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class Scheduler;
class QWidget;

// Opens one footnote's balloon at a time beside its note window, keeps it beside the window as
// the window moves, and closes it on Escape, its close button, a click anywhere else, or when
// the note window goes away. Edits reach the note through the source; removal asks first.
// Closing the balloon (or quitting) commits what was typed.
class FootnotePopoverPresenter final : public QObject, public FlushParticipant
{
    Q_OBJECT
public:
    // A second open of the balloon just closed is the closing click's own echo.
    static constexpr double reopenSuppressionSeconds = 0.35;

    // Answers whether the user confirmed removing the footnote.
    using RemovalConfirmation = std::function<bool(QWidget *window)>;

    FootnotePopoverPresenter(Scheduler &scheduler, GlobalPressMonitor &pressMonitor,
                             QObject *parent = nullptr);
    ~FootnotePopoverPresenter() override;

    static FootnotePopoverPresenter &shared();

    void present(const QUuid &id, FootnoteBalloonSource &source);
    void dismiss();
    void dismissIfShowing(const QUuid &id);
    bool isShowing(const QUuid &id) const;

    void setRemovalConfirmation(RemovalConfirmation confirmation);

    std::expected<void, FlushFailure> flushForQuit() override;

    FootnoteBalloonPanel *panel() const { return m_panel; }
    FootnotePopoverView *content() const { return m_content; }
    std::optional<QUuid> currentFootnoteID() const { return m_currentFootnoteID; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void followAnchorWindow();
    void confirmRemoval(const QUuid &id);
    void stopWatching();

    Scheduler &m_scheduler;
    // Both live as long as the application; either may go first at exit.
    QPointer<GlobalPressMonitor> m_pressMonitor;
    RemovalConfirmation m_confirmRemoval;
    QPointer<FootnoteBalloonPanel> m_panel;
    QPointer<FootnotePopoverView> m_content;
    QPointer<FootnoteBalloonSource> m_source;
    QPointer<QWidget> m_anchorWindow;
    std::optional<QUuid> m_currentFootnoteID;
    std::optional<QUuid> m_lastDismissedID;
    std::optional<Clock::Instant> m_lastDismissedAt;
    quint64 m_openings = 0;
    bool m_followPending = false;
};
