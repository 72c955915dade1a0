#include "windows/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/NoteViewModel.h"
#include "windows/NoteWindow.h"

#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>

bool NoteWindowManager::openNoteWindow(const QUuid &noteID, bool activate, bool animated,
                                       bool fadeIn)
{
    Q_UNUSED(animated) // no entrance animation on this desktop
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record) {
        qCCritical(lcWindows).noquote()
            << QStringLiteral("openNoteWindow: no record for %1").arg(noteID.toString());
        return false;
    }
    if (NoteWindow *existing = window(noteID)) {
        showNoteWindow(*existing, noteID, activate, fadeIn);
        return true;
    }
    if (m_constructingWindowNoteIDs.contains(noteID))
        return true;
    m_constructingWindowNoteIDs.insert(noteID);

    NoteWindow *built = makeNoteWindow(noteID, *record);
    m_windows.insert(noteID, built);
    m_windowOrder.append(noteID);
    m_store.updateNote(noteID, true, &NoteStore::markOpen);
    applyWindowLevel(noteID);
    presentNewNoteWindow(*built, activate, fadeIn);
    if (activate)
        noteDidShow(noteID);

    m_constructingWindowNoteIDs.remove(noteID);
    Q_EMIT windowsChanged();
    return true;
}

void NoteWindowManager::showNoteWindow(NoteWindow &window, const QUuid &noteID, bool activate,
                                       bool fadeIn)
{
    userHiddenNoteIDs.remove(noteID);
    // A window left where no screen shows it (a display went away) comes back onto one. A
    // collapsed band is not a note's frame and keeps its own.
    if (!collapsedNoteIDs.contains(noteID)) {
        const Rect visible = frameOnVisibleScreen(window.frame());
        if (!(visible == window.frame()))
            window.setFrame(visible);
    }
    // A hidden window asked to fade comes in from clear; a partly clear one is simply restored.
    const bool fade = fadeIn && !window.isVisible();
    window.setAlphaValue(fade ? 0 : 1);
    orderIn(window, activate);
    if (!window.isOnActiveSpace()) {
        window.bringToActiveSpace([this, noteID, moved = QPointer<NoteWindow>(&window)] {
            if (moved && m_windows.value(noteID) == moved)
                applyWindowLevel(noteID);
        });
    }
    if (activate)
        noteDidShow(noteID);
    if (fade)
        fadeWindowIn(window);
}

void NoteWindowManager::presentNewNoteWindow(NoteWindow &window, bool activate, bool fadeIn)
{
    if (fadeIn)
        window.setAlphaValue(0);
    orderIn(window, activate);
    if (fadeIn)
        fadeWindowIn(window);
}

void NoteWindowManager::orderIn(NoteWindow &window, bool activate)
{
    if (activate) {
        activateApplication();
        window.makeKeyAndOrderFront();
    } else {
        window.orderFront();
    }
}

void NoteWindowManager::fadeWindowIn(NoteWindow &window)
{
    animateWindowAlphas({&window}, 1.0, fadeInMs);
}

void NoteWindowManager::animateWindowAlphas(const QList<NoteWindow *> &windows, double target,
                                            int durationMs, std::function<void()> finished)
{
    QList<std::pair<QPointer<NoteWindow>, double>> starts;
    for (NoteWindow *noteWindow : windows)
        starts.append({noteWindow, noteWindow->alphaValue()});
    // Owned by the manager, so the end comes even if every window is torn down on the way.
    auto *fade = new QVariantAnimation(this);
    fade->setDuration(durationMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade, &QVariantAnimation::valueChanged, this,
            [starts, target](const QVariant &progress) {
                for (const auto &[noteWindow, start] : starts) {
                    if (noteWindow)
                        noteWindow->setAlphaValue(start + (target - start) * progress.toDouble());
                }
            });
    if (finished)
        connect(fade, &QAbstractAnimation::finished, this, std::move(finished));
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void NoteWindowManager::applyWindowLevel(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!noteWindow || !record)
        return;
    if (record->isGluedToDesktop)
        noteWindow->setLevel(NoteWindow::Level::Desktop);
    else if (record->isFloating)
        noteWindow->setLevel(NoteWindow::Level::Floating);
    else
        noteWindow->setLevel(NoteWindow::Level::Normal);
}

void NoteWindowManager::noteWindowDidBecomeKey(const QUuid &noteID)
{
    // A window already closed can still be activated on its way out; it is not viewed.
    if (!window(noteID))
        return;
    noteDidShow(noteID);
    // A key note with nothing focused puts the caret in its text, unless a collapse took it away.
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow || noteWindow->keepsEditorBlurredOnActivation)
        return;
    const QWidget *focused = noteWindow->focusWidget();
    if (focused && focused != noteWindow)
        return;
    if (QWidget *textView = noteWindow->textView()) {
        noteWindow->makeFirstResponder(textView);
        return;
    }
    // The editor may still be on its way: one more look on the next turn.
    QPointer<NoteWindow> later(noteWindow);
    m_scheduler.post(this, [later] {
        if (QWidget *textView = later ? later->textView() : nullptr)
            later->makeFirstResponder(textView);
    });
}

void NoteWindowManager::closeNote(const QUuid &noteID)
{
    if (!window(noteID))
        return;
    // Whatever the window still holds goes to the record before it leaves.
    flushPendingFrames();
    m_store.updateNote(noteID, false, &NoteStore::markClosed);
    tearDownNoteWindow(noteID);
}

void NoteWindowManager::tearDownNoteWindow(const QUuid &noteID)
{
    finishFloatingObjectEdits(noteID, true, false);
    if (auto pending = m_pendingFrameUpdates.find(noteID); pending != m_pendingFrameUpdates.end()) {
        pending->work.cancel();
        m_pendingFrameUpdates.erase(pending);
    }
    const QPointer<NoteWindow> noteWindow = m_windows.take(noteID);
    m_windowOrder.removeAll(noteID);
    if (NoteViewModel *model = m_viewModels.take(noteID))
        model->deleteLater();
    collapsedNoteIDs.remove(noteID);
    discardChromeState(noteID);
    if (noteWindow) {
        noteWindow->hide();
        noteWindow->deleteLater();
    }
    Q_EMIT windowsChanged();
}
