/*
 * Runs the life of a footnote balloon from opening to closing. Opening reads the text, colours and
 * anchor from the source, builds the nested widgets, places them and starts watching for anything
 * that should close or move the balloon. The closing routes meet in one dismissal, which stops the
 * watching, commits pending text and clears the shared state before the window goes. Weak pointers
 * hold the panel, source and note window, since any of them can be destroyed first.
 */
#include "objects/footnotes/FootnotePopoverPresenter.h"

#include "editor/footnotes/FootnoteBalloonSource.h"
#include "model/footnotes/FootnoteBalloonPlacement.h"
#include "objects/footnotes/FootnoteBalloonContainerView.h"
#include "objects/footnotes/FootnoteBalloonPanel.h"
#include "objects/footnotes/FootnoteBodyEditor.h"
#include "objects/footnotes/FootnotePopoverView.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

// Blocks in a nested event loop until the question is answered. Only the Remove button gives true;
// Cancel or closing the box gives false.
bool askToRemove(QWidget *window)
{
    QMessageBox alert(QMessageBox::Warning, QObject::tr("Remove Footnote?"),
                      QObject::tr("Remove Footnote?"), QMessageBox::NoButton, window);
    alert.setInformativeText(QObject::tr("This footnote will be permanently deleted."));
    if (!QApplication::windowIcon().isNull())
        alert.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    QPushButton *remove = alert.addButton(QObject::tr("Remove"), QMessageBox::AcceptRole);
    alert.addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
    alert.setDefaultButton(remove);
    alert.exec();
    return alert.clickedButton() == remove;
}

Rect visibleFrameFor(const QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? ScreenSpace::visibleFrameOf(*screen) : Rect();
}

// Qt delivers the second press of a double click as its own event type, so both types count as a
// press.
bool isPress(const QEvent &event)
{
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick)
        return false;
    const auto button = static_cast<const QMouseEvent &>(event).button();
    return button == Qt::LeftButton || button == Qt::RightButton;
}

} // namespace

