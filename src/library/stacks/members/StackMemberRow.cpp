/*
 * Paints one member note and passes pointer, menu and drag events to the pane's state, which
 * decides what they do. The note's title, colours and flags are cached by refresh, while
 * selection, hover and the drop target are asked of the state at each paint, so a plain update()
 * is enough when those change. A left press is remembered until it turns into a drag or is
 * released, and a release inside the row counts as a tap only if no drag began.
 */
#include "library/stacks/members/StackMemberRow.h"

#include "library/list/LibraryListTextStyles.h"
#include "library/list/LibraryPointerEventState.h"
#include "library/list/LibraryScrollGuard.h"
#include "library/stacks/members/StackMemberMenu.h"
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/ColorMath.h"
#include "model/library/LibrarySelectionColors.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/accessibility/NamedActionsAccessible.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/input/DragDistance.h"
#include "widgets/input/DropAnswer.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QMenu>

namespace {

constexpr double stackMemberCornerRadius = 8;
constexpr int stackMemberFillSideInset = 12;
// In a row 44 high this leaves a fill 38 high, so the fills of neighbouring rows stay 6 apart.
constexpr int stackMemberFillVerticalInset = 3;
constexpr int stackMemberCellSpacing = 12;
constexpr int stackMemberGlyphFrame = 18;
constexpr int stackMemberGlyphSize = 14;
constexpr double stackMemberHoverOpacity = 0.06;
constexpr double stackMemberSelectedBellOpacity = 0.8;
constexpr int stackMemberDropBarHeight = 2;

} // namespace

StackMemberRow::StackMemberRow(LibraryStacksPaneState &state, const QUuid &noteID, QWidget *parent)
    : QWidget(parent), m_state(state), m_noteID(noteID)
{
    installAccessibility();
    setObjectName(QStringLiteral("stackMemberRow-") + noteID.toString(QUuid::WithoutBraces));
    setFixedHeight(rowHeight);
    setMouseTracking(true);
    setAcceptDrops(true);
    // Keyboard focus belongs to the list, which handles the arrow and Return keys for all its
    // rows.
    setFocusPolicy(Qt::NoFocus);
    refresh();
}

void StackMemberRow::refresh()
{
    // Painting and accessibility read this copy, so a change to the note shows only after another
    // refresh.
    m_facts = m_state.memberFacts(m_noteID);
    setToolTip(m_facts.title);
    update();
}

bool StackMemberRow::isSelected() const
{
    return m_state.memberSelection() == m_noteID;
}

bool StackMemberRow::showsHover() const
{
    return m_state.hoveredMember() == m_noteID && !LibraryScrollGuard::shared().isScrolling();
}

bool StackMemberRow::showsDropIndicator() const
{
    return m_state.memberDropTarget() == m_noteID;
}

QColor StackMemberRow::tint() const
{
    // A note that no longer exists has no colours to derive a tint from, so the palette's
    // highlight stands in.
    if (!m_facts.exists)
        return palette().color(QPalette::Highlight);
    return librarySelectionTint(m_facts.colors.tintBaseHex, appIsInDarkMode(), m_facts.colors.theme)
        .toQColor();
}

QColor StackMemberRow::selectedTextColor() const
{
    const std::optional<QString> textHex =
        m_facts.exists ? std::optional(m_facts.colors.textHex) : std::nullopt;
    // The text colour is worked out against the tint actually painted, with the note's own text
    // colour passed along only while the note exists.
    return librarySelectionTextColor(Rgb::fromQColor(tint()), textHex).toQColor();
}

QColor StackMemberRow::fill() const
{
    if (isSelected())
        return tint();
    QColor wash = LibraryListTextStyles::primaryColor.resolved(appIsInDarkMode());
    // Without hover the wash is fully transparent, and paintEvent then skips the fill. With hover
    // 0.06 comes to about 15 of 255, which is enough to pass its alpha test.
    wash.setAlphaF(showsHover() ? float(stackMemberHoverOpacity) : 0.f);
    return wash;
}

QString StackMemberRow::accessibilityValue() const
{
    return StackMemberLook::accessibilityValue(m_facts.isLocked, m_facts.hasActiveReminder);
}

void StackMemberRow::installAccessibility()
{
    NamedActionsAccessible::installFor<StackMemberRow>([](StackMemberRow &row) {
        NamedActionsAccessible::Description description;
        // The action captures the id and a guarded pointer, not the row, so it can still run after
        // the row is deleted and does nothing once the state is gone.
        const QPointer<LibraryStacksPaneState> state(&row.m_state);
        const QUuid noteID = row.m_noteID;
        description.label = row.facts().title;
        description.value = row.accessibilityValue();
        description.isSelected = row.isSelected();
        description.primaryActionName = StackMemberRow::tr("Select");
        description.primaryAction = [state, noteID] {
            if (state)
                state->selectMember(noteID);
        };
        description.actions = row.m_state.memberActions(noteID);
        return description;
    });
}

