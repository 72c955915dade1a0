/*
 * Runs one editable row of a checklist panel: it styles the text, passes typing to the host as a
 * draft and turns keys into changes of the list. The row keeps its item's id and looks the item up
 * in the host's record each time, so each use must allow for a missing host or item. Return, Tab
 * and the arrow keys commit the text before editing moves to another row, which continueIn then
 * opens.
 */
#include "objects/checklists/ChecklistRowTextView.h"

#include "model/checklists/ChecklistPanelPalette.h"
#include "model/objects/FloatingChecklist.h"
#include "objects/checklists/ChecklistPanelTextHost.h"

#include <QtGui/QKeyEvent>

ChecklistRowTextView::ChecklistRowTextView(ChecklistPanelTextHost &host, const QUuid &itemID,
                                           QWidget *parent)
    : ChecklistPanelTextView(host, maximumCharacters, parent), m_itemID(itemID)
{
    installAccessibility();
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    // Gives the row an accessible name and value before the first applyStyle brings its text.
    updateAccessibility(std::nullopt, std::nullopt);
}

QTextCharFormat ChecklistRowTextView::rowFormat(bool isChecked,
                                                const ChecklistPanelPalette &palette,
                                                const QFont &font)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground((isChecked ? palette.completedText : palette.bodyText).toQColor());
    if (isChecked)
        format.setProperty(thickStrikethroughColorProperty, palette.strikethrough.toQColor());
    return format;
}

void ChecklistRowTextView::applyStyle(const QString &text, bool isChecked, const QFont &font,
                                      const ChecklistPanelPalette &palette,
                                      const std::optional<QList<QColor>> &rainbowPalette,
                                      double opacity)
{
    setRainbowPalette(rainbowPalette);
    // Runs before the early return below, because progress, indent and subtasks affect the
    // description but are not part of the key.
    updateAccessibility(text, isChecked);
    const AppliedKey key{text,
                         isChecked,
                         font.pixelSize(),
                         font.family(),
                         (isChecked ? palette.completedText : palette.bodyText).toQColor(),
                         palette.strikethrough.toQColor(),
                         opacity,
                         paletteSignature(rainbowPalette)};
    // The key holds the inputs that decide how the row looks, so an unchanged row skips the
    // restyling. A row being edited never skips it, since its live text may differ from the key.
    if (!isCurrentlyEditing() && m_lastAppliedKey == key)
        return;

    const QTextCharFormat format = rowFormat(isChecked, palette, font);
    const bool rainbow = rainbowPalette && !rainbowPalette->isEmpty();
    // One caret colour has to stand for the whole rainbow, so the middle entry is taken: index 3
    // of 7 colours, and also of 6.
    setCaretColor(rainbow ? rainbowPalette->at(rainbowPalette->size() / 2)
                          : format.foreground().color());
    setTypingFormat(format);
    setOpacity(opacity);
    // During editing only the formatting is renewed. The text passed in is not applied, as it
    // would overwrite what the user is typing, and the key stays as it was.
    if (isCurrentlyEditing()) {
        reapplyFormat(format);
        applyRainbowPalette();
        return;
    }
    // Matching text keeps its document and is only reformatted. Empty text has no characters to
    // reformat, so it goes through replaceText.
    if (currentText() == text && !text.isEmpty())
        reapplyFormat(format);
    else
        replaceText(text, format);
    applyRainbowPalette();
    m_lastAppliedKey = key;
}

// The result points into the host's record, so use it at once and do not hold it across a call
// that may change the list. It is null without a host or when the id is no longer listed.
const InlineChecklistItem *ChecklistRowTextView::item() const
{
    const ChecklistPanelTextHost *panel = host();
    if (!panel)
        return nullptr;
    for (const InlineChecklistItem &candidate : panel->record().items) {
        if (candidate.id == m_itemID)
            return &candidate;
    }
    return nullptr;
}

void ChecklistRowTextView::commitText()
{
    if (ChecklistPanelTextHost *panel = host()) {
        // The draft is discarded only after the text has been handed over.
        panel->commitItemText(m_itemID, currentText());
        panel->discardItemDraft(m_itemID);
    }
}

void ChecklistRowTextView::didChangeEditing()
{
    if (!isCurrentlyEditing()) {
        // The next restyle rebuilds the text from the record.
        m_lastAppliedKey.reset();
        // Editing has ended, so the name is built from the text now in the row; the checked state
        // is kept.
        updateAccessibility(currentText(), std::nullopt);
        return;
    }
    updateAccessibility(std::nullopt, std::nullopt);
}

void ChecklistRowTextView::didChangeText()
{
    if (ChecklistPanelTextHost *panel = host())
        panel->updateItemDraft(m_itemID, currentText());
}

