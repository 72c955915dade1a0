#pragma once

#include "objects/tables/FloatingTableView.h"

#include <QtCore/QPointer>
#include <memory>

class QLineEdit;
class QMenu;
class TableHosting;

// A table as it stands until the full table view comes: a plain grid of the column titles
// and cell texts with the caption below. A click selects it, a drag moves it, a double click
// on a cell edits that cell in place (Return stores it, Escape drops it) and its menu holds
// the footnote and deletion; each goes to the hosting.
class PlainTableView final : public FloatingTableView
{
    Q_OBJECT

public:
    static constexpr double rowHeight = 28;
    static constexpr double captionHeight = 22;

    PlainTableView(const FloatingTable &record, TableHosting *hosting);
    ~PlainTableView() override;

    bool isInTableGesture() const override { return false; }
    bool hasActiveEditor() const override;
    bool isEditingCaption() const override { return false; }
    double requiredHeight() const override;
    void clearLayoutCache() override {}

    // Opens the editor over a cell; false when there is no such cell.
    bool beginCellEditing(qsizetype row, qsizetype column);
    // Stores the edited text as "Edit Table" (nothing when unchanged) and closes the editor.
    void commitCellEditing();
    void cancelCellEditing();

    QWidget *hitTest(const QPointF &point) override;
    QString accessibleLabel() const override;
    QString accessibleValue() const override;
    std::unique_ptr<QMenu> makeContextMenu();

protected:
    void paintObject(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void endEditingForRemoval() override;

private:
    QRectF cellRect(qsizetype row, qsizetype column) const;
    qsizetype columnCount() const;
    void closeEditor();

    QPointer<TableHosting> m_hosting;
    QPointer<QLineEdit> m_editor;
    qsizetype m_editedRow = -1;
    qsizetype m_editedColumn = -1;
    struct Press
    {
        QPointF offset;
        bool moved = false;
    };
    std::optional<Press> m_press;
};
