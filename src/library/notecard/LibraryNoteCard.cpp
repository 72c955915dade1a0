/*
 * Turns mouse, hover and rename events on one card into its state and into calls on the owner's
 * actions. A left press records pressAt, a move past the slop clears it, and a release that still
 * counts as a tap goes to handleCardTap, which opens or selects. Presses on the body view come in
 * through eventFilter and are sent on to the same handlers. Inner controls and the rename share
 * one suppression flag with that path, so a click they took does not also act on the card.
 */
#include "library/notecard/LibraryNoteCard.h"

#include "library/attachments/GridAudioPlaybackController.h"
#include "library/cardbody/CardBodyView.h"
#include "library/cardbody/CardNode.h"
#include "library/list/LibraryPointerEventState.h"
#include "library/list/LibraryScrollGuard.h"
#include "library/notecard/LibraryCardActionsButton.h"
#include "library/notecard/LibraryCardBadges.h"
#include "library/notecard/LibraryCardChipRow.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryNoteCard+Private.h"
#include "library/notecard/LibraryReminderCaptionButton.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/InlineTitleEditor.h"
#include "widgets/ScheduledTween.h"
#include "widgets/input/ApplicationEventMonitor.h"
#include "windows/services/LibraryServices.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainterPath>
#include <QtGui/QStyleHints>
#include <QtWidgets/QApplication>
#include <chrono>
#include <cmath>
#include <utility>

namespace {

// A press that travels this far is the start of a drag, which the grid takes.
constexpr double noteCardClickSlop = 6;

bool noteCardMovedTooFar(QPointF from, QPointF to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y()) >= noteCardClickSlop;
}

bool noteCardIsLeftMouse(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
    default:
        return false;
    }
}

} // namespace

LibraryNoteCard::Private::Private(LibraryNoteCard &card, const LibraryCardServices &services)
    : q(card), services(services)
{}

LibraryNoteCard::Private::~Private()
{
    // The monitor's handler captures this object, so it must not stay registered once the object
    // is gone.
    if (outsidePressMonitor)
        ApplicationEventMonitor::shared().remove(*outsidePressMonitor);
}

QColor LibraryNoteCard::Private::cardTextColor() const
{
    return colors.text.toQColor();
}

// The posted task clears the flag; handleCardTap only reads it. A reset still pending from an
// earlier call is cancelled first, or it could clear the flag this call has just set.
void LibraryNoteCard::Private::suppressNextTap()
{
    suppressNextCardTap = true;
    suppressionReset.cancel();
    suppressionReset = services.scheduler.post(&q, [this] { suppressNextCardTap = false; });
}

bool LibraryNoteCard::Private::isSelectionModifierClick() const
{
    const LibraryClickModifiers modifiers = services.pointerEvents.resolvedClickModifiers();
    return inputs.selectMode ||
           modifiers.testAnyFlags(LibraryClickModifier::command | LibraryClickModifier::shift);
}

// Returns true when the click was used for the selection, so the caller can leave out its own
// action. The tap is handled before the suppression is set, because handleCardTap returns at once
// while the flag is up.
bool LibraryNoteCard::Private::interceptsCardSelectionClick()
{
    if (!isSelectionModifierClick())
        return false;
    handleCardTap();
    suppressNextTap();
    return true;
}

void LibraryNoteCard::Private::handleCardTap()
{
    if (suppressNextCardTap)
        return;
    const LibraryClickModifiers modifiers = services.pointerEvents.resolvedClickModifiers();
    // Taps are timed with the platform's double-click interval and a monotonic clock, so a change
    // of the wall clock cannot join or split two clicks.
    const auto interval =
        std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const CardTapClassifier::Outcome outcome = taps.classify(
        modifiers, inputs.selectMode, services.scheduler.clock().monotonicNow(), interval);
    // Copied: the owner may rebuild the grid, and this card with it.
    if (outcome == CardTapClassifier::Outcome::open) {
        if (const auto open = actions.onOpen)
            open();
        return;
    }
    if (const auto select = actions.onSelect)
        select(modifiers, inputs.selectMode);
}

