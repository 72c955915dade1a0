#pragma once

#include "HostStandIns.h"
#include "HostingTestSupport.h"
#include "UndoableFootnotes.h"
#include "model/note/record/NoteRecord.h"
#include "model/tables/FloatingTableTemplate.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/tables/TableHosting.h"
#include "objects/tables/cells/Beeper.h"
#include "objects/tables/cells/CellEditorTextView.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"
#include "objects/tables/view/FloatingTableView.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

// Counts the alert sounds instead of playing them.
class RecordingBeeper final : public Beeper
{
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// A table of text columns titled as given (an empty title stays empty) with `rows` rows whose
// cells read "r<row>c<column>" when `filled`.
inline FloatingTable textTable(const QStringList &titles, int rows, bool filled = false)
{
    FloatingTable table;
    table.id = QUuid::createUuid();
    table.x = 40;
    table.y = 40;
    table.width = 400;
    for (const QString &title : titles)
        table.columns.append(FloatingTable::newColumn(title));
    for (int r = 0; r < rows; ++r) {
        TableRow row = FloatingTable::emptyRow(titles.size());
        if (filled)
            for (qsizetype c = 0; c < titles.size(); ++c)
                row.cells[c].rawValue = QStringLiteral("r%1c%2").arg(r).arg(c);
        table.rows.append(row);
    }
    return table;
}

// A note's text view in its scroll view, shown offscreen, with the tables' own hosting and
// footnotes whose changes are steps of the note's history.
class TableViewTest : public ::testing::Test
{
protected:
    TableViewTest()
    {
        area.setWidgetResizable(true);
        area.resize(700, 600);
        text = &newTextView(scheduler);
        area.setWidget(&textEditOf(*text));
        area.show();
        area.activateWindow();
        QApplication::setActiveWindow(&area);
        footnotes.setHistory(&noteHistory(*text).history());
        standInFootnotes(objectHostOf(*text), &footnotes);
        sendRecordChangesTo(objectHostOf(*text), note, [this] { stored = note.floatingTables; });
    }

    TableHosting &hosting() const { return *TableHosting::of(objectHostOf(*text)); }
    NoteHistoryDriver undo() const { return noteHistory(*text); }

    // Shows the table on the note; its view, with the recording beeper.
    FloatingTableView &show(const FloatingTable &table)
    {
        QList<FloatingTable> tables = hosting().records();
        tables.append(table);
        hosting().reload(tables);
        FloatingTableView *view = hosting().view(table.id);
        EXPECT_NE(view, nullptr);
        view->setBeeper(beeper);
        return *view;
    }
    // The record the note holds for the table.
    FloatingTable storedTable(const QUuid &id) const
    {
        for (const FloatingTable &table : hosting().records())
            if (table.id == id)
                return table;
        return {};
    }
    static QString cellText(const FloatingTable &table, qsizetype row, qsizetype column)
    {
        return table.rows.value(row).cells.value(column).rawValue;
    }
    // Ends the step being collected, then its name.
    QString lastStepName()
    {
        endHostingUndoStep();
        return undo().undoActionName();
    }
    static QStringList titles(const QMenu &menu)
    {
        QStringList found;
        for (const QAction *action : menu.actions())
            found.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return found;
    }
    static QAction *item(const QMenu &menu, const QString &title)
    {
        for (QAction *action : menu.actions())
            if (action->text() == title)
                return action;
        return nullptr;
    }

    ManualScheduler scheduler;
    UndoableFootnotes footnotes;
    RecordingBeeper beeper;
    QScrollArea area;
    MirvoTextView *text;
    // The note the changes go to, and the tables it holds.
    NoteRecord note;
    QList<FloatingTable> stored;
};
