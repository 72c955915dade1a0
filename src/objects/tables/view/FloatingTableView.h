#pragma once

#include "model/tables/FloatingTable.h"
#include "model/tables/TableColumnWidths.h"
#include "model/tables/TablePalette.h"
#include "model/tables/TableSelection.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/tables/view/TableGestureState.h"
#include "objects/tables/view/TableHitTarget.h"
#include "objects/tables/view/TableLayout.h"
#include "objects/tables/view/TableMoveDirection.h"
#include "objects/tables/view/TableText.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <functional>
#include <memory>
#include <optional>

class Beeper;
class FloatingObjectColorController;
class FloatingTableCellEditor;
class FloatingTableToolbar;
class MirvoTextView;
class QAction;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QMimeData;
class FloatingObjectHost;
class ScheduledTween;
class TableCardShape;
class TableHosting;
struct CellParagraphStyle;
struct TableEdit;

// One table on a note: a child of the text view's viewport whose frame is the table's own
// rectangle (x, y, width and the height its layout needs, at least 56). It keeps a copy of its
// record and everything that lives only while the table is on screen: the cell selection, the
// in-place cell editor, the caption editor, the toolbar (a child of the viewport beside it), the
// layout and display caches. Every edit builds a whole new record and goes through
// commitRecord, one undo step of the note under its name; the record then reaches the note
// through onChange. The view draws itself, answers hit tests and cursors, builds its menus
// afresh for each request and gives assistive technology one element per cell.
// Coordinates called "view" coordinates are the frame's own: origin at its top-left corner.
class FloatingTableView : public FloatingObjectView
{
    Q_OBJECT

public:
    // However little the content needs, a table is never shorter.
    static constexpr double minimumHeight = 56;
    // Frame changes within this are not worth making.
    static constexpr double frameTolerance = 0.5;
    static constexpr double initialHeight = 120;
    // The shadow, the corner handles and their reach lie outside the frame.
    static constexpr double chromeOutset = 12;
    // Points this far outside the bounds still get the table's cursor.
    static constexpr double cursorReach = 9.5;
    static constexpr double badgeDiameter = 18;
    static constexpr double resizeHandleDiameter = 11;
    // A cell text or column title keeps at most this many characters.
    static constexpr qsizetype maximumTextCharacters = 1000;
    // Pasted text and cell data above this many bytes are refused.
    static constexpr qsizetype maximumPasteBytes = 10'000'000;

    enum class PressedBadge { footnote, reminder };

    // The hosting may be none (tests); then nothing is registered for undo.
    FloatingTableView(const FloatingTable &record, TableHosting *hosting);
    ~FloatingTableView() override;

    // The note's text view and the hosting that reports to it; none outside a note.
    MirvoTextView *ownerTextView() const;
    TableHosting *hosting() const;

    // ---- Record and commits (FloatingTableView.cpp)
    const FloatingTable &record() const { return m_record; }
    // The owner's assignment: the view takes the record and reacts (nothing for an equal one).
    void setRecord(const FloatingTable &record);
    // Called with the record after every commit.
    std::function<void(const FloatingTable &)> onChange;
    // Stores a whole new record (stamped now), lays the view out, registers one undo step that
    // puts the previous record back through this same path, names it (translated) unless the
    // history is undoing or redoing, and hands the record on. It compares nothing: callers that
    // must not make empty steps compare first.
    void commitRecord(FloatingTable record, const std::optional<QString> &actionName);
    // Changes the record when the edited copy differs, under the name.
    void commitIfChanged(const FloatingTable &edited, const QString &actionName);
    std::optional<QUuid> footnoteID() const { return m_footnoteID; }
    // A changed value refits the height (the badge bar), re-places the toolbar and redraws.
    void setFootnoteID(const std::optional<QUuid> &footnoteID);
    // The larger of the layout's height and the minimum; false when the frame was already
    // within the tolerance.
    bool fitHeightToLayout();
    // The user is handling the table: a move or resize, a gesture of the table's own, an open
    // cell editor or caption editor. The text view then leaves record and frame alone.
    bool holdsRecordAndFrame() const;
    // Closes the colour popover, stores the open editors, drops the view's undo steps, its
    // cursors and its toolbar. Runs once; the hosting calls it before the view goes, and the
    // destructor does (a view destroyed with its note stores nothing more).
    void teardown();
    void aboutToBeRemoved() override;