FootnotePopoverPresenter::FootnotePopoverPresenter(Scheduler &scheduler,
                                                   GlobalPressMonitor &pressMonitor,
                                                   QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_pressMonitor(&pressMonitor),
      m_confirmRemoval(askToRemove)
{}

// The watching stops while the panel pointer is still set, because that pointer decides whether
// the press monitor has to be stopped.
FootnotePopoverPresenter::~FootnotePopoverPresenter()
{
    stopWatching();
    delete m_panel.data();
}

FootnotePopoverPresenter &FootnotePopoverPresenter::shared()
{
    // Lives as long as the application object.
    static auto *presenter = new FootnotePopoverPresenter(
        Scheduler::main(), GlobalPressMonitor::system(), QCoreApplication::instance());
    return *presenter;
}

void FootnotePopoverPresenter::setRemovalConfirmation(RemovalConfirmation confirmation)
{
    m_confirmRemoval = std::move(confirmation);
}

bool FootnotePopoverPresenter::isShowing(const QUuid &id) const
{
    return m_currentFootnoteID == id && m_panel && m_panel->isVisible();
}

void FootnotePopoverPresenter::present(const QUuid &id, FootnoteBalloonSource &source)
{
    QWidget *window = source.hostWindow();
    const std::optional<QString> text = source.footnoteText(id);
    if (!window || !text)
        return;
    source.revealAnchor(id);
    // The anchor is asked for after the reveal, which may have brought it into view. Without an
    // anchor there is nothing for the arrow to point at, so no balloon opens.
    if (!source.anchorRect(id) || isShowing(id))
        return;
    const Clock::Instant now = m_scheduler.clock().monotonicNow();
    // If this footnote was closed at 10.0 s, a request at 10.2 s is ignored, as 0.2 is under 0.35.
    // The record is cleared with it, so another request at 10.3 s opens the balloon. A different
    // footnote is never held back.
    if (m_lastDismissedID == id && m_lastDismissedAt &&
        now - *m_lastDismissedAt < Clock::seconds(reopenSuppressionSeconds)) {
        m_lastDismissedID.reset();
        m_lastDismissedAt.reset();
        return;
    }
    dismiss();

    const FootnoteBalloonSource::Colors colors = source.colors();
    const FootnotePopoverPalette palette =
        FootnotePopoverPalette::derive(colors.accent, colors.text, colors.strength.intensity);
    // Each opening takes a new number that goes with all its edits, so the source can tell one
    // opening's edits from the next one's.
    const quint64 opening = ++m_openings;
    QPointer<FootnoteBalloonSource> weakSource(&source);
    FootnotePopoverView::Actions actions{
        [weakSource, id, opening](const QString &edited) {
            if (weakSource)
                weakSource->setFootnoteText(id, edited, opening);
        },
        [this] { dismiss(); },
        [this, id] { confirmRemoval(id); },
    };
    auto *content = new FootnotePopoverView(source.footnoteNumber(id), *text, palette,
                                            std::move(actions), m_scheduler);
    auto *container = new FootnoteBalloonContainerView(content);
    container->palette = palette;
    // The panel becomes the parent of the container, which is already the parent of the content,
    // so deleting the panel frees all three.
    auto *panel = new FootnoteBalloonPanel(container, window, [this] { dismiss(); });
    panel->setWindowOpacity(colors.strength.opacity);

    // These fields must be set before placing, which reads them and does nothing if one is
    // missing.
    m_panel = panel;
    m_content = content;
    m_source = &source;
    m_anchorWindow = window;
    m_currentFootnoteID = id;
    place();

    qApp->installEventFilter(this);
    connect(&source, &QObject::destroyed, this, &FootnotePopoverPresenter::dismiss);
    connect(window, &QObject::destroyed, this, &FootnotePopoverPresenter::dismiss);
    // The press monitor reports clicks outside the program, which the event filter cannot see.
    // Where it is unavailable, the program losing its active state serves as the sign instead.
    if (m_pressMonitor && m_pressMonitor->isAvailable()) {
        m_pressMonitor->start();
        connect(m_pressMonitor, &GlobalPressMonitor::pressedElsewhere, this,
                &FootnotePopoverPresenter::dismiss);
    } else {
        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state != Qt::ApplicationActive)
                        dismiss();
                });
    }

    panel->show();
    panel->raise();
    panel->activateWindow();
    // An empty footnote is ready for typing at once. Otherwise the panel takes the focus, and the
    // first key typed moves it to the editor.
    if (text->isEmpty())
        content->editor().setFocus(Qt::OtherFocusReason);
    else
        panel->setFocus(Qt::OtherFocusReason);
}

// Computes the balloon's frame and arrow from the note window, the screen and the anchor. With no
// anchor the balloon stays where it is; closing it then is left to the caller.
void FootnotePopoverPresenter::place()
{
    if (!m_panel || !m_anchorWindow || !m_source || !m_currentFootnoteID)
        return;
    const std::optional<Rect> anchor = m_source->anchorRect(*m_currentFootnoteID);
    if (!anchor)
        return;
    const Rect noteFrame = ScreenSpace::fromQt(QRectF(m_anchorWindow->frameGeometry()));
    const auto placement = FootnoteBalloonPlacement::beside(
        noteFrame, visibleFrameFor(*m_anchorWindow), *anchor,
        FootnoteBalloonPlacement::heightForContent(m_content->contentHeight()));
    FootnoteBalloonContainerView &container = m_panel->container();
    // The arrow goes in before the geometry, since the resize already lays out the content and
    // reshapes the window from these values. The refresh at the end covers a placement that
    // changes the arrow but not the size.
    container.arrowSide = placement.arrowSide;
    container.arrowYInView = placement.arrowY;
    const Rect frame =
        rectOrWindowFrame(placement.frame, ScreenSpace::fromQt(QRectF(m_panel->frameGeometry())));
    m_panel->setGeometry(ScreenSpace::toQt(frame).toAlignedRect());
    m_panel->refreshShape();
}