void LibraryNoteCard::Private::beginTitleRename()
{
    if (titleEditor || inputs.item.id.isNull())
        return;
    auto *editor = new InlineTitleEditor(&q);
    titleEditor = editor;
    editor->setFrame(false);
    editor->setFont(titleFont);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, cardTextColor());
    editor->setPalette(palette);
    editor->setText(inputs.item.title);
    // Tab only moves the focus on: it commits as focus loss does, keeping the selection.
    QObject::connect(editor, &InlineTitleEditor::returned, &q, [this, editor](const QString &draft) {
        commitTitleRename(draft, !editor->endedWithTab());
    });
    QObject::connect(editor, &InlineTitleEditor::focusLost, &q,
                     [this](const QString &draft) { commitTitleRename(draft, false); });
    QObject::connect(editor, &InlineTitleEditor::cancelled, &q, [this] { endTitleRename(); });
    // A press anywhere but in the field ends the rename, as focus leaving it does; the cards
    // and the grid take no focus of their own.
    outsidePressMonitor = ApplicationEventMonitor::shared().add(
        {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}, [this](QEvent &event, QObject *) {
            InlineTitleEditor *field = titleEditor;
            // The field's own context menu leaves the rename running.
            if (!field || QApplication::activePopupWidget())
                return false;
            const QPointF at = static_cast<const QMouseEvent &>(event).globalPosition();
            if (!QRectF(field->mapToGlobal(QPointF(0, 0)), field->size()).contains(at))
                field->endOnFocusLoss();
            return false;
        });
    layOut();
    editor->show();
    // The release that opened the rename goes on to handleCardTap, which must find the flag set;
    // otherwise the same click would also open or select.
    suppressNextTap();
    // The rename may be over by the time this runs. The QPointer is null if the editor was
    // deleted, and hasEnded covers one that is finished but still awaits deletion.
    services.scheduler.post(&q, [editor = QPointer<InlineTitleEditor>(editor)] {
        if (editor && !editor->hasEnded())
            editor->setFocus(Qt::OtherFocusReason);
    });
    q.update();
}

// A signal that comes after the rename is over finds no editor and is ignored. With Return,
// onTitleCommitted is called even if the title is unchanged or the note has gone; only the store
// call is skipped.
void LibraryNoteCard::Private::commitTitleRename(const QString &draft, bool viaReturn)
{
    if (!titleEditor)
        return;
    // Closed before the store is written, so that a card update set off by the rename finds no
    // open editor and cannot commit a second time.
    endTitleRename();
    // Copied: storing the title may rebuild the grid, and this card with it.
    const QUuid noteID = inputs.item.id;
    const std::function<void()> committed = viaReturn ? actions.onTitleCommitted : nullptr;
    LibraryServices &library = services.library;
    // Read again by id: the note may have gone while the field was open.
    if (draft != inputs.item.title && library.libraryStore().noteByID(noteID))
        library.libraryRenameNote(noteID, draft);
    if (committed)
        committed();
}

void LibraryNoteCard::Private::endTitleRename()
{
    if (outsidePressMonitor)
        ApplicationEventMonitor::shared().remove(*std::exchange(outsidePressMonitor, std::nullopt));
    if (InlineTitleEditor *editor = titleEditor) {
        // The pointer is cleared and the signals are cut before hide(), because hiding a focused
        // field takes its focus and could report another commit. This can run inside one of the
        // editor's own signals, hence deleteLater().
        titleEditor = nullptr;
        editor->disconnect(&q);
        editor->hide();
        editor->deleteLater();
    }
    q.update();
}