    // ---- Selection
    const TableSelection &selection() const { return m_selection; }
    void setSelection(const TableSelection &selection);
    // None selects nothing.
    void setSelectedFocus(const std::optional<TableFocus> &focus);
    // The selection's active focus: the cell, or the range's extent.
    std::optional<TableFocus> focus() const { return m_selection.activeFocus(); }
    // The table as the note's only selected object; the other tables lose their cells too.
    void selectExclusively();
    // The table selected alone, with the cell selected in it.
    void selectCellExclusively(const TableFocus &focus);

    // ---- Palette and colour
    // Made afresh from the note's text and paper colours and its note colour.
    TablePalette tablePalette() const;
    FloatingObjectColorController *colorController();
    // The note's object font (its font choice, else the system font) at a size and weight.
    QFont objectFont(double points, QFont::Weight weight) const;

    // ---- Layout and caches (FloatingTableView+Caches.cpp)
    using Layout = TableLayout;
    // One width per column for the width available to them.
    static QList<double> columnWidths(const QList<TableColumn> &columns, double available)
    {
        return TableColumnWidths::of(columns, available);
    }
    const Layout &currentLayout() const;
    Layout computeLayout(double width) const;
    // Formulas evaluated; one grid per change of the cells, kept across moves and restyles.
    QString cachedDisplayText(qsizetype row, qsizetype column) const;
    QStringList cachedTotalRowTexts() const;
    void invalidateLayoutCache();
    void dropDisplayCaches();
    // After the note's colours, font or text changed: every cache dropped, the height fitted,
    // the toolbar and the editor placed and styled again, a redraw.
    void relayout();
    bool hasEnabledReminder() const;

    // ---- Geometry (FloatingTableView+Geometry.cpp), all in view coordinates
    // The card: the grid and badge bar, without the caption band.
    QRectF cardRect(const Layout &layout) const;
    std::optional<QRectF> focusRect(const Layout &layout) const;
    std::optional<QRectF> selectionRect(const Layout &layout) const;
    std::optional<QRectF> fillHandleRect(const Layout &layout) const;
    // The caption line under the card; empty without a caption band.
    QRectF captionRect(const QRectF &card) const;
    std::optional<QRectF> footnoteBadgeRect() const;
    std::optional<QRectF> footnoteAnchor(const QUuid &footnoteID) const override
    {
        return m_footnoteID == footnoteID ? footnoteBadgeRect() : std::nullopt;
    }
    std::optional<QRectF> reminderBadgeRect() const;
    QRectF resizeHandleRect(Corner corner) const;
    // The cell's rectangle in the current layout.
    std::optional<QRectF> cellRect(const TableFocus &focus) const;

    // ---- Cell lookups
    const TableCell *storedCell(const TableFocus &focus) const;
    // Row −1 is the header row.
    TableFocus makeFocus(qsizetype row, qsizetype column) const;
    ColumnAlignment columnAlignment(const TableFocus &focus) const;
    // What an editor starts with: the title of a header, the raw text of a cell.
    QString editableText(bool isHeader, const TableFocus &focus) const;
    // The selected range, or the one-cell range of a selected body cell.
    std::optional<TableRange> formatTargetRange() const;

    // ---- Hit testing and cursors (FloatingTableView+HitTesting.cpp)
    // Widget coordinates: the editors take their own presses, a selected table its corner
    // handles outside the frame, the frame the rest.
    QWidget *hitTest(const QPointF &point) override;
    std::optional<Corner> resizeCorner(const QPointF &point) const;
    bool isOnSelectionBorder(const Layout &layout, const QPointF &point) const;
    TableHitTarget hitTarget(const QPointF &point) const;
    Qt::CursorShape cursorForPoint(const QPointF &point) const;
    // A widget point in view coordinates.
    QPointF viewPoint(const QPointF &widgetPoint) const;

