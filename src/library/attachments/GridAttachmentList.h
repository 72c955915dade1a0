#pragma once

#include "model/previews/FloaterThumb.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class GridAttachmentRow;
class MiniThumbnails;
class QLabel;
class QScrollArea;

// The body of the attachment popover, 340 points wide: the count as a header, a divider, then
// one row per attachment in the order given with a divider between rows, in a list that
// scrolls past 336 points and shows its scroll bar from seven rows on.
class GridAttachmentList final : public QWidget
{
    Q_OBJECT

public:
    struct RowSetup
    {
        // The file behind an attachment; none for objects that are not files.
        std::function<std::optional<QString>(const FloaterThumb &thumb)> filePath;
        std::function<void(const FloaterThumb &thumb)> onTap;
        std::function<void(const QString &path)> onOpen;
        std::function<void(const QString &path)> onReveal;
    };

    GridAttachmentList(const QList<FloaterThumb> &thumbs, MiniThumbnails &thumbnails,
                       const RowSetup &setup, QWidget *parent = nullptr);

    QString title() const;
    QList<GridAttachmentRow *> rows() const { return m_rows; }
    // The divider below each row, in row order; none below the last.
    QList<QWidget *> rowDividers() const { return m_dividers; }
    QScrollArea *scrollArea() const { return m_scroll; }

private:
    QLabel *m_header = nullptr;
    QScrollArea *m_scroll = nullptr;
    QList<GridAttachmentRow *> m_rows;
    QList<QWidget *> m_dividers;
};
