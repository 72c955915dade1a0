/*
 * Sizes a folder checklist from its names, stacks one row per folder in a container, and puts that
 * container in a scroll area when it is too tall. Rows report clicks and hovering through
 * callbacks into toggleFolder and setRowHovered. Membership is not stored here: it is asked of
 * m_isMember when the rows are built and again after each toggle. m_rows and m_folders share their
 * indexes, which the re-reading relies on.
 */
#include "widgets/pickers/FolderMultiPickerView.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/pickers/FolderMultiPickerRow.h"

#include <QtGui/QFontMetricsF>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <cmath>

FolderMultiPickerView::FolderMultiPickerView(QList<Folder> folders,
                                             std::function<bool(const QUuid &)> isMember,
                                             std::function<void(const QUuid &, bool)> onToggle,
                                             QWidget *parent)
    : QWidget(parent),
      m_folders(std::move(folders)),
      m_isMember(std::move(isMember)),
      m_onToggle(std::move(onToggle))
{
    // The font has the size that the rows paint with, so the measured widths match the drawn
    // names.
    const QFontMetricsF metrics(Fonts::system(nameFontSize));
    QList<double> nameWidths;
    for (const Folder &folder : std::as_const(m_folders))
        nameWidths.append(std::ceil(metrics.horizontalAdvance(folder.name)));
    const int pickerWidth = int(std::ceil(widthFor(nameWidths)));
    const int contentHeight = int(m_folders.size() * rowHeight);
    // Twelve folders need 12 * 25 = 300 and just fit; thirteen need 325, so the picker stays at
    // 300 and scrolls.
    const int pickerHeight = std::min(contentHeight, int(maximumHeight));

    // Has no parent yet; one of the two branches after the loop gives it its owner.
    auto *container = new QWidget;
    m_container = container;
    container->resize(pickerWidth, contentHeight);
    for (qsizetype i = 0; i < m_folders.size(); ++i) {
        const QUuid id = m_folders[i].id;
        auto *row = new FolderMultiPickerRow(m_folders[i].name, m_isMember(id), container);
        row->setGeometry(0, int(i * rowHeight), pickerWidth, int(rowHeight));
        // The callbacks hold the picker weakly, so a row that outlives it does nothing.
        const QPointer<FolderMultiPickerView> picker(this);
        row->onToggle = [picker, id] {
            if (picker)
                picker->toggleFolder(id);
        };
        row->onHoverChange = [picker](FolderMultiPickerRow *hovered, bool entering) {
            if (picker)
                picker->setRowHovered(hovered, entering);
        };
        m_rows.append(row);
    }

    if (contentHeight > maximumHeight) {
        m_scrollArea = new QScrollArea(this);
        m_scrollArea->setFrameShape(QFrame::NoFrame);
        m_scrollArea->setBackgroundRole(QPalette::NoRole);
        m_scrollArea->viewport()->setAutoFillBackground(false);
        m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_scrollArea->verticalScrollBar()->setSingleStep(int(rowHeight));
        // The container keeps its full content height, which is what there is to scroll;
        // resizeEvent sets its width.
        m_scrollArea->setWidgetResizable(false);
        m_scrollArea->setWidget(container);
        m_scrollArea->setGeometry(0, 0, pickerWidth, pickerHeight);
        m_scrollArea->verticalScrollBar()->setValue(0);
    } else {
        container->setParent(this);
        container->move(0, 0);
    }
    // A menu wider than the picker stretches it, and its rows with it.
    m_naturalSize = QSize(pickerWidth, pickerHeight);
    setMinimumWidth(pickerWidth);
    setFixedHeight(pickerHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(m_naturalSize);
}

QSize FolderMultiPickerView::sizeHint() const
{
    return m_naturalSize;
}

void FolderMultiPickerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the container or the rows, so the new width is passed on by hand and the
    // heights stay.
    m_container->resize(width(), m_container->height());
    for (FolderMultiPickerRow *row : std::as_const(m_rows))
        row->resize(width(), row->height());
    if (m_scrollArea)
        m_scrollArea->setGeometry(rect());
}

double FolderMultiPickerView::widthFor(const QList<double> &nameWidths)
{
    if (nameWidths.isEmpty())
        return minimumWidth;
    const double widest = *std::max_element(nameWidths.begin(), nameWidths.end());
    // The lower bound is applied first, then the upper: a widest name of 100 gives 164 and so 170,
    // 150 gives 214, and 250 gives 314 and so 280.
    return std::min(maximumWidth, std::max(minimumWidth, widest + widthBesideNames));
}

void FolderMultiPickerView::toggleFolder(const QUuid &id)
{
    m_onToggle(id, m_isMember(id));
    // Every row is read again, not just the clicked one, so a toggle that affects other folders
    // shows too. Rows whose state is the same return early from setOn.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setOn(m_isMember(m_folders[i].id));
}

void FolderMultiPickerView::setRowHovered(FolderMultiPickerRow *row, bool entering)
{
    if (entering) {
        // The new row's enter may arrive before the old row's leave, so the old highlight is
        // cleared here.
        if (m_hoveredRow && m_hoveredRow != row)
            m_hoveredRow->setHovered(false);
        m_hoveredRow = row;
        row->setHovered(true);
        return;
    }
    // A late leave from an earlier row must not forget the row that is hovered now.
    if (m_hoveredRow == row)
        m_hoveredRow = nullptr;
    row->setHovered(false);
}
