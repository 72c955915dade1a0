/*
 * Keeps a single window alive and swaps its content. Each present() builds a new composer,
 * connects it to the crash reporter and brings the window to the front, while dismiss() abandons a
 * pending mail handoff and hides the window. The callbacks hold guarded pointers, since they can
 * outlast the composer or window they refer to.
 */
#include "settings/feedback/FeedbackComposerWindow.h"

#include "platform/mail/MailHandoff.h"
#include "platform/time/Scheduler.h"
#include "settings/feedback/FeedbackComposerView.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

FeedbackComposerWindow &FeedbackComposerWindow::shared()
{
    // Lives until the program ends; closing only hides it.
    static QPointer<FeedbackComposerWindow> window;
    if (!window)
        window = new FeedbackComposerWindow;
    return *window;
}

FeedbackComposerWindow::FeedbackComposerWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint)
{
    setObjectName(QLatin1String(objectNameText));
    setWindowTitle(tr("Send Feedback"));
    // The window must survive closing, because shared() hands out the same object again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Closing this window must not count towards quitting the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Ties the window to the layout's size hint, so it follows the composer when lines appear or
    // vanish.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FeedbackComposerWindow::present(const Presentation &presentation)
{
    Scheduler &scheduler = presentation.scheduler ? *presentation.scheduler : Scheduler::main();
    // Deletion waits for the event loop, so code of the old composer still running can finish.
    if (m_composer)
        m_composer->deleteLater();
    const QPointer<FeedbackComposerWindow> self(this);
    m_composer = new FeedbackComposerView(
        {presentation.noteCount, presentation.isCrashReport, presentation.prefill},
        presentation.reports, scheduler,
        [self] {
            if (self)
                self->dismiss();
        },
        this);
    layout()->addWidget(m_composer);
    if (presentation.reports) {
        // The reporter keeps this callback, so an update arriving after the composer is gone does
        // nothing.
        const QPointer<FeedbackComposerView> composer(m_composer);
        presentation.reports->setDiagnosticsUpdated([composer] {
            if (composer)
                composer->refreshCrashContext();
        });
    }
    const QSize fitting = layout()->sizeHint();
    if (fitting.width() > 0 && fitting.height() > 0)
        resize(fitting);
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize frame = frameGeometry().size().expandedTo(size());
        move(area.center().x() - frame.width() / 2, area.center().y() - frame.height() / 2);
    }
    show();
    raise();
    activateWindow();
}

void FeedbackComposerWindow::dismiss()
{
    // There is no composer before the first present().
    if (m_composer)
        m_composer->mailHandoff().abandon();
    hide();
}
