/*
 * Shows one stack record as a thumbnail and title, and reports clicks and menu requests to the
 * pane by stack ID. The record arrives through setEntry, while selection and drop state are read
 * from the shared pane state whenever they are needed. Painting, the accessible description and
 * the named actions all use these same reads, so they agree without a cached flag. Callbacks given
 * to assistive technology hold a guarded state pointer and copied values, not the card.
 */
#include "library/stacks/LibraryStackCard.h"

#include "library/stacks/LibraryStacksPaneState.h"
#include "library/stacks/StackLibraryThumbnail.h"
#include "model/library/stacks/StackCardGrid.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/accessibility/NamedActionsAccessible.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr double stackCardCornerRadius = 14;
constexpr int stackCardPadding = 10;
constexpr int stackCardThumbnailHeight = 158;

} // namespace

LibraryStackCard::LibraryStackCard(LibraryStacksPaneState &state, QWidget *parent)
    : QWidget(parent), m_state(state)
{
    installAccessibility();
    setFixedWidth(StackCardGrid::cardWidth);
    setFocusPolicy(Qt::NoFocus);
    m_rows = new QVBoxLayout(this);
    m_rows->setContentsMargins(stackCardPadding, stackCardPadding, stackCardPadding,
                               stackCardPadding);
    m_rows->setSpacing(8);
    // Created without a parent: adding it to the layout installed on this card makes the card its
    // owner. The title below is handled the same way.
    m_thumbnail = new StackLibraryThumbnail;
    m_thumbnail->setFixedHeight(stackCardThumbnailHeight);
    m_rows->addWidget(m_thumbnail);
    m_title = new QLabel;
    // LibraryStackCaption looks the label up by this name, so both places must change together.
    m_title->setObjectName(QStringLiteral("stackCardTitle"));
    m_title->setFont(Fonts::system(13, QFont::DemiBold));
    m_title->setAlignment(Qt::AlignCenter);
    // Lets presses on the title land on the card itself, where its handlers and event filters see
    // them.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rows->addWidget(m_title);
}

void LibraryStackCard::setEntry(const Entry &entry)
{
    m_entry = entry;
    const QString name = m_state.displayName(entry);
    // The width left between the paddings: a 200-wide card gives 200 - 2 * 10 = 180, and a longer
    // name is cut with an ellipsis at its right end.
    const int titleWidth = StackCardGrid::cardWidth - 2 * stackCardPadding;
    m_title->setText(m_title->fontMetrics().elidedText(name, Qt::ElideRight, titleWidth));
    m_title->setToolTip(name);
    m_thumbnail->setNotes(m_state.thumbnailNotes(entry));
    setObjectName(QStringLiteral("stackCard-") + entry.id.toString(QUuid::WithoutBraces));
    // Selection and drop state are looked up by the entry's ID, so a new record can change the
    // background as well as the rows.
    update();
}

bool LibraryStackCard::isSelected() const
{
    // Read afresh on each call, so a changed selection shows on the card only once it is
    // repainted.
    return m_state.selection() == m_entry.id;
}

bool LibraryStackCard::isDropTarget() const
{
    return m_state.dropTargets().contains(m_entry.id);
}

// Builds a fresh list on each call. The callbacks copy the record, so they still refer to the
// stack they were made for if the card is later given another or is destroyed.
LibraryRowActions LibraryStackCard::accessibilityActions() const
{
    const QPointer<LibraryStacksPaneState> state(&m_state);
    const Entry entry = m_entry;
    LibraryRowActions actions;
    // Captured with the label, so an action named "Deselect" clears the selection even if the
    // selection has changed since the list was built.
    const bool selected = isSelected();
    actions.append({QUuid(), selected ? tr("Deselect") : tr("Select"), [state, entry, selected] {
                        if (!state)
                            return;
                        if (selected)
                            state->clearStackSelection();
                        else
                            state->selectStack(entry.id);
                    }});
    actions.append({QUuid(), tr("Open Stack"), [state, id = entry.id] {
                        if (state)
                            state->openStack(id);
                    }});
    actions.append({QUuid(), tr("Rename Stack"), [state, entry] {
                        if (state)
                            state->beginRename(entry);
                    }});
    // Calling an empty std::function would throw, so a card without extra actions stops at its own
    // three.
    if (m_extraActions)
        actions.append(m_extraActions(m_entry));
    return actions;
}

// Joins the note count and the state's status text: a record with five note IDs gives "5 notes, "
// followed by the status.
QString LibraryStackCard::accessibilityValue() const
{
    return tr("%n notes", nullptr, int(m_entry.orderedNoteIDs.size())) + QStringLiteral(", ") +
           m_state.statusText(m_entry);
}

void LibraryStackCard::setExtraActions(std::function<LibraryRowActions(const Entry &)> extraActions)
{
    m_extraActions = std::move(extraActions);
}

void LibraryStackCard::installAccessibility()
{
    // The function captures nothing and reads everything from the card it is passed, so the
    // description reflects that card's record and selection at the time it is asked for.
    NamedActionsAccessible::installFor<LibraryStackCard>([](LibraryStackCard &card) {
        NamedActionsAccessible::Description description;
        // The card as one element: its title, then its note count as the value.
        description.label = card.m_state.displayName(card.entry());
        description.value = card.accessibilityValue();
        description.isSelected = card.isSelected();
        // The default action, as a press: it selects, never deselects.
        description.primaryActionName = QAccessibleActionInterface::pressAction();
        description.primaryAction = [state = QPointer(&card.m_state), id = card.entry().id] {
            if (state)
                state->selectStack(id);
        };
        description.actions = card.accessibilityActions();
        return description;
    });
}

void LibraryStackCard::paintEvent(QPaintEvent *)
{
    const bool selected = isSelected();
    const bool dropTarget = isDropTarget();
    // A card that is neither selected nor a drop target draws no background of its own.
    if (!selected && !dropTarget)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    const double lineWidth = dropTarget ? 2 : 1;
    // The pen is centred on the path, so the shape is inset by half the line width to keep the
    // stroke from being clipped. A 2-wide outline insets each side by 1, a 1-wide one by 0.5.
    const QRectF shape =
        QRectF(rect()).adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2);
    QPainterPath path;
    path.addRoundedRect(shape, stackCardCornerRadius, stackCardCornerRadius);
    // Only selection fills the card. A selected card under an accepted drag gets both the faint
    // fill and the thicker, full-strength outline.
    if (selected) {
        QColor fill = accent;
        fill.setAlphaF(0.14f);
        painter.fillPath(path, fill);
    }
    QColor outline = accent;
    if (!dropTarget)
        outline.setAlphaF(0.6f);
    painter.setPen(QPen(outline, lineWidth));
    painter.drawPath(path);
}

void LibraryStackCard::mousePressEvent(QMouseEvent *event)
{
    // Taken here so the grid does not read the press as one on its empty space.
    event->accept();
}

void LibraryStackCard::mouseReleaseEvent(QMouseEvent *event)
{
    // Having accepted the press, the card also receives a release made outside it; the bounds
    // check keeps that from counting as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked(m_entry.id, event->modifiers());
    event->accept();
}

void LibraryStackCard::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click selects the card before its menu opens.
    m_state.selectStack(m_entry.id);
    Q_EMIT contextMenuRequested(m_entry.id, event->globalPos());
    event->accept();
}
