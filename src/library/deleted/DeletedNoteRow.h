#pragma once

#include "library/deleted/DeletedNoteItemView.h"

// A deleted note as a row of the Recently Deleted list, 54 pt high: the note or lock symbol in
// the header colour, the title over a one-line preview (none when empty), then the deletion
// time, the size and the days left in fixed minimum widths, and the two buttons. A selected row
// is tinted in the accent colour.
class DeletedNoteRow final : public DeletedNoteItemView
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 54;

    explicit DeletedNoteRow(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // The preview line as shown: line feeds as spaces; empty when the entry has none.
    QString previewLine() const;
    // The deletion time in the current locale's short date and time.
    QString deletionTimeText() const;
    QColor backgroundColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitsShape(const QPointF &point) const override;
    QColor buttonRestingColor() const override;
    void placeButtons() override;
};
