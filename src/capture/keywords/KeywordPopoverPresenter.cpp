/*
 * Runs one keyword popover at a time. show() builds the view and its panel, remembers the pill's
 * rectangle and the note's modification time, and starts watching the store, the text view and
 * mouse presses; place() then runs again after each rebuild of the view. close() and
 * closeByItself() both end in tearDown(), but only the latter first records the pill and the time
 * that wasJustClosed() compares. The widgets are held by guarded pointers, since the note window
 * owns the panel and can delete it first.
 */
#include "capture/keywords/KeywordPopoverPresenter.h"

#include "capture/keywords/KeywordPopoverPanel.h"
#include "capture/keywords/KeywordPopoverView.h"
#include "model/keywords/KeywordPopoverPlacement.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

bool isPress(const QEvent &event)
{
    // Qt sends a double-click event in place of the second press of a quick pair, so both types
    // count.
    return event.type() == QEvent::MouseButtonPress ||
           event.type() == QEvent::MouseButtonDblClick;
}

} // namespace

KeywordPopoverPresenter::KeywordPopoverPresenter(NoteStore &store, KeywordServices &keywords,
                                                 Scheduler &scheduler,
                                                 GlobalPressMonitor &pressMonitor,
                                                 QObject *parent)
    : QObject(parent), m_store(store), m_keywords(keywords), m_scheduler(scheduler),
      m_pressMonitor(&pressMonitor)
{}

KeywordPopoverPresenter::~KeywordPopoverPresenter()
{
    // The panel's content calls the keyword services: it goes now, not at a later turn that
    // may never come once the event loop has ended.
    const QPointer<KeywordPopoverPanel> panel = m_panel;
    // tearDown() clears m_panel and merely queues the deletion, hence the copy taken before it and
    // the direct delete after it.
    tearDown();
    delete panel.data();
}

KeywordPopoverPanel *KeywordPopoverPresenter::panel() const
{
    return m_panel;
}

KeywordPopoverView *KeywordPopoverPresenter::content() const
{
    return m_content;
}

bool KeywordPopoverPresenter::isShowing(const QUuid &pillID) const
{
    return m_showingID == pillID && m_panel && m_panel->isVisible();
}

bool KeywordPopoverPresenter::wasJustClosed(const QUuid &pillID) const
{
    // Closed at 10.0 s, a click at 10.2 s gives 0.2 < 0.3 and is held back; one at 10.4 s is not.
    // The monotonic clock keeps changes of the system time out of this.
    return m_closedID == pillID && m_closedAt &&
           m_scheduler.clock().monotonicNow() - *m_closedAt <
               Clock::seconds(reopenSuppressionSeconds);
}

void KeywordPopoverPresenter::show(const KeywordPillRequest &request)
{
    // The previous popover goes even when the new request is refused below. close() records
    // nothing, so the pill it belonged to can be opened again at once.
    close();
    const std::optional<NoteRecord> note = m_store.noteByID(request.noteID);
    if (!note || note->isLocked || !request.textView)
        return;
    m_noteID = request.noteID;
    m_noteModifiedAt = note->modifiedAt;
    m_textView = request.textView;

    const QPointer<KeywordPopoverPresenter> self(this);
    // The actions hold guarded pointers or the services themselves, not a bare presenter pointer,
    // because openDefinition and openNote are called after the popover has closed.
    const QPointer<QWidget> textView = request.textView;
    KeywordServices &keywords = m_keywords;
    KeywordPopoverView::Actions actions{
        [self] {
            if (self)
                self->close();
        },
        [textView, remove = request.removePill] {
            if (textView && remove)
                remove();
        },
        [&keywords](const KeywordIndex::Keyword &keyword) {
            keywords.openKeywordDefinition(keyword);
        },
        [&keywords](const QUuid &noteID, const QString &term) {
            keywords.openNoteRevealingTerm(noteID, term);
        },
        [&keywords](const QString &keywordID) { keywords.showKeywordInGraph(keywordID); },
    };
    auto *content = new KeywordPopoverView(m_keywords.keywordIndex(), request.term,
                                           request.noteID, std::move(actions));
    auto *panel =
        new KeywordPopoverPanel(content, request.textView->window(), [self] {
            if (self)
                self->closeByItself();
        });
    m_panel = panel;
    m_content = content;
    m_showingID = request.pillID;
    // The pill's corner is mapped from the text view to the screen once; later calls of place()
    // reuse this anchor even if the text has scrolled.
    m_anchor = ScreenSpace::fromQt(
        QRectF(QPointF(request.textView->mapToGlobal(request.pillRect.topLeft().toPoint())),
               request.pillRect.size()));
    connect(content, &KeywordPopoverView::rebuilt, this, &KeywordPopoverPresenter::place);
    // The view already built itself in its constructor, before rebuilt() was connected, so the
    // first placement is made by hand, ahead of showing the panel.
    place();

    connect(&m_store, &NoteStore::notesChanged, this, &KeywordPopoverPresenter::checkNote);
    connect(request.textView, &QObject::destroyed, this, &KeywordPopoverPresenter::close);
    qApp->installEventFilter(this);
    // The event filter sees only this program's events. Presses elsewhere need the monitor, or
    // failing that the loss of the active state.
    if (m_pressMonitor && m_pressMonitor->isAvailable()) {
        m_pressMonitor->start();
        m_pressMonitorStarted = true;
        connect(m_pressMonitor, &GlobalPressMonitor::pressedElsewhere, this,
                &KeywordPopoverPresenter::closeByItself);
    } else {
        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state != Qt::ApplicationActive)
                        closeByItself();
                });
    }

    panel->show();
    // The panel needs the keyboard focus for Escape to reach its key handler.
    panel->raise();
    panel->activateWindow();
    panel->setFocus(Qt::OtherFocusReason);
}

