/*
 * Keeps the state of a list row and reacts to input: it derives the colours, eases the fill and
 * the drop indicator, and tells taps from drags and double taps. New inputs, hover and scrolling
 * lead to refreshLook(), which starts a fade only when the target fill differs and then asks for a
 * repaint. A press is remembered until a drag or the release ends it, and handleTap() decides
 * between click and open. The constructor creates the button and the tweens before its own
 * refreshLook(), which uses them.
 */
#include "library/list/LibraryListRow.h"

#include "library/list/LibraryActionsMenu.h"
#include "library/list/LibraryListColumns.h"
#include "library/list/LibraryListRow+Colors.h"
#include "library/list/LibraryListTextStyles.h"
#include "library/list/LibraryPointerEventState.h"
#include "library/list/LibraryScrollGuard.h"
#include "model/appearance/ColorMath.h"
#include "model/library/LibrarySelectionColors.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/TimingCurves.h"
#include "platform/time/Scheduler.h"
#include "widgets/CardSymbols.h"
#include "widgets/ScheduledTween.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/input/DragDistance.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QAccessible>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <chrono>

namespace {

constexpr double libraryRowFillSeconds = 0.12;
constexpr double libraryRowDropFadeSeconds = 0.15;
constexpr double libraryRowHoverFillOpacity = 0.06;
constexpr double libraryRowEllipsisPoints = 13;

// Eases between two fills; a clear end keeps the other end's hue so the fade does not darken.
QColor libraryRowBlend(QColor from, QColor to, double progress)
{
    // From clear to (200, 0, 0, 255), the start becomes (200, 0, 0, 0), so only the alpha moves
    // during the fade.
    if (from.alpha() == 0)
        from = QColor::fromRgbF(to.redF(), to.greenF(), to.blueF(), 0);
    else if (to.alpha() == 0)
        to = QColor::fromRgbF(from.redF(), from.greenF(), from.blueF(), 0);
    return ColorMixing::mixed(from, to, progress);
}

} // namespace

LibraryListRow::LibraryListRow(QWidget *parent) : QWidget(parent)
{
    installAccessibility();
    setFixedHeight(rowHeight);
    m_actionsButton = new LibraryActionsMenu(this);
    m_fillTween = ScheduledTween::redrawing(Scheduler::main(), *this, m_fillProgress);
    m_dropTween = ScheduledTween::redrawing(Scheduler::main(), *this, m_dropOpacity);
    // With `this` as context, Qt drops the connection when the row is destroyed; otherwise the
    // shared guard would call into a dead row.
    connect(&LibraryScrollGuard::shared(), &LibraryScrollGuard::changed, this, [this] {
        if (m_hovered) // only a hovered row looks different while scrolling
            refreshLook(true);
    });
    refreshLook(false);
}

LibraryListRow::~LibraryListRow() = default;

