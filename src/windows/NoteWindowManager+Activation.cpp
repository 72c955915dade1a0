/*
 * Brings a window forward by running, in order, the steps that TargetedWindowActivationPolicy
 * picks for the current application state. The caller supplies how the target is ordered front;
 * focus is handled here.
 */
#include "windows/NoteWindowManager.h"

#include "windows/NoteWindow.h"
#include "windows/TargetedWindowActivationPolicy.h"

#include <QtGui/QGuiApplication>

void NoteWindowManager::activateForNoteWindow(QWidget *target, bool activate,
                                              const std::function<void()> &orderTargetFront)
{
    // With no target there is nothing to focus, so the policy is skipped and the callback runs
    // only if activation was asked for.
    if (!target) {
        if (activate)
            orderTargetFront();
        return;
    }
    using Action = TargetedWindowActivationPolicy::Action;
    // The program is never hidden on this desktop; note windows never activate it.
    const bool applicationActive =
        QGuiApplication::applicationState() == Qt::ApplicationActive;
    const bool nonActivatingNote = qobject_cast<NoteWindow *>(target) != nullptr;
    const QList<Action> steps = TargetedWindowActivationPolicy::actions(
        activate, applicationActive, false, nonActivatingNote);
    for (const Action step : steps) {
        switch (step) {
        case Action::unhideWithoutActivation:
            break;
        case Action::orderTargetFront:
            orderTargetFront();
            break;
        case Action::makeTargetKey:
            // Note windows take the keyboard through their own makeKeyWindow; other targets use
            // Qt's activateWindow.
            if (auto *note = qobject_cast<NoteWindow *>(target))
                note->makeKeyWindow();
            else
                target->activateWindow();
            break;
        case Action::activateApplication:
            activateApplication();
            break;
        }
    }
}
