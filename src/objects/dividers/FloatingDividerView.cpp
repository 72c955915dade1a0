#include "objects/dividers/FloatingDividerView.h"

#include "editor/MirvoTextView.h"
#include "editor/NoteUndo.h"
#include "model/appearance/NoteObjectAccent.h"
#include "objects/dividers/DividerHosting.h"
#include "widgets/ObjectColorController.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>
#include <cmath>

FloatingDividerView::FloatingDividerView(const FloatingDivider &record, DividerHosting *owner,
                                         QWidget *parent)
    : QWidget(parent), m_record(record), m_owner(owner)
{
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("Divider"));
    setAccessibleDescription(tr("A floating divider in the note"));
    refreshAccessibility();
}

FloatingDividerView::~FloatingDividerView()
{
    popGestureCursor();
}

void FloatingDividerView::setRecord(const FloatingDivider &record)
{
    if (m_record == record)
        return;
    m_record = record;
    update();
    refreshAccessibility();
}

void FloatingDividerView::setForegroundHex(const std::optional<QString> &hex)
{
    if (m_foregroundHex == hex)
        return;
    m_foregroundHex = hex;
    update();
}

void FloatingDividerView::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
    refreshAccessibility();
}

void FloatingDividerView::setFrame(const Rect &frame)
{
    m_frame = frame;
    const double left = clampOutsideCoordinate(frame.minX());
    const double top = clampOutsideCoordinate(frame.minY());
    const double right = clampOutsideCoordinate(frame.maxX());
    const double bottom = clampOutsideCoordinate(frame.maxY());
    const QPoint topLeft(int(std::floor(left)), int(std::floor(top)));
    setGeometry(QRect(topLeft, QPoint(int(std::ceil(right)) - 1, int(std::ceil(bottom)) - 1)));
}

bool FloatingDividerView::hitTest(const QPointF &point) const
{
    return DividerGeometry::isOnLine(m_frame.size, Point::from(point));
}

std::optional<DividerGeometry::ResizeEnd>
FloatingDividerView::resizeEndAt(const QPointF &point) const
{
    if (!m_selected || isAutoResize())
        return std::nullopt;
    return DividerGeometry::resizeEndAt(m_frame.size, Point::from(point));
}

Qt::CursorShape FloatingDividerView::cursorAt(const QPointF &point) const
{
    if (resizeEndAt(point))
        return Qt::SizeHorCursor;
    return hitTest(point) ? Qt::OpenHandCursor : Qt::ArrowCursor;
}

FloatingObjectColorController *FloatingDividerView::colorController()
{
    if (!m_colorController) {
        m_colorController = new FloatingObjectColorController(
            this, tr("Change Divider Color"),
            {.read =
                 [this] {
                     return FloatingObjectColorController::Selection{m_record.colorTheme,
                                                                     m_record.customColorHex};
                 },
             .commit =
                 [this](const FloatingObjectColorController::Selection &choice,
                        const QString &actionName) {
                     if (!m_owner)
                         return;
                     QList<FloatingDivider> list = m_owner->cachedFloatingDividers();
                     for (FloatingDivider &divider : list) {
                         if (divider.id == m_record.id) {
                             divider.colorTheme = choice.theme;
                             divider.customColorHex = choice.customHex;
                         }
                     }
                     m_owner->applyFloatingDividers(list, actionName);
                     update();
                 },
             .undoManager = [this]() -> NoteUndo * {
                 return m_owner ? m_owner->textView().mirvoUndoManager() : nullptr;
             },
             .accent =
                 [this] {
                     const QColor text = m_owner ? m_owner->textView().textColor() : QColor();
                     return text.isValid() ? Rgb::fromQColor(text) : Rgb{0.5, 0.5, 0.5};
                 }});
    }
    return m_colorController;
}

QMenu *FloatingDividerView::makeContextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    QAction *autoResize =
        menu->addAction(tr("Auto Resize"), this, &FloatingDividerView::toggleAutoResize);
    autoResize->setCheckable(true);
    autoResize->setChecked(isAutoResize());
    menu->addMenu(colorController()->colorMenu(menu));
    menu->addSeparator();
    menu->addAction(tr("Delete Divider"), this, &FloatingDividerView::deleteThisDivider);
    return menu;
}

void FloatingDividerView::toggleAutoResize()
{
    if (m_owner)
        m_owner->toggleFloatingDividerAutoResize(m_record.id, m_frame.width());
}

void FloatingDividerView::deleteThisDivider()
{
    if (m_owner)
        m_owner->deleteFloatingDivider(m_record.id);
}

void FloatingDividerView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!hitTest(event->pos())) {
        event->ignore();
        return;
    }
    if (m_owner)
        m_owner->selectFloatingDivider(m_record.id);
    QMenu *menu = makeContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void FloatingDividerView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!m_owner)
        return;
    MirvoTextView &textView = m_owner->textView();
    if (!textView.floatingMultiSelectedIDs().isEmpty()) {
        // The text view's own deletion handles the whole multi-selection.
        QCoreApplication::sendEvent(&textView, event);
        return;
    }
    deleteThisDivider();
}

void FloatingDividerView::aboutToBeRemoved()
{
    if (m_colorController)
        m_colorController->closeSession();
    popGestureCursor();
    m_dragging = false;
}

QString FloatingDividerView::accessibleValue(bool selected, bool autoResize)
{
    QStringList parts;
    if (selected)
        parts.append(tr("Selected"));
    parts.append(autoResize ? tr("Auto resize on") : tr("Auto resize off"));
    return parts.join(QStringLiteral(", "));
}

void FloatingDividerView::refreshAccessibility()
{
    setAccessibleDescription(tr("A floating divider in the note") + QStringLiteral(". ") +
                             accessibleValue(m_selected, isAutoResize()));
}