    // ---- Cell editing (FloatingTableView+Editing.cpp)
    FloatingTableCellEditor *activeEditor() const;
    void commitHeaderEdit(const QUuid &columnID, const QString &text);
    void commitCellEdit(const QUuid &rowID, const QUuid &columnID, const QString &text,
                        const std::optional<QList<TextHyperlink>> &hyperlinks);
    bool cellAllowsHyperlinks(const TableFocus &focus) const;
    std::optional<TableFocus> nextFocus(const TableFocus &focus,
                                        TableMoveDirection direction) const;
    // Commits the open editor first. With a key event the caret goes after the text and the
    // key is typed; without one the whole text is selected.
    void openCellEditor(const TableFocus &focus, bool isHeader, const QKeyEvent *keyEvent,
                        const QRectF &rect);
    void repositionActiveEditor();
    // The open editor's text stored; none open does nothing.
    void commitActiveEditor();
    // Called by the editor as it ends.
    void editorDidEnd(FloatingTableCellEditor *editor);
    // What answers refused input (the desktop's sound unless set).
    Beeper &beeper() const { return *m_beeper; }
    void setBeeper(Beeper &beeper) { m_beeper = &beeper; }

    // ---- Caption (FloatingTableView+Caption.cpp)
    bool isEditingCaption() const { return m_isEditingCaption; }
    QLineEdit *captionEditor();
    void beginCaptionEditing();
    void endCaptionEditing(bool commit);
    // The cell editor stored, then the caption: what every command does first.
    void endEditsInProgress();
    // Both stored, their editors left open.
    void storeEditsInProgress();

    // ---- Toolbar (FloatingTableView+Toolbar.cpp)
    FloatingTableToolbar *toolbar() const;
    FloatingTableToolbar *makeToolbar();
    void positionToolbar();
    void updateToolbarOverContent();
    // Whether visible text or another object of the note lies under a rectangle of the
    // owner's viewport.
    bool isRectOverContent(const QRectF &rect) const;
    void updateToolbarVisibility();
    bool isToolbarWanted() const;

    // ---- Toolbar commands and pastes (+ToolbarMenus.cpp, +Paste.cpp)
    void addColumnFromToolbar();
    void showSortMenu(QWidget *button);
    void showAlignMenu(QWidget *button);
    void showStyleMenu(QWidget *button);
    void showMoreMenu(QWidget *button);
    // The menus the toolbar pops up, built afresh (the pop-ups own them).
    QMenu *makeSortMenu(QWidget *parent);
    QMenu *makeAlignMenu(QWidget *parent);
    QMenu *makeStyleMenu(QWidget *parent);
    QMenu *makeMoreMenu(QWidget *parent);
    // The table's own cell data ("zbr.mirvo.table-cells") written from a body cell on; false
    // when there is none or it breaks a limit, so the caller can paste the text instead.
    bool pasteTableCells(const QMimeData &clipboard, const TableFocus &focus);
    // Tab-separated lines written from the cell on (from the header: titles first).
    void pasteText(const QString &text, const TableFocus &focus);

    // ---- Commands (FloatingTableView+Commands.cpp)
    void addRow();
    void insertRow(const QUuid &rowID, bool below);
    void duplicateRow(const QUuid &rowID);
    void deleteRow(const QUuid &rowID);
    void addColumn(const QUuid &columnID, bool after);
    void duplicateColumn(const QUuid &columnID);
    void deleteColumn(const QUuid &columnID);
    void alignColumn(const QUuid &columnID, ColumnAlignment alignment);
    void alignAllColumns(ColumnAlignment alignment);
    void toggleColumnWrap(const QUuid &columnID);
    void toggleCompactSpacing();
    void toggleGridLines();
    void toggleHeaderRow();
    void toggleTotalRow();
    void editFocusedCell();
    void copySelection();
    void copyFocusedCell();
    void toggleFootnote();
    void duplicateTable();
    void deleteTable();
    // The toolbar's delete: "Delete table?" first unless a footnote or reminder goes too (the
    // note's own question then).
    void confirmDeleteTable();
    std::function<void(std::function<void(bool)> answer)> askToDeleteTable;
    void setTableReminder();
    void removeTableReminder(const QUuid &reminderID);
    // Return on the table the keyboard selected edits its focused cell.
    void activateFromKeyboard(bool preview) override;

