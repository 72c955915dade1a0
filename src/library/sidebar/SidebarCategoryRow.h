#pragma once

#include "model/library/LibrarySection.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

class SidebarHost;

// One category row: the tinted symbol, the title and the count, on the row background of its
// section. A click selects the section; the pointer's real movement gives the hover wash; the
// row is dimmed while it is dragged and shows the insertion line while a dragged category would
// land before it. The Stacks row takes dropped "notes:" texts and asks to stack them. Assistive
// tools find it as a button with "Move Up" and "Move Down" (not on Recently Deleted).
class SidebarCategoryRow final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 36;

    SidebarCategoryRow(SidebarHost &host, const QString &categoryID, QWidget *parent = nullptr);
    ~SidebarCategoryRow() override;

    const QString &categoryID() const { return m_categoryID; }
    LibrarySection section() const;
    qsizetype count() const { return m_count; }
    void setCount(qsizetype count);

    bool isSelected() const;
    void selectSection();
    // One place up (-1) or down (+1) in the stored order.
    void moveBy(int offset);
    QString accessibleLabel() const;
    // Registers the rows' accessible interface; safe to call often.
    static void installAccessibility();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void reportHover();

    SidebarHost &m_host;
    QString m_categoryID;
    qsizetype m_count = 0;
    bool m_pressed = false;
};
