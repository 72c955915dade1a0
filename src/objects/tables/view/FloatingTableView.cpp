/*
 * Keeps the table's record, frame, selection and undo steps in step with one another, from
 * construction to teardown. A new record arrives through setRecord, which only reacts to it, or
 * through commitRecord, which also follows the frame, registers undo and reports the change; both
 * end up in recordDidChange, which renews what was derived from the old record. The setters swap
 * the value in first and then pass the previous one to a reaction that stops when nothing differs.
 * The note is reached through m_hosting alone, so without one the view still works but has no
 * undo, owner or host.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "editor/bridge/NoteUndoListRestore.h"
#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/tables/TableEdit.h"
#include "objects/color/ObjectColorController.h"
#include "objects/color/RecordColorBinding.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/hosting/host/FloatingSlotReach.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "objects/tables/TableHosting.h"
#include "objects/tables/cells/Beeper.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"
#include "objects/tables/toolbar/FloatingTableToolbar.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethod>
#include <QtWidgets/QLineEdit>
#include <cmath>

FloatingTableView::FloatingTableView(const FloatingTable &record, TableHosting *hosting)
    : FloatingObjectView(record.id), m_record(record), m_hosting(hosting),
      m_footnoteID(record.footnoteID), m_beeper(&Beeper::system()),
      m_undoAnchor(std::make_unique<QObject>())
{
    // The layout cache is keyed by the record's hash, so this comes before the first layout, which
    // fitHeightToLayout asks for below.
    rememberRecordHashes();
    // A focused cell takes composed text (input methods, dead keys) as its first typing.
    setAttribute(Qt::WA_InputMethodEnabled);
    setOutset(chromeOutset);
    // The height is provisional: a layout needs the width first, and fitHeightToLayout then puts
    // the real height in its place.
    setFrame({record.x, record.y, record.width, initialHeight});
    fitHeightToLayout();
    positionToolbar();
    updateAccessibility();
}

FloatingTableView::~FloatingTableView()
{
    // Destroyed with its note: the note's edits were stored when it closed, and the owner may
    // already be half gone, so nothing more is handed on.
    onChange = nullptr;
    // With neither onChange nor a hosting, an editor that teardown commits changes only this
    // view's own record: no undo step is registered and nobody is told.
    m_hosting = nullptr;
    teardown();
}

FloatingTableCellEditor *FloatingTableView::activeEditor() const
{
    return m_activeEditor;
}

FloatingTableToolbar *FloatingTableView::toolbar() const
{
    return m_toolbar;
}

TableHosting *FloatingTableView::hosting() const
{
    return m_hosting;
}

FloatingObjectHost *FloatingTableView::objectHost() const
{
    return m_hosting ? &m_hosting->host() : nullptr;
}

Point FloatingTableView::clampedOrigin(Point proposed, Size size) const
{
    return m_hosting ? m_hosting->clampedOrigin(proposed, size) : proposed;
}

bool FloatingTableView::placeAtRecord()
{
    if (!m_hosting)
        return false;
    m_hosting->placeView(*this, m_record);
    return true;
}

MirvoTextView *FloatingTableView::ownerTextView() const
{
    return m_hosting ? &floatingTextView(m_hosting->host()) : nullptr;
}

void FloatingTableView::setRecord(const FloatingTable &record)
{
    // Unlike a commit, this neither stamps the record, moves the frame, registers undo nor calls
    // onChange, since the record came from the owner.
    const FloatingTable previous = std::exchange(m_record, record);
    recordDidChange(previous);
}

void FloatingTableView::commitRecord(FloatingTable record, const std::optional<QString> &actionName)
{
    const FloatingTable previous = m_record;
    record.modifiedAt = Date::now();
    m_record = std::move(record);
    recordDidChange(previous);
    // Place and width come first, because layoutAfterChange fits the height to a layout made for
    // that width.
    followRecordFrame();
    layoutAfterChange();
    if (MirvoTextView *owner = ownerTextView()) {
        NoteUndo *history = noteUndo(*owner);
        const QPointer<FloatingTableView> self(this);
        // Undo and redo swap the record now shown with the one remembered, through this path.
        NoteUndoRegistration::registerChange(
            *history, std::make_unique<NoteUndoListRestore<FloatingTable>>(
                          m_undoAnchor.get(), previous, [self] { return self->record(); },
                          [self, actionName](const FloatingTable &restored) {
                              // Typing in an open editor was stored as the step being undone: it
                              // goes too.
                              if (FloatingTableCellEditor *editor = self->m_activeEditor)
                                  editor->cancel();
                              // Replaying is itself a commit and registers its own reverse: after
                              // a change from A to B, undo commits A and remembers B, and redo
                              // commits B and remembers A. The restored record gets a new
                              // modification time.
                              self->commitRecord(restored, actionName);
                          }));
        // The action name is passed around untranslated and translated only here, in the context
        // of TableEdit, so callers must hand in the source text.
        if (actionName && !NoteUndoRegistration::isReplaying(*history))
            NoteUndoRegistration::setActionName(
                *history, QCoreApplication::translate(TableEdit::translationContext,
                                                      qPrintable(*actionName)));
    }
    // Comes last, when frame, layout and undo history already match the new record.
    if (onChange)
        onChange(m_record);
}

void FloatingTableView::commitIfChanged(const FloatingTable &edited, const QString &actionName)
{
    // Compared before commitRecord stamps the time, so an edit that changed nothing leaves no undo
    // step and no new modification time.
    if (!(edited == m_record))
        commitRecord(edited, actionName);
}

void FloatingTableView::layoutAfterChange()
{
    invalidateLayoutCache();
    fitHeightToLayout();
    // The toolbar is placed from the frame, so the height has to be fitted before this.
    positionToolbar();
    update();
}

void FloatingTableView::recordDidChange(const FloatingTable &previous)
{
    if (previous == m_record)
        return;
    rememberRecordHashes();
    invalidateLayoutCache();
    // The footnote id is kept a second time outside the record; bringing it in line here also
    // refits the height, since the badge bar may come or go.
    if (m_footnoteID != m_record.footnoteID)
        setFootnoteID(m_record.footnoteID);
    update();
    repositionActiveEditor();
    if (m_toolbar) {
        m_toolbar->apply(tablePalette());
        m_toolbar->updateButtonStates(m_record.rows.size(), m_record.columns.size());
    }
    unsetCursor();
    updateAccessibility();
}

void FloatingTableView::setFootnoteID(const std::optional<QUuid> &footnoteID)
{
    const std::optional<QUuid> previous = std::exchange(m_footnoteID, footnoteID);
    footnoteIDDidChange(previous);
}

void FloatingTableView::footnoteIDDidChange(const std::optional<QUuid> &previous)
{
    if (previous == m_footnoteID)
        return;
    layoutAfterChange();
}

bool FloatingTableView::fitHeightToLayout()
{
    // A layout of 40 gives 56, the minimum. A frame of 56.3 is then near enough and stays, while
    // one of 120 shrinks to 56 and true is returned.
    const double height = std::max(currentLayout().totalSize.height(), minimumHeight);
    const Rect current = frame();
    if (std::abs(current.height() - height) <= frameTolerance)
        return false;
    setFrame({current.minX(), current.minY(), current.width(), height});
    // The layout was made before the frame changed; the next reader computes one for the new
    // height.
    m_cachedLayout.reset();
    return true;
}

bool FloatingTableView::holdsRecordAndFrame() const
{
    return isDragging() || isResizing() || m_gesture.isRunning() || m_activeEditor ||
           m_isEditingCaption;
}

void FloatingTableView::setSelection(const TableSelection &selection)
{
    const TableSelection previous = std::exchange(m_selection, selection);
    selectionDidChange(previous);
}

void FloatingTableView::setSelectedFocus(const std::optional<TableFocus> &focus)
{
    setSelection(focus ? TableSelection::cell(*focus) : TableSelection());
}

// Reacts to a change of the selected cells; the overload without a parameter reacts to the table
// as a whole being selected or not.
void FloatingTableView::selectionDidChange(const TableSelection &previous)
{
    if (previous == m_selection)
        return;
    update();
    updateAccessibility();
    announceSelection(previous.activeFocus());
    // Makes the input method ask again whether it may compose text here, as that can depend on the
    // selection. It serves the focused widget, so without focus there is nothing to renew.
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void FloatingTableView::selectionDidChange()
{
    update();
    unsetCursor();
    // isToolbarWanted reads the selected state, so this is where selecting a table brings its
    // toolbar and deselecting it starts the fade-out.
    updateToolbarVisibility();
    updateAccessibility();
}

void FloatingTableView::selectExclusively()
{
    if (!m_hosting)
        return;
    // Selecting one object ends every other selection of the note and of the other notes.
    m_hosting->select(objectID());
    for (FloatingObjectView *other : liveFloatingViews(m_hosting->slotBase())) {
        if (other == this)
            continue;
        // The cast holds only while the hosting's slot contains nothing but table views.
        auto *table = static_cast<FloatingTableView *>(other);
        table->setSelected(false);
        table->setSelectedFocus(std::nullopt);
    }
}

void FloatingTableView::selectCellExclusively(const TableFocus &focus)
{
    // Set here as well, because selectExclusively returns early without a hosting and the table
    // would otherwise stay unselected.
    setSelected(true);
    selectExclusively();
    setSelectedFocus(focus);
}

TablePalette FloatingTableView::tablePalette() const
{
    const MirvoTextView *owner = ownerTextView();
    const QColor ink = owner ? noteTextColor(*owner) : QColor();
    // Without a note, or when the note gives no valid text colour, the application's own text
    // colour stands in.
    const QColor text =
        ink.isValid() ? ink : QGuiApplication::palette().color(QPalette::WindowText);
    std::optional<Rgb> paper;
    if (const std::optional<QColor> ownPaper = owner ? notePaperColor(*owner) : std::nullopt)
        paper = Rgb::fromQColor(*ownPaper);
    return TablePalette::make(Rgb::fromQColor(text), paper,
                              m_hosting ? floatingNoteColor(m_hosting->host()) : std::nullopt);
}

FloatingObjectColorController *FloatingTableView::colorController()
{
    return &colorControllerFor(QStringLiteral("Change Table Color"), [this] {
        const QPointer<FloatingTableView> self(this);
        // Colour changes are written through commitRecord, so they become undo steps and reach the
        // note like any other edit.
        auto binding =
            recordColorBinding(*this, &FloatingTableView::record, &FloatingTableView::commitRecord);
        // The history is looked up at each call and not kept, so a view that has gone or has left
        // its note yields none.
        binding.undoManager = [self]() -> NoteUndo * {
            MirvoTextView *owner = self ? self->ownerTextView() : nullptr;
            return owner ? noteUndo(*owner) : nullptr;
        };
        binding.accent = [self] {
            return self->tablePalette().bodyText;
        };
        return binding;
    });
}

QFont FloatingTableView::objectFont(double points, QFont::Weight weight) const
{
    return floatingObjectFont(*this, points, weight);
}

void FloatingTableView::teardown()
{
    // The flag is set before the work starts, so a call that comes back in during the commits
    // below returns at once, and updateToolbarVisibility makes no new toolbar.
    if (std::exchange(m_tornDown, true))
        return;
    closeColorSession();
    // The open edits are stored while m_undoAnchor still exists, since commitRecord registers
    // their undo steps against it.
    commitActiveEditor();
    endCaptionEditing(true);
    // The view's undo steps have nothing to address any more: the history drops them.
    m_undoAnchor.reset();
    // Auto-scrolling is shared between objects, so it is stopped only if a gesture of this view
    // may be using it. That has to be read before m_gesture is cleared.
    if (m_gesture.dragSessionActive || isDragging() || m_gesture.rangeSelectInProgress)
        FloatingDragAutoScroll::shared().stop();
    popGestureCursors();
    m_gesture = {};
    if (m_toolbar)
        m_toolbar->deleteLater();
    m_toolbar = nullptr;
    // The cell elements are registered with QAccessible and are deleted there by id; the lists are
    // emptied with them so that no pointer to a deleted element remains.
    for (const QAccessible::Id id : std::as_const(m_accessibleCells))
        QAccessible::deleteAccessibleInterface(id);
    m_accessibleCells.clear();
    m_accessibleChildren.clear();
    m_accessibleChildrenKey.reset();
}

void FloatingTableView::aboutToBeRemoved()
{
    // Here the hosting and onChange are still set, so open edits do reach the note. The
    // destructor's later call then finds the work done.
    teardown();
    FloatingObjectView::aboutToBeRemoved();
}
