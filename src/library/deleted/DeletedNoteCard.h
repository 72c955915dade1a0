#pragma once

#include "library/deleted/DeletedNoteItemView.h"

struct MiniFittedText;
class QPainterPath;

// A deleted note as a card in the Recently Deleted grid: a 44 pt header strip with the note or
// lock symbol and the title, the preview (at most 5 lines, or "Locked note" / "Empty note"),
// a divider and a 48 pt footer with the days left, the size and the two buttons. Drawn in the
// entry's five colours over a top-to-bottom gradient, with a rounded outline that thickens in
// the accent colour while selected. Its width is the grid's; its height follows the preview.
class DeletedNoteCard final : public DeletedNoteItemView
{
    Q_OBJECT

public:
    static constexpr int headerHeight = 44;
    static constexpr int footerHeight = 48;

    explicit DeletedNoteCard(QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // The preview as the card shows it: the entry's, or the placeholder for an empty one.
    QString shownPreview() const;
    bool showsPlaceholder() const;
    // The outline's colour and width now.
    QColor outlineColor() const;
    double outlineWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitsShape(const QPointF &point) const override;
    QColor buttonRestingColor() const override;
    void placeButtons() override;

private:
    struct Colors;
    Colors colors() const;
    QPainterPath shape() const;
    MiniFittedText fittedPreview(int width) const;
    int previewBlockHeight(int width) const;
};
