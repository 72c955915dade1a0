#pragma once

#include <QtWidgets/QStyledItemDelegate>

// Draws a picker row as one toggle: the tinted rounded background while ticked, the tick
// circle, the title with the name of the stack that lists the note under it, and a lock for a
// locked note. A click anywhere on the row flips its tick; Space flips the current row's.
class StackNotePickerRowDelegate final : public QStyledItemDelegate
{
public:
    static constexpr int rowHeight = 46;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};