void KeywordPopoverPresenter::place()
{
    if (!m_panel)
        return;
    // The screen under the pill's centre comes first, then the text view's, then the primary one.
    // With no screen at all the anchor itself serves as the bounds.
    const QScreen *screen = QGuiApplication::screenAt(ScreenSpace::toQt(m_anchor).center().toPoint());
    if (!screen && m_textView)
        screen = m_textView->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize size = m_panel->sizeHint();
    const Rect frame = KeywordPopoverPlacement::frame(
        m_anchor, Size(size.width(), size.height()),
        screen ? ScreenSpace::visibleFrameOf(*screen) : m_anchor);
    m_panel->setGeometry(ScreenSpace::toQt(frame).toAlignedRect());
    m_keywords.keywordPopoverMoved(m_noteID, frame);
}

void KeywordPopoverPresenter::checkNote()
{
    const QList<NoteRecord> &notes = m_store.notes();
    const auto note = std::find_if(notes.cbegin(), notes.cend(), [this](const NoteRecord &record) {
        return record.id == m_noteID;
    });
    // Any difference in the modification time counts, not just a later one.
    if (note == notes.cend() || note->isLocked || note->modifiedAt != m_noteModifiedAt)
        close();
}

void KeywordPopoverPresenter::close()
{
    tearDown();
}

void KeywordPopoverPresenter::closeByItself()
{
    // Without this check a second call would overwrite m_closedID with the id tearDown() has
    // already emptied, and the reopening click would no longer be recognised.
    if (!m_panel)
        return;
    m_closedID = m_showingID;
    m_closedAt = m_scheduler.clock().monotonicNow();
    tearDown();
}

// Also runs with no popover open, where the disconnects find nothing to undo. The watches end
// before the panel is hidden, so changes of activation caused by hiding it are not taken for
// another reason to close.
void KeywordPopoverPresenter::tearDown()
{
    if (qApp) {
        qApp->removeEventFilter(this);
        disconnect(qApp, &QGuiApplication::applicationStateChanged, this, nullptr);
    }
    disconnect(&m_store, &NoteStore::notesChanged, this, nullptr);
    if (m_textView)
        disconnect(m_textView, nullptr, this, nullptr);
    if (m_pressMonitor) {
        // The flag is taken and cleared in one step, so each start() is matched by one stop().
        if (std::exchange(m_pressMonitorStarted, false))
            m_pressMonitor->stop();
        disconnect(m_pressMonitor, nullptr, this, nullptr);
    }
    m_showingID.reset();
    m_textView = nullptr;
    m_content = nullptr;
    // m_panel is emptied before anything else happens to the panel, so a nested call finds no
    // popover.
    QPointer<KeywordPopoverPanel> panel = std::exchange(m_panel, nullptr);
    if (!panel)
        return;
    m_keywords.keywordPopoverMoved(m_noteID, std::nullopt);
    panel->hide();
    // The call may come from the panel's own key or click handler, which must return before the
    // panel is deleted.
    panel->deleteLater();
}

bool KeywordPopoverPresenter::belongsToPanel(const QWidget *widget) const
{
    // The options menu and tooltips are windows of their own, opened from the panel.
    for (const QWidget *window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (window == m_panel)
            return true;
    }
    return false;
}

bool KeywordPopoverPresenter::eventFilter(QObject *watched, QEvent *event)
{
    // A press anywhere in the program but the popover closes it, and still does what it does.
    if (m_panel && isPress(*event) && watched->isWidgetType() &&
        !belongsToPanel(static_cast<QWidget *>(watched)))
        closeByItself();
    return false;
}
