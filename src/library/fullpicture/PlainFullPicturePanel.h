#pragma once

#include "platform/time/ScheduledWork.h"
#include "windows/services/FullPictureOverview.h"

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FullPictureState;
class QListWidget;
class QListWidgetItem;
class Scheduler;
class ScheduledTween;
class VirtualDesktops;

// The plain stand-in for the Full Picture overview until its fan and grid exist: a frameless
// window on top of the notes and on every desktop, along the bottom of its display (or where
// the user last left it there), listing the titles of the cards the state's filter shows. A
// click or Return chooses a card, Escape asks for the view's dismissal. It keeps the
// overview's hide contract on the given scheduler: a pending quick jot is saved first (one
// that cannot be saved keeps the window up), then one fade, the window ordered out, the
// thumbnail cache emptied, `onDismiss`, and the queued completions in order. Main thread.
class PlainFullPicturePanel final : public QObject, public FullPictureOverview
{
    Q_OBJECT

public:
    static constexpr double showSeconds = 0.11;
    static constexpr double layoutTransitionSeconds = 0.05;
    // The window's height, and its gap above the bottom of the visible frame, in points.
    static constexpr double panelHeight = 240;
    static constexpr double bottomGap = 24;

    PlainFullPicturePanel(Setup setup, Callbacks callbacks, Scheduler &scheduler,
                          VirtualDesktops &desktops);
    ~PlainFullPicturePanel() override;

    FullPictureState &state() const { return *m_state; }

    void show() override;
    void hide(double seconds, std::function<void()> completion) override;
    bool isHiding() const override { return m_hiding; }
    bool isDismissing() const override;
    bool layoutTransitionInProgress() const override;
    void applyLayoutModeChange() override;
    bool isReturningKeyboardFocus() const override { return false; }
    void setNotes(const QList<NotePreview> &previews, const std::optional<QUuid> &focusNoteID,
                  bool animated = false) override;
    void updateNotePreview(const NotePreview &preview) override;
    void refreshFanFullPreview(const QUuid &noteID) override;
    QList<QUuid> filteredNoteIDs() override;
    FolderFilter folderFilter() const override;
    void setFolderNoteOrder(const QString &key, const QList<QUuid> &noteIDs) override;
    void flashNewNoteControl() override;
    void flashSpawnedNote(const QUuid &noteID) override;
    void setFolders(const QList<NoteFolder> &) override {}
    bool commitPendingFanQuickJot() override { return savePendingQuickJot(); }
    std::optional<QuickJotDraft> pendingFanQuickJot() const override { return std::nullopt; }
    void makePanelKeyIfIdle() override;
    Rect panelFrame() const override;
    std::optional<ScreenInfo> panelScreen() const override;
    QRect panelGeometry() const override;
    QWidget *panelWindow() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installStateCallbacks();
    void placeOnScreen();
    // Shows the filtered cards again, keeping `focusNoteID` (else the current card) selected.
    void refreshList(const std::optional<QUuid> &focusNoteID);
    void choose(const QListWidgetItem *item);
    // Whether the hide may go on: a quick-jot draft is saved, or there was none to save.
    bool savePendingQuickJot();
    void finishHide();
    void reportUserMove();

    Callbacks m_callbacks;
    Scheduler &m_scheduler;
    std::unique_ptr<FullPictureState> m_state;
    std::unique_ptr<QWidget> m_window;
    QListWidget *m_list;
    ScheduledTween *m_fade;
    ScreenInfo m_screen;
    // Where the panel put its window last: a move anywhere else is the user's.
    QPoint m_placedTopLeft;
    bool m_hiding = false;
    std::vector<std::function<void()>> m_hideCompletions;
    ScheduledWork m_layoutTransitionEnd;
};