LibraryNoteCard::LibraryNoteCard(const LibraryCardServices &services, QWidget *parent)
    : QWidget(parent), d(std::make_unique<Private>(*this, services))
{
    setFixedHeight(cardHeight);
    setAttribute(Qt::WA_Hover);
    installAccessibility();
    d->badges = new LibraryCardBadges(*d, this);
    d->caption = new LibraryReminderCaptionButton(*d, this);
    d->chips = new LibraryCardChipRow(*d, this);
    d->actionsButton = new LibraryCardActionsButton(services.scheduler, services.buttons, this);
    d->actionsButton->setOnPress([this] { d->suppressNextTap(); });
    d->hoverTween = ScheduledTween::redrawing(services.scheduler, *this, d->hoverAmount);
    d->selectionTween = new ScheduledTween(
        services.scheduler,
        [this](double amount) {
            d->selectionAmount = amount;
            d->applyEffect();
            update();
        },
        this);
    d->liftTween = new ScheduledTween(
        services.scheduler,
        [this](double amount) {
            d->lift = amount;
            d->applyEffect();
        },
        this);
    connect(&services.scrollGuard, &LibraryScrollGuard::changed, this, [this] {
        if (d->hovered) // only a hovered card looks different while scrolling
            d->refreshLook(true);
    });
    d->applyContent();
    d->refreshLook(false);
}

LibraryNoteCard::~LibraryNoteCard()
{
    // A rename still open is dropped with the card: nothing may commit through a card that is
    // going. The parts go first, while the state they read is still here.
    d->endTitleRename();
    // The member d is destroyed before the QWidget base would delete the children, so they are
    // deleted here by hand.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete child;
}

// A rename stays open across new inputs for the same note. When the id changes, the draft is
// dropped without a commit, since commitTitleRename would store it under the new id that inputs
// already holds.
void LibraryNoteCard::setInputs(const LibraryNoteCardInputs &inputs)
{
    if (sameCard(inputs, d->inputs))
        return;
    const LibraryNoteCardInputs old = std::exchange(d->inputs, inputs);
    if (old.item.id != inputs.item.id)
        d->endTitleRename();
    d->applyInputs(old);
}

const LibraryNoteCardInputs &LibraryNoteCard::inputs() const
{
    return d->inputs;
}

void LibraryNoteCard::setActions(Actions actions)
{
    d->actions = std::move(actions);
    d->refreshActionsButton();
}

void LibraryNoteCard::setAccessibilityActions(std::function<AccessibleActions()> actions)
{
    d->accessibilityActions = std::move(actions);
}

QUuid LibraryNoteCard::noteID() const
{
    return d->inputs.item.id;
}

void LibraryNoteCard::suppressNextTap()
{
    d->suppressNextTap();
}

void LibraryNoteCard::beginTitleRename()
{
    d->beginTitleRename();
}

void LibraryNoteCard::commitTitleRename()
{
    if (InlineTitleEditor *editor = d->titleEditor)
        editor->endOnFocusLoss();
}

bool LibraryNoteCard::isRenamingTitle() const
{
    return d->titleEditor != nullptr;
}

LibraryNoteCard::Body LibraryNoteCard::shownBody() const
{
    return d->body;
}

QString LibraryNoteCard::footerText() const
{
    return d->footer;
}

void LibraryNoteCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->layOut();
}

void LibraryNoteCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    d->layOut();
}

// A real enter or leave settles a hover the owner had forced, so both report it. The callback is
// copied before the call, as the owner may answer by setting new actions.
void LibraryNoteCard::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    d->hovered = true;
    d->refreshLook(true);
    if (d->inputs.forceHovered) {
        if (const auto resolved = d->actions.onForcedHoverResolved)
            resolved();
    }
}

void LibraryNoteCard::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    d->hovered = false;
    d->refreshLook(true);
    if (d->inputs.forceHovered) {
        if (const auto resolved = d->actions.onForcedHoverResolved)
            resolved();
    }
}

namespace {

// The corners cut off by the radius are not part of the card: (1, 1) lies about 15.6 from the
// corner's centre at (12, 12), so a press there is left to the base class.
bool noteCardShapeContains(const QWidget &card, QPointF point)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(card.rect()), 12, 12);
    return shape.contains(point);
}

} // namespace

void LibraryNoteCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !noteCardShapeContains(*this, event->position()))
        return QWidget::mousePressEvent(event);
    event->accept();
    d->pressAt = event->position();
    d->pressIsTitleDoubleClick = false;
}

// Qt sends the second press of a double-click here and not to mousePressEvent, so pressAt is
// recorded again; without it the second release would be no tap. The rename itself waits for that
// release.
void LibraryNoteCard::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !noteCardShapeContains(*this, event->position()))
        return QWidget::mouseDoubleClickEvent(event);
    event->accept();
    d->pressAt = event->position();
    d->pressIsTitleDoubleClick = !d->titleEditor && d->titleText.contains(event->position());
}

// Once cleared, pressAt stays empty until the next press, so moving back to the start does not
// turn a drag into a click.
void LibraryNoteCard::mouseMoveEvent(QMouseEvent *event)
{
    if (d->pressAt && noteCardMovedTooFar(*d->pressAt, event->position()))
        d->pressAt.reset();
    QWidget::mouseMoveEvent(event);
}

void LibraryNoteCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // The grid may take the moves of a drag before they reach the card, so the release
    // measures the distance again.
    const QPointF at = event->position();
    const bool tapped =
        d->pressAt && !noteCardMovedTooFar(*d->pressAt, at) && QRectF(rect()).contains(at);
    // Both press fields are cleared on every left release, tap or not, and before any action runs,
    // so nothing carries over into a later click.
    const bool onTitle = std::exchange(d->pressIsTitleDoubleClick, false);
    d->pressAt.reset();
    if (!tapped)
        return QWidget::mouseReleaseEvent(event);
    event->accept();
    // The click that completes a double-click on the title renames; it is not also a card
    // click.
    if (onTitle)
        d->beginTitleRename();
    // After beginTitleRename the suppression flag is up and this returns at once. If no rename
    // could start, as on a card with a null id, the click counts as an ordinary tap.
    d->handleCardTap();
}

bool LibraryNoteCard::eventFilter(QObject *watched, QEvent *event)
{
    // Presses on the body that none of its objects takes are the card's own, with the moves
    // and the release that follow: they select, open and start drags like any press on it.
    if (watched != d->bodyView || !d->bodyView)
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    const bool isPress = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (isPress && noteCardIsLeftMouse(*event)) {
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        bool onObject = false;
        for (CardNode *node : d->bodyView->accessibleNodes()) {
            // The frame is in the body view's coordinates, while hits() takes a point relative to
            // the frame's corner: a press at (50, 40) on a frame at (30, 30) is tested as (20,
            // 10).
            const QRectF frame = node->rootFrame();
            if (frame.contains(at) && node->hits(at - frame.topLeft())) {
                onObject = true;
                break;
            }
        }
        // Decided at the left press and kept for the moves and the release, so a gesture does not
        // change hands when the pointer crosses an object.
        d->forwardingBodyGesture = !onObject;
    }
    const bool forwards = d->forwardingBodyGesture && (isPress || type == QEvent::MouseMove ||
                                                       type == QEvent::MouseButtonRelease);
    if (!forwards)
        return QWidget::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    QMouseEvent forwarded(type, d->bodyView->mapTo(this, mouse->position()), mouse->scenePosition(),
                          mouse->globalPosition(), mouse->button(), mouse->buttons(),
                          mouse->modifiers(), mouse->pointingDevice());
    forwarded.setTimestamp(mouse->timestamp());
    // Cleared before delivery, because the release may run the owner's open or select action,
    // which can rebuild the grid and this card.
    if (type == QEvent::MouseButtonRelease && noteCardIsLeftMouse(*event))
        d->forwardingBodyGesture = false;
    // Sent as an event, not by calling the handler, so that event filters installed on the card
    // see it too. Returning true then keeps the body view from handling the same event.
    QCoreApplication::sendEvent(this, &forwarded);
    return true;
}
