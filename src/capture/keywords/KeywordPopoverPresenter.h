#pragma once

#include "model/values/Date.h"
#include "model/values/Geometry.h"
#include "platform/time/Clock.h"
#include "windows/services/KeywordServices.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <optional>

class GlobalPressMonitor;
class KeywordPopoverPanel;
class KeywordPopoverView;
class NoteStore;
class Scheduler;

// Opens the program's one keyword popover below a clicked pill, kept on screen, and closes it:
// when asked, and by itself on a press anywhere else (in the program or in another one),
// Escape, or the program going to the back where presses elsewhere cannot be seen. A pill of a
// missing or locked note opens nothing; the popover closes as soon as its note goes, is locked
// or changes. It remembers which pill's popover last closed by itself, and when: a click on
// that pill within 0.3 s is the click that closed it and must not open it again.
class KeywordPopoverPresenter final : public QObject, public KeywordPopoverPresenting
{
    Q_OBJECT

public:
    static constexpr double reopenSuppressionSeconds = 0.3;

    KeywordPopoverPresenter(NoteStore &store, KeywordServices &keywords, Scheduler &scheduler,
                            GlobalPressMonitor &pressMonitor, QObject *parent = nullptr);
    ~KeywordPopoverPresenter() override;

    void show(const KeywordPillRequest &request) override;
    void close() override;
    bool isShowing(const QUuid &pillID) const override;
    bool wasJustClosed(const QUuid &pillID) const override;

    KeywordPopoverPanel *panel() const;
    KeywordPopoverView *content() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void closeByItself();
    // Ends the watches and takes the panel down.
    void tearDown();
    void place();
    void checkNote();
    bool belongsToPanel(const QWidget *widget) const;

    NoteStore &m_store;
    KeywordServices &m_keywords;
    Scheduler &m_scheduler;
    // Lives as long as the application; may go first at exit.
    QPointer<GlobalPressMonitor> m_pressMonitor;
    QPointer<KeywordPopoverPanel> m_panel;
    QPointer<KeywordPopoverView> m_content;
    QPointer<QWidget> m_textView;
    std::optional<QUuid> m_showingID;
    QUuid m_noteID;
    Date m_noteModifiedAt;
    // The pill in the design's screen space, as it was when the popover opened.
    Rect m_anchor;
    std::optional<QUuid> m_closedID;
    std::optional<Clock::Instant> m_closedAt;
    bool m_pressMonitorStarted = false;
};
