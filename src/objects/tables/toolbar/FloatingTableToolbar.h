#pragma once

#include "model/tables/TablePalette.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <optional>

class FloatingTableView;
class ToolbarButton;

// The capsule of buttons a selected table shows beside it, a child of the note's viewport:
// "Add row", "Add column", then "Sort", "Align", "Style" and "More", then "Delete Table". It
// paints itself in the table's colours, with the paper under it where it covers note content,
// dims the add buttons of a full table and hands every click to its table.
class FloatingTableToolbar final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double height = 36;

    FloatingTableToolbar(FloatingTableView *host, QWidget *parent);

    FloatingTableView *host() const { return m_host; }
    const TablePalette &tablePalette() const { return m_palette; }
    void apply(const TablePalette &palette);
    // "Add row" below 200 rows, "Add column" below 12 columns.
    void updateButtonStates(qsizetype rowCount, qsizetype columnCount);

    bool isOverContent() const { return m_isOverContent; }
    // Repaints only on a change.
    void setOverContent(bool over);
    std::optional<QColor> paperUnderlay() const { return m_paperUnderlay; }
    void setPaperUnderlay(const std::optional<QColor> &paper);

    const QList<ToolbarButton *> &buttons() const { return m_buttons; }
    const QList<QWidget *> &separators() const { return m_separators; }
    ToolbarButton *addRowButton() const { return m_addRowButton; }
    ToolbarButton *addColumnButton() const { return m_addColumnButton; }
    ToolbarButton *deleteButton() const { return m_deleteButton; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ToolbarButton *addButton(const QString &symbol, const QString &title, bool labelled,
                             bool destructive, void (FloatingTableToolbar::*action)(QWidget *));
    void addSeparator();
    void layOutRow();
    void addRowAction(QWidget *sender);
    void addColumnAction(QWidget *sender);
    void sortAction(QWidget *sender);
    void alignAction(QWidget *sender);
    void styleAction(QWidget *sender);
    void moreAction(QWidget *sender);
    void deleteAction(QWidget *sender);

    QPointer<FloatingTableView> m_host;
    TablePalette m_palette;
    bool m_isOverContent = false;
    std::optional<QColor> m_paperUnderlay;
    QList<ToolbarButton *> m_buttons;
    QList<QWidget *> m_separators;
    // Buttons and separators, left to right.
    QList<QWidget *> m_row;
    ToolbarButton *m_addRowButton = nullptr;
    ToolbarButton *m_addColumnButton = nullptr;
    ToolbarButton *m_deleteButton = nullptr;
};