void LibraryListRow::setInputs(LibraryListRowInputs inputs)
{
    // Both comparisons must come before the move, which overwrites the old inputs.
    const bool selectionChanged = inputs.isSelected != m_inputs.isSelected;
    const bool dropChanged = inputs.isDropTarget != m_inputs.isDropTarget;
    m_inputs = std::move(inputs);
    m_actionsButton->setFillMenu(m_inputs.fillActionsMenu);
    m_actionsButton->setVisible(!m_inputs.selectMode);
    if (dropChanged) {
        const double target = m_inputs.isDropTarget ? 1 : 0;
        if (isVisible())
            m_dropTween->startOrJump(m_dropOpacity, target, libraryRowDropFadeSeconds,
                                     easeOutCurve());
        else
            m_dropOpacity = target;
    }
    // Needed even if selection and drop state are unchanged: the item's texts may differ, and the
    // update() in there gets them painted.
    refreshLook(isVisible());
    if (selectionChanged && QAccessible::isActive()) {
        QAccessible::State changed;
        // The event names the flags that changed, not their new values, so this is set on
        // deselection too.
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

bool LibraryListRow::showsHover() const
{
    // m_hovered stays set during a scroll, so the hover look comes back by itself when the scroll
    // guard reports the end.
    return m_hovered && !LibraryScrollGuard::shared().isScrolling();
}

Date LibraryListRow::rowDate() const
{
    // The painted date and the accessible text both come through here, so they name the same date.
    return m_inputs.sortKey == LibrarySortKey::recent ? m_inputs.item.contentEdited
                                                      : m_inputs.item.modified;
}

LibraryListRow::Colors LibraryListRow::colors() const
{
    namespace Styles = LibraryListTextStyles;
    Colors colors;
    colors.isSelected = m_inputs.isSelected;
    colors.showsHover = showsHover();
    colors.isDark = m_inputs.isDark;
    const LibraryItem &item = m_inputs.item;
    const Rgb tint = librarySelectionTint(item.accentHex, colors.isDark, item.noteTheme);
    colors.tint = tint.toQColor();
    // An empty textHex means the item brings no text colour of its own and is passed as no value,
    // not as an empty colour string.
    colors.selectedText =
        librarySelectionTextColor(
            tint, item.textHex.isEmpty() ? std::nullopt : std::optional<QString>(item.textHex))
            .toQColor();
    colors.primaryColor = Styles::primaryColor.resolved(colors.isDark);
    colors.primary = Styles::primary.resolved(colors.isDark);
    colors.secondary = Styles::secondary.resolved(colors.isDark);
    colors.tertiary = Styles::tertiary.resolved(colors.isDark);
    colors.quaternary = Styles::quaternary.resolved(colors.isDark);
    return colors;
}

QColor LibraryListRow::targetFill(const Colors &colors) const
{
    if (colors.isSelected)
        return colors.tint;
    // A plain row keeps the primary colour at alpha 0, so it differs from the hovered one in alpha
    // alone.
    QColor fill = colors.primaryColor;
    fill.setAlphaF(colors.showsHover ? float(libraryRowHoverFillOpacity) : 0.f);
    return fill;
}

QColor LibraryListRow::currentFill() const
{
    return libraryRowBlend(m_fillFrom, m_fillTo, m_fillProgress);
}

void LibraryListRow::refreshLook(bool animated)
{
    const Colors look = colors();
    const QColor fill = targetFill(look);
    // Compared with the fill being eased towards, not the one on screen, so repeated calls during
    // a fade let it run on.
    if (fill != m_fillTo) {
        if (animated) {
            // Must come first: currentFill() reads the old ends and progress that the next two
            // lines overwrite. A fade interrupted half way thus continues from the colour on
            // screen.
            m_fillFrom = currentFill();
            m_fillTo = fill;
            m_fillProgress = 0;
            m_fillTween->startOrJump(0, 1, libraryRowFillSeconds, easeOutCurve());
        } else {
            // Stopped before progress is set to 1, so that a fade still running cannot move it
            // afterwards.
            m_fillTween->stop();
            m_fillFrom = m_fillTo = fill;
            m_fillProgress = 1;
        }
    }
    QColor tint = look.isSelected ? look.selectedText : look.secondary;
    // The button stays faintly visible at rest, at 0.32, and is full on hover; on a selected row
    // the step is smaller, from 0.7 to 0.95.
    const double opacity =
        look.isSelected ? (look.showsHover ? 0.95 : 0.7) : (look.showsHover ? 1.0 : 0.32);
    tint = ColorMixing::withOpacity(tint, opacity);
    // The icon carries the tint in itself, so it is rebuilt when the tint changes, and only then.
    if (assignIfChanged(m_actionsTint, tint)) {
        m_actionsButton->setTint(tint);
        const int side = qRound(CardSymbols::naturalSize(libraryRowEllipsisPoints).width());
        m_actionsButton->setIconSize(QSize(side, side));
        m_actionsButton->setIcon(SymbolRegistry::icon(u"ellipsis", tint, side));
    }
    update();
}

void LibraryListRow::setHovered(bool hovered)
{
    if (assignIfChanged(m_hovered, hovered))
        refreshLook(true);
}

void LibraryListRow::placeActionsButton()
{
    const QRect column = LibraryListColumns::forWidth(width(), rowHeight).actions;
    // The button keeps its preferred size unless the column is smaller, and is then centred in it.
    QSize size = m_actionsButton->sizeHint().boundedTo(column.size());
    QRect frame(QPoint(), size);
    frame.moveCenter(column.center());
    m_actionsButton->setGeometry(frame);
}

void LibraryListRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeActionsButton();
}

void LibraryListRow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    LibraryScrollGuard::install();
    placeActionsButton();
}

void LibraryListRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void LibraryListRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void LibraryListRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A stored position means that this press may still become a tap.
    m_pressPosition = event->position().toPoint();
    event->accept();
}

void LibraryListRow::mouseMoveEvent(QMouseEvent *event)
{
    // A press moved this far is a drag, which the list handles, not a tap.
    if (m_pressPosition && DragDistance::reached(*m_pressPosition, event->position().toPoint()))
        m_pressPosition.reset();
    QWidget::mouseMoveEvent(event);
}

void LibraryListRow::mouseReleaseEvent(QMouseEvent *event)
{
    // The list may take the moves of a drag before they reach the row, so the release checks
    // the distance again.
    const QPoint at = event->position().toPoint();
    const bool tapped = event->button() == Qt::LeftButton && m_pressPosition &&
                        !DragDistance::reached(*m_pressPosition, at) && rect().contains(at);
    // Cleared only after `tapped` has read it, and for failed taps too, so that a later release
    // cannot pair with an old press.
    if (event->button() == Qt::LeftButton)
        m_pressPosition.reset();
    if (!tapped)
        return QWidget::mouseReleaseEvent(event);
    event->accept();
    handleTap();
}

void LibraryListRow::handleTap()
{
    const LibraryClickModifiers modifiers =
        LibraryPointerEventState::shared().resolvedClickModifiers();
    // Copied: a click may rebuild the list and this row with it.
    const auto onClick = m_inputs.onClick;
    const auto onOpen = m_inputs.onOpen;
    const auto click = [&onClick] {
        if (onClick)
            onClick();
    };
    if (m_inputs.selectMode ||
        modifiers.testAnyFlags(LibraryClickModifier::command | LibraryClickModifier::shift)) {
        // Forgets an earlier plain tap, so that it cannot form a double tap with one that follows
        // this click.
        m_lastTapTime.reset();
        click();
        return;
    }
    // Monotonic time, so a change of the system clock cannot create or hide a double tap.
    const Clock::Instant now = Scheduler::main().clock().monotonicNow();
    const auto interval =
        std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // The second tap clicks and then opens. Clearing the time makes a third one start afresh: with
    // an interval of 400 ms and taps at 0, 300 and 500 ms, the second opens and the third only
    // clicks.
    if (m_lastTapTime && now - *m_lastTapTime <= interval) {
        m_lastTapTime.reset();
        click();
        if (onOpen)
            onOpen();
        return;
    }
    // Stored before click(), because the callback may destroy the row and no member may be touched
    // after it.
    m_lastTapTime = now;
    click();
}