void FootnotePopoverPresenter::followAnchorWindow()
{
    // Cleared before the early returns, so the next move of the window can always post a new
    // follow.
    m_followPending = false;
    if (!m_panel || !m_source || !m_currentFootnoteID)
        return;
    if (!m_source->anchorRect(*m_currentFootnoteID)) {
        dismiss();
        return;
    }
    place();
}

// Also runs with nothing open, as on a first opening; then there is no footnote to remember and no
// panel to hide.
void FootnotePopoverPresenter::dismiss()
{
    const Clock &clock = m_scheduler.clock();
    if (m_currentFootnoteID) {
        m_lastDismissedID = m_currentFootnoteID;
        m_lastDismissedAt = clock.monotonicNow();
    }
    FloatingObjectsProcessState::notePanelDismissed(clock);
    // Must come before the pointers are cleared, as it uses them to find which connections to cut
    // and whether to stop the monitor.
    stopWatching();
    // What was typed reaches the note before the balloon goes.
    if (m_content)
        m_content->flushPendingCommit();
    // The state is emptied before the panel hides, so a dismissal set off by the hiding finds
    // nothing left to close.
    QPointer<FootnoteBalloonPanel> panel = std::exchange(m_panel, nullptr);
    m_content = nullptr;
    m_source = nullptr;
    m_anchorWindow = nullptr;
    m_currentFootnoteID.reset();
    if (!panel)
        return;
    panel->hide();
    // Deletion is deferred because the call can come from the panel's own key handler or from an
    // action of its content, which must return first.
    panel->deleteLater();
}

void FootnotePopoverPresenter::dismissIfShowing(const QUuid &id)
{
    if (m_currentFootnoteID == id)
        dismiss();
}

void FootnotePopoverPresenter::stopWatching()
{
    if (qApp)
        qApp->removeEventFilter(this);
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    if (m_anchorWindow)
        disconnect(m_anchorWindow, nullptr, this, nullptr);
    if (m_pressMonitor) {
        // Opening a balloon starts the monitor, so it is stopped only while a panel exists. The
        // dismissal that precedes a first opening therefore stops nothing.
        if (m_panel && m_pressMonitor->isAvailable())
            m_pressMonitor->stop();
        disconnect(m_pressMonitor, nullptr, this, nullptr);
    }
    if (qApp)
        disconnect(qApp, &QGuiApplication::applicationStateChanged, this, nullptr);
}

void FootnotePopoverPresenter::confirmRemoval(const QUuid &id)
{
    // Copied first, because the dismissal clears both fields. The copies are weak, since the
    // source or window may be destroyed while the question is open.
    QPointer<FootnoteBalloonSource> source = m_source;
    QPointer<QWidget> window = m_anchorWindow;
    dismiss();
    // The source is tested after the answer, not before, as it can disappear while the question
    // waits.
    if (m_confirmRemoval(window) && source)
        source->deleteFootnote(id);
}

std::expected<void, FlushFailure> FootnotePopoverPresenter::flushForQuit()
{
    // Dismissal commits the pending text, so quitting needs no separate save step, and this always
    // reports success.
    dismiss();
    return {};
}

bool FootnotePopoverPresenter::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_panel)
        return false;
    if (watched == m_anchorWindow) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // Dragging a window sends many moves. The flag lets only the first post a follow, so
            // five moves before it runs cause one placement, made from the latest window position.
            if (!std::exchange(m_followPending, true))
                m_scheduler.post(this, [this] { followAnchorWindow(); });
            break;
        case QEvent::Hide:
        case QEvent::Close:
            dismiss();
            return false;
        default:
            break;
        }
    }
    // A press anywhere in the program but the balloon closes it, and still does what it does.
    if (isPress(*event) && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() != m_panel)
        dismiss();
    return false;
}