    // ---- Menus (FloatingTableView+Menus.cpp)
    void addTableMenuItems(QMenu &menu);
    void addRowMenu(QMenu &menu, const QUuid &rowID);
    void addColumnMenu(QMenu &menu, const QUuid &columnID);
    void addHyperlinkMenuItems(QMenu &menu, const TableFocus &focus);
    void addNumberFormatMenu(QMenu &menu);
    // The right-click menu for a point in view coordinates; selects what lies there.
    QMenu *makeContextMenu(const QPointF &point, QWidget *parent);
    bool accessibilityShowTableMenu();
    bool accessibilityShowCellMenu(const TableFocus &focus);
    // Where the pop-ups of the view go; tests look at the menu instead.
    std::function<void(QMenu *, const QPoint &globalPosition)> popUpMenu;

    // ---- Keyboard and commands
    // The keys (+Keys.cpp): the focused table answers these itself before the note window's
    // shortcuts see them: Ctrl+C, X, V, A, D and R, the deletion keys, Return, Enter, F2 and
    // the arrows.
    bool takesShortcut(const QKeyEvent &event) const;
    // One cell on, wrapping across the ends of rows, through the header row while it shows.
    void moveFocus(const TableFocus &from, int rowDelta, int columnDelta);
    // To the first or last body row (or column) of the focused body cell's column (or row).
    void moveFocusToEdge(int rowDelta, int columnDelta);
    // The range's far corner one body cell on, or to the edge; a single cell becomes a range.
    void extendSelection(int rowDelta, int columnDelta);
    void extendSelectionToEdge(int rowDelta, int columnDelta);
    void selectAllCells();
    // The body cell a paste starts at: the selected cell, or the range's top-left cell.
    std::optional<TableFocus> pasteTarget() const;
    // The table's cell data, else several cells of text, else one value with its links.
    void pasteAtFocus(const TableFocus &focus);
    // Moves the table within the band objects may lie in: "Move Table", nothing at a limit.
    void nudgeTable(double dx, double dy);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Cell commands (+CellCommands.cpp), on the selected cells.
    void clearCells(const TableRange &range);
    void clearCell(const QUuid &rowID, const QUuid &columnID);
    void fillDown();
    void fillRight();
    // On every body cell of the selection; none gives the cells their column's format again.
    void applyCellFormat(const std::optional<TableCellFormat> &format);
    // The format the active body cell stores itself.
    std::optional<TableCellFormat> focusedCellFormat() const;

    // The rows in the order of what a column shows (+Sort.cpp); the selection is cleared.
    void sortRows(const QUuid &columnID, bool ascending);

    // Links in cells (+Links.cpp). Renaming gives up when the cell's text changed since
    // `rawValueThen`, which the link's range was read from.
    void openCellHyperlink(const TextHyperlink &link);
    void copyCellHyperlink(const TextHyperlink &link);
    void renameCellHyperlink(const TableFocus &focus, const TextHyperlink &link,
                             const QString &rawValueThen);
    void insertCellHyperlink(const TableFocus &focus);

    // Whether the caption or cell editor holds what the table does not store yet, asked
    // before the note undoes (+PendingEdits.cpp).
    bool hasUncommittedEdits() const;

