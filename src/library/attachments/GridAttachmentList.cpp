/*
 * Builds the popover's content once, in the constructor: a header with the count, then a scrolling
 * column of rows with dividers between them. The caller's callbacks are wrapped per row, bound to
 * that row's attachment or file path, and passed to the row. Nothing updates afterwards, so a
 * changed set of attachments needs a new list.
 */
#include "library/attachments/GridAttachmentList.h"

#include "library/attachments/GridAttachmentRow.h"
#include "library/attachments/GridAttachmentRows.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/ColorMixing.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

QFrame *attachmentListDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    return line;
}

// The inner list grows with its rows; the scroll area stops at the list's maximum height.
class AttachmentListScrollArea final : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // Reports the content's height up to the maximum, so a short list gets a short popover. Before
    // a widget is set the height is 0.
    QSize sizeHint() const override
    {
        const int content = widget() ? widget()->sizeHint().height() : 0;
        return {int(GridAttachmentRows::popoverWidth),
                std::min(content, int(GridAttachmentRows::listMaxHeight))};
    }
};

} // namespace

GridAttachmentList::GridAttachmentList(const QList<FloaterThumb> &thumbs,
                                       MiniThumbnails &thumbnails, const RowSetup &setup,
                                       QWidget *parent)
    : QWidget(parent)
{
    setFixedWidth(int(GridAttachmentRows::popoverWidth));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(0);

    m_header = new QLabel(GridAttachmentRows::popoverTitle(thumbs.size()), this);
    m_header->setFont(Fonts::system(12, QFont::DemiBold));
    QPalette headerPalette = m_header->palette();
    headerPalette.setColor(QPalette::WindowText,
                           ColorMixing::withOpacity(palette().color(QPalette::WindowText), 0.55));
    m_header->setPalette(headerPalette);
    m_header->setContentsMargins(14, 8, 14, 8);
    layout->addWidget(m_header);
    layout->addWidget(attachmentListDivider(this));

    m_scroll = new AttachmentListScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Lets the inner widget follow the viewport's width, which suits the horizontal scroll bar
    // being off.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(GridAttachmentRows::showsScrollIndicator(thumbs.size())
                                             ? Qt::ScrollBarAsNeeded
                                             : Qt::ScrollBarAlwaysOff);
    m_scroll->setMaximumHeight(int(GridAttachmentRows::listMaxHeight));
    // Maximum makes the size hint the upper limit, so the layout cannot stretch the area beyond
    // its rows.
    m_scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto *inner = new QWidget(m_scroll);
    auto *rows = new QVBoxLayout(inner);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (qsizetype index = 0; index < thumbs.size(); ++index) {
        const FloaterThumb &thumb = thumbs[index];
        // Without a resolver an attachment counts as having no file.
        const std::optional<QString> path = setup.filePath ? setup.filePath(thumb) : std::nullopt;
        GridAttachmentRow::Actions actions;
        // The callback and the attachment are copied into the closure, because setup and thumbs
        // are references to the caller's objects and the rows are used long after this constructor
        // returns.
        actions.onTap = [onTap = setup.onTap, thumb] {
            if (onTap)
                onTap(thumb);
        };
        // Without a path, onOpen and onReveal stay empty, so the row can tell that there is no
        // file to act on.
        if (path) {
            actions.onOpen = [onOpen = setup.onOpen, file = *path] {
                if (onOpen)
                    onOpen(file);
            };
            actions.onReveal = [onReveal = setup.onReveal, file = *path] {
                if (onReveal)
                    onReveal(file);
            };
        }
        auto *row = new GridAttachmentRow(thumb, path, thumbnails, std::move(actions), inner);
        rows->addWidget(row);
        m_rows.append(row);
        // Skipped after the last row: four rows get three dividers.
        if (index + 1 < thumbs.size()) {
            QFrame *divider = attachmentListDivider(inner);
            rows->addWidget(divider);
            m_dividers.append(divider);
        }
    }
    // Takes up spare height, so the rows stay together at the top.
    rows->addStretch();
    // Set once the inner layout is filled; the scroll area then owns the inner widget.
    m_scroll->setWidget(inner);
    layout->addWidget(m_scroll);
}

QString GridAttachmentList::title() const
{
    return m_header->text();
}
