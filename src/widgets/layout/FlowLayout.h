#pragma once

#include "model/popover/FlowRows.h"

#include <QtWidgets/QLayout>
#include <optional>

// Lays its items out left to right at their size hints, wrapping onto further rows when the
// width runs out; every row aligned leading, centred or trailing, its items sharing the row's
// top edge. An item wider than the layout stands alone on its row and overflows; items are
// never shrunk. Hidden widgets take no place. Used by the popover's status chips (spacing 5,
// line spacing 5, trailing) and the keyword popover's chip list; a keyword shelf measures
// itself otherwise (KeywordShelfFlow).
class FlowLayout : public QLayout
{
public:
    FlowLayout(double spacing, double lineSpacing, FlowRows::Alignment rowAlignment,
               QWidget *parent = nullptr);
    ~FlowLayout() override;

    // The gap between neighbours on a row.
    int spacing() const override;
    void setSpacing(int spacing) override;
    double lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(double lineSpacing);
    FlowRows::Alignment rowAlignment() const { return m_rowAlignment; }
    void setRowAlignment(FlowRows::Alignment alignment);

    // The rows' extent inside the margins for a width (all on one row without one).
    virtual QSizeF sizeThatFits(std::optional<double> width) const;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return int(m_items.size()); }

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect &rect) override;

protected:
    // The items that take a place, and their size hints.
    QList<QLayoutItem *> placedItems() const;
    static QList<Size> idealSizes(const QList<QLayoutItem *> &items);

private:
    QSize withMargins(const QSizeF &size) const;

    QList<QLayoutItem *> m_items;
    double m_spacing = 0;
    double m_lineSpacing = 0;
    FlowRows::Alignment m_rowAlignment = FlowRows::Alignment::leading;
};
