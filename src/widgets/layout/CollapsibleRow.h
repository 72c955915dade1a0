#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

// Shows its content at the content's natural height when expanded and takes no height when
// collapsed, the content then hidden: not drawn, not clickable, not focusable, not read by
// accessibility. The natural height is measured whether expanded or not, so an owner can
// animate the row's height between 0 and it; given less height, the content stays pinned to
// the top and is cut off below. Used by the popover's opacity panel for its text-opacity row.
class CollapsibleRow final : public QWidget
{
    Q_OBJECT

public:
    // Takes the content as its child.
    explicit CollapsibleRow(QWidget *content, bool expanded = true, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // The content's height at the row's width (or its own width hint before the row is laid
    // out); 0 without content.
    double naturalHeight() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int naturalHeightAt(int width) const;
    void placeContent();

    QPointer<QWidget> m_content;
    bool m_expanded = true;
};