bool ChecklistRowTextView::handleCommandKey(QKeyEvent *event)
{
    // Arrow keys can carry the keypad flag, so it is masked out before testing for a plain key
    // press.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A row holds no typed line breaks.
        return handleReturn();
    case Qt::Key_Tab:
        return modifiers == Qt::NoModifier && handleTab();
    case Qt::Key_Backtab:
        return handleBacktab();
    case Qt::Key_Up:
    case Qt::Key_Down:
        return modifiers == Qt::NoModifier && moveToAdjacentRow(event->key() == Qt::Key_Up);
    case Qt::Key_Backspace:
        // Backspace is taken over only in an empty row. There it counts as handled even if the row
        // ends up staying.
        if (modifiers != Qt::NoModifier || !currentText().isEmpty())
            return false;
        handleBackspaceOnEmptyRow();
        return true;
    default:
        return ChecklistPanelTextView::handleCommandKey(event);
    }
}

void ChecklistRowTextView::continueIn(const QUuid &itemID, std::optional<qsizetype> position)
{
    ChecklistPanelTextHost *panel = host();
    if (!panel)
        return;
    // Editing starts before the caret is placed, and the row's view is looked up afterwards.
    // Without a position the caret stays where beginEditingItem put it.
    panel->beginEditingItem(itemID);
    if (!position)
        return;
    if (ChecklistRowTextView *row = panel->itemTextView(itemID))
        row->setCaretPosition(*position);
}

bool ChecklistRowTextView::handleReturn()
{
    ChecklistPanelTextHost *panel = host();
    if (!panel) {
        commitAndStopEditing();
        return true;
    }
    commitText();
    // Return after "Milk" with an empty row already below moves into that row, so repeated presses
    // do not pile up blanks. A row that is itself empty skips this and leaves the outcome to
    // insertItemAfter.
    if (!currentText().isEmpty()) {
        // The row where a new one would go is already empty: continue there instead.
        if (const std::optional<QUuid> empty = panel->emptySiblingAfter(m_itemID)) {
            stopEditing();
            continueIn(*empty, 0);
            return true;
        }
    }
    const std::optional<QUuid> added = panel->insertItemAfter(m_itemID);
    stopEditing();
    // If the host added nothing, editing simply ends.
    if (added)
        continueIn(*added, std::nullopt);
    return true;
}

bool ChecklistRowTextView::handleTab()
{
    ChecklistPanelTextHost *panel = host();
    if (!panel)
        return true;
    commitText();
    // If no subtask can be added, the row stays in editing with its text committed. Tab counts as
    // handled either way.
    if (const std::optional<QUuid> subtask = panel->addSubtask(m_itemID)) {
        stopEditing();
        continueIn(*subtask, 0);
    }
    return true;
}

bool ChecklistRowTextView::handleBacktab()
{
    ChecklistPanelTextHost *panel = host();
    if (!panel)
        return true;
    commitText();
    // The caret is read before the outdent because editing is then started again on the same item,
    // and the user should continue at the same place.
    const qsizetype caret = textCursor().position();
    if (panel->outdentItem(m_itemID))
        continueIn(m_itemID, caret);
    return true;
}

bool ChecklistRowTextView::moveToAdjacentRow(bool upward)
{
    ChecklistPanelTextHost *panel = host();
    // False leaves the arrow key to the text itself, for instance to move between wrapped lines.
    // This test and the search for a target come before commitText, so such a key press commits
    // nothing.
    if (!panel || !isCaretOnEdgeLine(upward))
        return false;
    using Direction = ChecklistPanelTextHost::Direction;
    const std::optional<QUuid> target =
        panel->adjacentItemID(m_itemID, upward ? Direction::backward : Direction::forward);
    if (!target)
        return false;
    commitText();
    stopEditing();
    if (upward)
        continueIn(*target, std::nullopt);
    else
        continueIn(*target, 0);
    return true;
}

void ChecklistRowTextView::handleBackspaceOnEmptyRow()
{
    ChecklistPanelTextHost *panel = host();
    if (!panel || !item())
        return;
    const QList<InlineChecklistItem> &items = panel->record().items;
    // The last remaining row is not deleted.
    if (items.size() < 2)
        return;
    using Direction = ChecklistPanelTextHost::Direction;
    // The target is chosen while the row is still in the list, as its neighbours cannot be found
    // from its id after deletion. The previous row is preferred, then the next, then any other
    // item in the record. With rows A, B and C, deleting B continues in A, and deleting A
    // continues at the start of B.
    std::optional<QUuid> target = panel->adjacentItemID(m_itemID, Direction::backward);
    const bool targetIsPrevious = target.has_value();
    if (!target)
        target = panel->adjacentItemID(m_itemID, Direction::forward);
    if (!target) {
        const auto other = std::find_if(items.cbegin(), items.cend(),
                                        [this](const auto &row) { return row.id != m_itemID; });
        // The id is copied out, so nothing below relies on the list once deleteItem has run.
        if (other != items.cend())
            target = other->id;
    }
    if (!target)
        return;
    // The user may decline when the item carries a footnote or a reminder; the row then
    // stays as it is, still editing.
    if (!panel->deleteItem(m_itemID))
        return;
    if (targetIsPrevious)
        continueIn(*target, std::nullopt);
    else
        continueIn(*target, 0);
}