// Draws back to front: fill, glyph, bell, title, then the drop bar. The bell comes before the
// title because it decides how much width the title has left.
void StackMemberRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool selected = isSelected();
    const bool dark = appIsInDarkMode();
    const QColor background = fill();
    if (background.alpha() > 0) {
        QPainterPath shape;
        shape.addRoundedRect(
            QRectF(rect()).adjusted(stackMemberFillSideInset, stackMemberFillVerticalInset,
                                    -stackMemberFillSideInset, -stackMemberFillVerticalInset),
            stackMemberCornerRadius, stackMemberCornerRadius);
        painter.fillPath(shape, background);
    }
    const QColor selectedText = selected ? selectedTextColor() : QColor();
    const QColor secondary = LibraryListTextStyles::secondary.resolved(dark);
    const QRect content = rect().adjusted(sideInset, 0, -sideInset, 0);

    const QColor glyphColor = selected ? selectedText
                              : !m_facts.exists
                                  ? secondary
                                  : ColorMath::colorFromHex(m_facts.colors.textHex).toQColor();
    // Centres the 14 glyph in its 18 frame, 2 in from the left. QRect's centre rounds down, to 21
    // in a row 44 high, so adding 1 gives the true middle 22 and the glyph spans 15 to 29.
    const QRectF glyph(content.left() + (stackMemberGlyphFrame - stackMemberGlyphSize) / 2.0,
                       content.center().y() + 1 - stackMemberGlyphSize / 2.0, stackMemberGlyphSize,
                       stackMemberGlyphSize);
    SymbolRegistry::draw(painter, m_facts.isLocked ? u"lock" : u"note.text", glyph, glyphColor);

    // QRect::right() is one less than the real edge. In a row 300 wide the content ends at 276; a
    // bell takes 262 to 276 and moves the title's limit to 250. The title starts at 54, which
    // leaves it 196.
    int right = content.right() + 1;
    if (m_facts.hasActiveReminder) {
        QColor bell = secondary;
        if (selected) {
            bell = selectedText;
            bell.setAlphaF(float(stackMemberSelectedBellOpacity));
        }
        const QRectF box(right - stackMemberGlyphSize,
                         content.center().y() + 1 - stackMemberGlyphSize / 2.0,
                         stackMemberGlyphSize, stackMemberGlyphSize);
        SymbolRegistry::draw(painter, u"bell", box, bell);
        right -= stackMemberGlyphSize + stackMemberCellSpacing;
    }
    const int titleLeft = content.left() + stackMemberGlyphFrame + stackMemberCellSpacing;
    // A very narrow row could give a negative width, so it stops at zero.
    const QRect titleBox(titleLeft, content.top(), std::max(0, right - titleLeft),
                         content.height());
    painter.setFont(Fonts::system(14, QFont::Medium));
    painter.setPen(selected ? selectedText : LibraryListTextStyles::primary.resolved(dark));
    painter.drawText(
        titleBox, Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(m_facts.title, Qt::ElideRight, titleBox.width()));

    // Painted last so that the fill can't cover it, and along the top edge because a dropped
    // member lands above this row.
    if (showsDropIndicator()) {
        painter.fillRect(QRect(content.left(), 0, content.width(), stackMemberDropBarHeight),
                         palette().color(QPalette::Highlight));
    }
}

void StackMemberRow::enterEvent(QEnterEvent *event)
{
    m_state.memberHoverChanged(m_noteID, true);
    QWidget::enterEvent(event);
}

void StackMemberRow::leaveEvent(QEvent *event)
{
    m_state.memberHoverChanged(m_noteID, false);
    QWidget::leaveEvent(event);
}

void StackMemberRow::mouseMoveEvent(QMouseEvent *event)
{
    // Reported on every move, not just on entry, because scrolling can clear the hover while the
    // pointer stays inside the row. Mouse tracking delivers these moves with no button held.
    m_state.memberHoverChanged(m_noteID, true);
    if (m_pressPosition && (event->buttons() & Qt::LeftButton) &&
        DragDistance::reached(*m_pressPosition, event->position().toPoint())) {
        // Forget the press before the drag starts, so that later moves can't start a second drag
        // and a later release doesn't count as a tap.
        m_pressPosition.reset();
        startDrag();
    }
}

void StackMemberRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->position().toPoint();
    // Accepting keeps the press from going on to the parent widgets.
    event->accept();
}

void StackMemberRow::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap needs a left press that began on this row, no drag since, and a left release still
    // inside it. Releasing any button forgets the press.
    const bool clicked = m_pressPosition && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    m_pressPosition.reset();
    event->accept();
    if (!clicked)
        return;
    // The keys held at the press count as well as those held now.
    const LibraryClickModifiers modifiers =
        libraryClickModifiers(event->modifiers()) |
        LibraryPointerEventState::shared().resolvedClickModifiers();
    m_state.handleMemberTap(m_noteID, modifiers);
}

void StackMemberRow::contextMenuEvent(QContextMenuEvent *event)
{
    // popup returns at once, so the menu must outlive this call. It deletes itself on closing, and
    // as the row's child it also goes if the row does.
    QMenu *menu = StackMemberMenu::build(m_state, m_noteID, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void StackMemberRow::startDrag()
{
    // The drag takes ownership of the mime data, and Qt disposes of the drag itself. exec returns
    // only when the drag has ended, by which time the drop may have removed this row from the
    // list, so nothing here uses the row afterwards.
    auto *drag = new QDrag(this);
    auto *data = new QMimeData;
    data->setText(LibraryStacksPaneState::memberDragPayload(m_noteID));
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void StackMemberRow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // The state is told first and then asked whether it took this row as its target; its answer
    // decides whether the drag is accepted.
    m_state.memberDropTargetChanged(true, m_noteID);
    // A saved stack's rows take no drop.
    answerDrop(*event, m_state.memberDropTarget() == m_noteID);
}

void StackMemberRow::dragMoveEvent(QDragMoveEvent *event)
{
    answerDrop(*event, m_state.memberDropTarget() == m_noteID);
}

void StackMemberRow::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_state.memberDropTargetChanged(false, m_noteID);
    event->accept();
}

void StackMemberRow::dropEvent(QDropEvent *event)
{
    // The mark is cleared before the drop is handled, so the bar goes whether or not the state
    // accepts the text.
    m_state.memberDropTargetChanged(false, m_noteID);
    answerDrop(*event, m_state.acceptMemberDrop({event->mimeData()->text()}, m_noteID));
}
