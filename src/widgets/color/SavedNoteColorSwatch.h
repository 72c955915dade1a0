#pragma once

#include <QtWidgets/QWidget>

class QAbstractButton;
class QVariantAnimation;
class SelectableItemButton;

// One saved colour of the grid: a rounded swatch in the gradient its colour gives a note,
// ringed and checked when it is the colour being chosen, with a remove badge at its top-right
// corner that shows and takes clicks only while the pointer is over the swatch. The widget
// keeps `badgeOverhang` points free above and to the right for the badge.
class SavedNoteColorSwatch : public QWidget
{
    Q_OBJECT

public:
    SavedNoteColorSwatch(const QString &hex, QWidget *parent = nullptr);

    QString hex() const { return m_hex; }
    bool isSelected() const;
    void setSelected(bool selected);
    bool isHovered() const { return m_hovered; }
    SelectableItemButton *selectButton() const { return m_select; }
    QAbstractButton *removeBadge() const { return m_remove; }

    static constexpr int badgeOverhang = 3;
    static constexpr int swatchHeight = 40;

Q_SIGNALS:
    void selectRequested();
    void removeRequested();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void setHovered(bool hovered);

    QString m_hex;
    bool m_hovered = false;
    SelectableItemButton *m_select;
    QAbstractButton *m_remove;
    QVariantAnimation *m_badgeFade;
};
