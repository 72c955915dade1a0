/*
 * Stands in for the overview panel without any real window. Tests set its public fields to choose
 * what it answers, and read the counters and lists to see what was called. Hiding is the one part
 * that takes time: hide() queues a completion and schedules finishHide(), which resets the state
 * and runs the callbacks once the test's scheduler gets there. The destructor reports to the
 * `gone` callback, so whoever watches the overview can drop its pointer.
 */
#pragma once

#include "platform/time/Scheduler.h"
#include "windows/services/FullPictureOverview.h"

#include <QtCore/QObject>
#include <chrono>
#include <functional>
#include <vector>

// An overview panel for window-manager tests that keeps the hide contract on the test's
// scheduler: a hide fades for its seconds, then the panel is out, `onDismiss` runs and the
// queued completions follow in order. It records what the manager asked of it.
class TestFullPictureOverview final : public FullPictureOverview
{
public:
    // `notes` reads this->setup because the parameter of that name has been moved from by then;
    // this relies on `setup` being declared before `notes`.
    TestFullPictureOverview(Scheduler &scheduler, Setup setup, Callbacks callbacks,
                            std::function<void(TestFullPictureOverview *)> gone)
        : setup(std::move(setup)), callbacks(std::move(callbacks)), notes(this->setup.previews),
          m_scheduler(scheduler), m_gone(std::move(gone))
    {}
    ~TestFullPictureOverview() override
    {
        // The pointer handed over belongs to an object already being destroyed: it is fit for
        // comparing and forgetting, not for keeping.
        if (m_gone)
            m_gone(this);
    }

    Setup setup;
    Callbacks callbacks;
    QList<NotePreview> notes;
    // Stays true through the fade; only finishHide() clears it.
    bool shown = false;
    // Set by the test alone: hide() leaves it as it is, and isHiding() answers from m_hiding
    // instead.
    bool dismissing = false;
    bool layoutTransition = false;
    // A quick jot that cannot be saved keeps the panel up.
    bool refusesToHide = false;
    bool returningKeyboardFocus = false;
    std::optional<QuickJotDraft> draft;
    // Counts each call of hide(), including refused ones and those made during a fade.
    int hideRequests = 0;
    std::optional<double> lastHideSeconds;
    int setNotesCalls = 0;
    std::optional<QUuid> lastFocusNoteID;
    bool lastSetNotesAnimated = false;
    QList<QUuid> updatedPreviewIDs;
    QList<QUuid> refreshedFullPreviewIDs;
    int makeKeyCalls = 0;
    int layoutTransitionsBegun = 0;
    int newNoteFlashes = 0;
    QList<QUuid> spawnedNoteIDs;
    // What the Spring switch told it, in order.
    QList<bool> springSwitches;
    QHash<QString, QList<QUuid>> folderNoteOrders;
    Rect frame{0, 0, 1000, 400};
    std::optional<ScreenInfo> screen;

    void show() override { shown = true; }
    // A refused hide is recorded, but its completion is dropped without being run. A hide during a
    // fade joins that fade: after hide(0.3, a) and then hide(0, b), lastHideSeconds is 0, yet a
    // and b both run, in that order, when the first 0.3 seconds are over.
    void hide(double seconds, std::function<void()> completion) override
    {
        ++hideRequests;
        lastHideSeconds = seconds;
        if (refusesToHide)
            return;
        if (completion)
            m_completions.push_back(std::move(completion));
        if (m_hiding)
            return;
        m_hiding = true;
        const auto delay =
            std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds));
        m_scheduler.schedule(delay, &m_context, [this] { finishHide(); });
    }
    bool isHiding() const override { return m_hiding; }
    bool isDismissing() const override { return dismissing; }
    bool layoutTransitionInProgress() const override { return layoutTransition; }
    void applyLayoutModeChange() override { ++layoutTransitionsBegun; }
    void setSpringEnabled(bool enabled) override { springSwitches.append(enabled); }
    bool isReturningKeyboardFocus() const override { return returningKeyboardFocus; }
    void setNotes(const QList<NotePreview> &previews, const std::optional<QUuid> &focusNoteID,
                  bool animated) override
    {
        notes = previews;
        ++setNotesCalls;
        lastFocusNoteID = focusNoteID;
        lastSetNotesAnimated = animated;
    }
    // Only the ID is recorded; `notes` keeps the old preview, so filteredNoteIDs() goes on using
    // its old folders.
    void updateNotePreview(const NotePreview &preview) override
    {
        updatedPreviewIDs.append(preview.id);
    }
    void refreshFanFullPreview(const QUuid &noteID) override
    {
        refreshedFullPreviewIDs.append(noteID);
    }
    // Applies the filter from `setup` to the latest `notes` and keeps their order. The filter is
    // also given the IDs of the folders that exist, so a later setFolders() can change the result
    // with the notes unchanged.
    QList<QUuid> filteredNoteIDs() override
    {
        QSet<QUuid> folderIDs;
        for (const NoteFolder &folder : std::as_const(setup.folders))
            folderIDs.insert(folder.id);
        QList<QUuid> ids;
        for (const NotePreview &preview : std::as_const(notes)) {
            if (setup.folderFilter.includes(preview.folderIDs, folderIDs))
                ids.append(preview.id);
        }
        return ids;
    }
    FolderFilter folderFilter() const override { return setup.folderFilter; }
    // A second order for the same key replaces the first.
    void setFolderNoteOrder(const QString &key, const QList<QUuid> &noteIDs) override
    {
        folderNoteOrders.insert(key, noteIDs);
    }
    void flashNewNoteControl() override { ++newNoteFlashes; }
    void flashSpawnedNote(const QUuid &noteID) override { spawnedNoteIDs.append(noteID); }
    void setFolders(const QList<NoteFolder> &folders) override { setup.folders = folders; }
    // Follows the same flag as hide(), so a jot that cannot be saved fails here and keeps the
    // panel up there. The draft is not cleared either way.
    bool commitPendingFanQuickJot() override { return !refusesToHide; }
    std::optional<QuickJotDraft> pendingFanQuickJot() const override { return draft; }
    void makePanelKeyIfIdle() override { ++makeKeyCalls; }
    Rect panelFrame() const override { return frame; }
    std::optional<ScreenInfo> panelScreen() const override { return screen; }
    // Fixed, and independent of `frame`, which panelFrame() returns.
    QRect panelGeometry() const override { return QRect(100, 80, 400, 300); }
    QWidget *panelWindow() const override { return nullptr; }

private:
    // Both flags are reset before any callback runs, so onDismiss and the completions find the
    // panel already out, and a hide() called from one of them starts a new fade.
    void finishHide()
    {
        shown = false;
        m_hiding = false;
        // The manager may let go of this overview in `onDismiss`; it is deleted only later.
        std::vector<std::function<void()>> completions = std::move(m_completions);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly. Completions
        // queued by the callbacks below land here for the next fade and leave the local list being
        // walked untouched.
        m_completions.clear();
        if (callbacks.onDismiss)
            callbacks.onDismiss();
        for (const std::function<void()> &completion : completions)
            completion();
    }

    Scheduler &m_scheduler;
    std::function<void(TestFullPictureOverview *)> m_gone;
    QObject m_context;
    bool m_hiding = false;
    std::vector<std::function<void()>> m_completions;
};