    // Copies and exports (+Export.cpp), each of the table as it is once open edits are stored.
    void copyTableText();
    void copyAsMarkdown();
    // A window-modal save panel; the file is written when the panel ends with a path.
    void exportCSV();
    QString defaultCSVFileName() const;
    // A failure is told in a window-modal alert.
    void writeCSV(const QString &text, const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool handleKey(const QKeyEvent &event);
    bool handleCommandCharacter(QChar character);
    // What Delete and Ctrl+X empty: the range, the cell or the column title; with nothing
    // selected, the table after asking.
    void clearSelectedCells();
    void nudgeFromKeyboard(double dx, double dy, bool isRepeat);
    std::optional<TableCellIndex> bodyCellIndex(const TableFocus &focus) const;
    std::optional<TableCellIndex> edgeIndex(TableCellIndex from, int rowDelta,
                                            int columnDelta) const;
    void extendRange(const std::function<TableCellIndex(TableCellIndex extent)> &moved);
    void commitTableEdit(const std::optional<TableEdit> &edit);
    // Ends the open edits; a changed set of columns shares the width again before its commit.
    void commitColumnSetEdit(const QString &actionName,
                             const std::function<bool(FloatingTable &)> &edit);
    // After a row or column went: a focus in it selects nothing, and so does a range with a
    // corner in it.
    void repairSelectionAfterRemoving(const std::function<bool(const TableFocus &)> &removed);
    // "Copy Table", "Copy as Markdown" and "Export CSV…", for the table menu and the toolbar's.
    void addCopyAndExportItems(QMenu &menu);

public:
    // ---- Accessibility (FloatingTableView+Accessibility.cpp)
    AccessibleRole accessibleRole() const override { return AccessibleRole::group; }
    QString accessibleLabel() const override;
    QString accessibleHelp() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    QList<QAccessibleInterface *> accessibleChildren() const override;
    QString accessibilityColumnName(qsizetype columnIndex) const;
    // A cell element's label ("Name, header", "Name, row 3"), value and place on screen.
    QString accessibleCellLabel(const TableFocus &focus) const;
    QString accessibleCellValue(const TableFocus &focus) const;
    QRect accessibleCellScreenRect(const TableFocus &focus) const;
    QString selectionAccessibilityText(const TableFocus &focus) const;
    std::optional<QString> totalsAccessibilityText() const;
    bool accessibilityEditCell(const TableFocus &focus);
    // The spoken text of the new active focus, when a screen reader runs; logged with the
    // cell text hashed, since Qt has no announcements.
    void announceSelection(const std::optional<TableFocus> &previous);
    // Whether a screen reader listens: the desktop's accessibility bridge unless set.
    std::function<bool()> screenReaderRunning = [] {
        return QAccessible::isActive();
    };
    std::optional<QString> selectionAnnouncement(const std::optional<TableFocus> &previous) const;
    // The live elements of the cells, by focus; dropped with the view.
    const QHash<TableFocus, QAccessible::Id> &accessibleCells() const { return m_accessibleCells; }

    // ---- Caches and accessibility
    // The open editors, the cell's first, then the caption's while it is edited; the fields
    // that are hidden or ending are not offered.
    QList<QWidget *> accessibleChildWidgets() const override;

    // ---- Pointer gestures (+Pointer, +RangeSelection, +Gestures, +Move, +Resize,
    // +FillHandle, +Reorder). Points are in view coordinates unless named otherwise.
    TableGestureState &gestureState() { return m_gesture; }
    const TableGestureState &gestureState() const { return m_gesture; }
    std::optional<PressedBadge> pressedBadge() const { return m_pressedBadge; }
    // The cursor for a point near the table: its zone's within cursorReach of the bounds,
    // none further out.
    std::optional<Qt::CursorShape> cursorAt(const QPointF &point) const;
    // The selection's fixed corner among body cells.
    std::optional<TableFocus> selectionAnchor() const;
    // The whole row (or the rows from the anchor's, when extending) as a range.
    void selectRow(const QUuid &rowID, bool extending);
    void selectColumn(const QUuid &columnID, bool extending);
    // The range from the anchor to the body cell under the point; elsewhere nothing changes.
    void extendRangeSelection(const TableFocus &anchor, const QPointF &point);
    // The table's top-left proposed in the note during a move, kept inside the note's band.
    void moveTable(double x, double y);
    // The note scrolled by `offset` under a moving table: it keeps its place under the pointer.
    void shiftForAutoScroll(double offset);
    // The press's frame resized by the pointer's offsets from the active corner.
    void resizeFromCorner(double dx, double dy);
    void dragColumnDivider(double dx);
    // The column fitted to its widest text: "Auto-Fit Table Column".
    void autoFitColumn(qsizetype column);
    // The header and rows at their unstretched heights.
    double naturalContentHeight() const;
    void updateFillTarget(const QPointF &point);
    void commitFill();
    void updateColumnReorderTarget(double x);
    void updateRowReorderTarget(double y);
    void updateRangeMoveTarget(const QPointF &point);
    void commitColumnReorder();
    void commitRowReorder();
    // Moves the dragged block, or copies it: "Move Cells", "Copy Cells".
    void commitRangeMove(bool copy);
    // Where the column drop line is drawn for a drop position; none without headers.
    static std::optional<double> reorderIndicatorX(qsizetype target, const Layout &layout);

Q_SIGNALS:
    // An announcement for assistive technology (tests and logs read it).
    void announced(const QString &message);

protected:
    bool event(QEvent *event) override;
    void paintObject(QPainter &painter) override;
    void selectionDidChange() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Ends the open edits, then commits a copy of the record under the name when the edit
    // says it changed it.
    void commitEdit(const QString &actionName, const std::function<bool(FloatingTable &)> &edit);
    void recordDidChange(const FloatingTable &previous);
    void footnoteIDDidChange(const std::optional<QUuid> &previous);
    void selectionDidChange(const TableSelection &previous);
    void layoutAfterChange();
    void rememberRecordHashes();
    void styleActiveEditor();
    QRectF editorFrame(const QRectF &cellRect, bool isHeader) const;
    QRectF toWidget(const QRectF &viewRect) const;
    void showMenu(QMenu *menu, const QPoint &globalPosition);
    // A menu item that runs a command on this view, and nothing once the view is gone.
    QAction *addCommand(QMenu &menu, const QString &title,
                        std::function<void(FloatingTableView &)> command);
    void popUpBelow(QMenu *menu, QWidget *button);
    void fadeToolbar(double to, double seconds, bool easeIn);
    // A changed caption as one named step; false when it is the record's already.
    bool storeCaption(const QString &typed);

    // Drawing (FloatingTableView+Drawing.cpp).
    void drawTotalRowBand(QPainter &painter, const TableCardShape &shape,
                          const TablePalette &palette, const Layout &layout) const;
    void drawHeaderTitle(QPainter &painter, const Layout::Header &header,
                         const TablePalette &palette) const;
    void drawTotalRowTexts(QPainter &painter, const TablePalette &palette,
                           const Layout &layout) const;
    void drawCellText(QPainter &painter, const Layout::Cell &cell, const TablePalette &palette,
                      const QFont &font) const;
    // The laid-out texts of cells and titles stay while the cells, the geometry and the font do.
    void keepPreparedCellsFor(const Layout &layout, const QFont &font) const;
    void drawBadgeBar(QPainter &painter, const TableCardShape &shape, const TablePalette &palette,
                      const QRectF &bar) const;
    void drawRowGutter(QPainter &painter, const TableCardShape &shape, const Layout &layout,
                       const TablePalette &palette) const;
    void drawCaption(QPainter &painter, const QRectF &card, const TablePalette &palette) const;
    void drawSelectionChrome(QPainter &painter, const TableCardShape &shape, const Layout &layout,
                             const TablePalette &palette) const;
    // What a cell shows, laid out for its text rectangle: the text, its links (stored ones and
    // web addresses) and its fitted lines.
    struct PreparedCell
    {
        QString text;
        QList<TextHyperlink> links;
        TableText::Prepared laidOut;
    };
    PreparedCell prepareCellText(const Layout::Cell &cell, const QRectF &rect,
                                 const QFont &font) const;
    QRectF viewRect(const QRectF &widgetRect) const;

    // ---- Pointer gestures
    void press(const QMouseEvent &event, int clickCount);
    void pressBadge(PressedBadge badge);
    void startColumnResize(qsizetype leftColumnIndex);
    void startCornerResize(Corner corner);
    void armTableMove();
    void armClick(const TableHitTarget &target, const QMouseEvent &event, int clickCount);
    void drag(const QMouseEvent &event);
    // Past the threshold along its axis a pressed header or gutter band starts its reorder;
    // across it, the table moves instead.
    void startReorderIfDragged(QPointF travel);
    void dragTable(const QMouseEvent &event, QPointF travel);
    void release(const QMouseEvent &event);
    void releaseBadge(PressedBadge badge, const QPointF &point);
    void resolveClick(const QMouseEvent &event);
    // One undo step from the press's record to the current one, then the record reported.
    void commitGesture(const QString &actionName);
    // The record stamped and reported to the note without an undo step.
    void publishRecord();
    void endReorder(bool column);
    void endRangeMove();
    // The frame follows the record's place and width, as after an undo.
    void followRecordFrame();
    // What the other sources ask of the hosting, so they need not include it. The note's object
    // host, none outside a note; `proposed` kept inside the note's band (as given outside a
    // note); the hosting's placing of the view at its record, false outside a note.
    FloatingObjectHost *objectHost() const;
    Point clampedOrigin(Point proposed, Size size) const;
    bool placeAtRecord();
    // The gesture's cursor: one push at most, popped at its end.
    void pushGestureCursor(Qt::CursorShape shape);
    void popGestureCursors();
    // The pointer in the note's document coordinates.
    QPointF documentPoint(const QMouseEvent &event) const;
    // The least height a corner resize leaves: the natural content height, the badge bar and
    // the caption band.
    double minimumResizeHeight() const;
    void drawGestureChrome(QPainter &painter, const Layout &layout,
                           const TablePalette &palette) const;
    void drawRangeMoveOutline(QPainter &painter, const Layout &layout,
                              const TablePalette &palette) const;

    FloatingTable m_record;
    QPointer<TableHosting> m_hosting;
    std::optional<QUuid> m_footnoteID;
    TableSelection m_selection;
    bool m_isEditingCaption = false;
    QLineEdit *m_captionEditor = nullptr;
    QPointer<FloatingTableCellEditor> m_activeEditor;
    Beeper *m_beeper;
    QPointer<FloatingTableToolbar> m_toolbar;
    ScheduledTween *m_toolbarFade = nullptr;
    TableGestureState m_gesture;
    std::optional<PressedBadge> m_pressedBadge;
    // The view's undo steps address the view while this lives; teardown ends them.
    std::unique_ptr<QObject> m_undoAnchor;
    bool m_tornDown = false;
    mutable QHash<TableFocus, QAccessible::Id> m_accessibleCells;
    // The cell elements in layout order, made again when the cells change.
    mutable QList<QAccessibleInterface *> m_accessibleChildren;
    mutable std::optional<quint64> m_accessibleChildrenKey;

    // Caches: the record's hash keys the layout; the grid and the total row are keyed by a hash
    // of what they read, so a move or a restyle keeps them.
    quint64 m_cachedRecordHash = 0;
    quint64 m_cellsHash = 0;
    quint64 m_totalsHash = 0;
    mutable std::optional<Layout> m_cachedLayout;
    mutable double m_cachedLayoutWidth = -1;
    mutable quint64 m_cachedLayoutRecordHash = 0;
    mutable bool m_cachedLayoutHasReminder = false;
    mutable std::optional<QList<QStringList>> m_cachedDisplayGrid;
    mutable quint64 m_cachedDisplayGridHash = 0;
    mutable std::optional<QStringList> m_cachedTotalRow;
    mutable quint64 m_cachedTotalRowHash = 0;
    mutable QHash<qsizetype, PreparedCell> m_preparedCells;
    mutable QHash<qsizetype, TableText::Prepared> m_preparedHeaders;
    mutable quint64 m_preparedKey = 0;
    mutable QList<QStaticText> m_rowNumbers;
    mutable QString m_rowNumbersFont;
    // The part of the view being painted, in view coordinates.
    QRectF m_paintRect;
};
