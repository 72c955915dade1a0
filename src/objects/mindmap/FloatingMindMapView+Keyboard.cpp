/*
 * Turns key presses into work on the selected idea: moving the selection, adding, editing, folding
 * and deleting. keyboardEvent sees events first, claims keys from shortcuts and forwards Tab;
 * keyPressEvent then hands the key to keyOnIdea, or selects the root when no idea is selected.
 * takesKey and keyOnIdea both read keys through ideaKeyCodeOf, so a new command key belongs in
 * both, or a shortcut may take it first.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include "model/values/text/TextCharacters.h"
#include "objects/mindmap/MindMapNodeEditor.h"
#include "platform/input/KeyCodeMap.h"
#include "platform/input/StoredKeys.h"

#include <QtGui/QKeyEvent>

namespace {

// The stored key code of the key pressed. Shift+Tab arrives as Backtab, and X11 marks the
// arrows as keypad keys, so the keypad flag counts for Enter only.
std::optional<quint16> ideaKeyCodeOf(const QKeyEvent &event)
{
    if (event.key() == Qt::Key_Backtab)
        return StoredKeys::tab;
    Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Enter)
        modifiers |= Qt::KeypadModifier;
    const std::optional<KeyCodeMap::StoredKey> stored =
        KeyCodeMap::fromQt(QKeyCombination(modifiers, Qt::Key(event.key())));
    return stored ? std::optional(stored->keyCode) : std::nullopt;
}

std::optional<FloatingMindMap::NavigationDirection> arrowDirectionOf(quint16 code)
{
    switch (code) {
    case StoredKeys::leftArrow:
        return FloatingMindMap::NavigationDirection::left;
    case StoredKeys::rightArrow:
        return FloatingMindMap::NavigationDirection::right;
    case StoredKeys::downArrow:
        return FloatingMindMap::NavigationDirection::down;
    case StoredKeys::upArrow:
        return FloatingMindMap::NavigationDirection::up;
    default:
        return std::nullopt;
    }
}

// One printable character other than the space: what typing over an idea starts with.
bool typesOverIdea(const QString &text)
{
    // Counts graphemes, not code units, so a letter with a combining accent still counts as one
    // character.
    if (text.isEmpty() || TextCharacters::graphemeCount(text) != 1)
        return false;
    const char32_t first = text.toUcs4().value(0);
    const bool functionKey = first >= 0xF700 && first <= 0xF8FF;
    // "a" passes, while a carriage return fails as a control character.
    return QChar::category(first) != QChar::Other_Control && !functionKey && first != U' ';
}

} // namespace

bool FloatingMindMapView::keyboardEvent(QEvent &event)
{
    if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress)
        return false;
    auto &key = static_cast<QKeyEvent &>(event);
    if (!takesKey(key))
        return false;
    // Accepting the override makes Qt deliver the key as an ordinary KeyPress instead of
    // triggering a matching shortcut.
    if (event.type() == QEvent::ShortcutOverride) {
        event.accept();
        return true;
    }
    // Tab would otherwise move the focus on.
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
        return false;
    keyPressEvent(&key);
    return true;
}

// Shift is deliberately absent from the rejected modifiers, since Shift+Tab is a command here.
bool FloatingMindMapView::takesKey(const QKeyEvent &event) const
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const std::optional<quint16> code = ideaKeyCodeOf(event);
    if (!code)
        return false;
    // These keys are claimed even with nothing selected, because they can start the selection at
    // the root; Delete, Space and Escape need an idea to act on.
    const bool selectsRoot = *code == StoredKeys::returnKey || *code == StoredKeys::keypadEnter ||
                             *code == StoredKeys::tab || arrowDirectionOf(*code);
    // A selected id whose node has left the map counts as no selection.
    if (!m_selectedNodeID || !m_map.node(*m_selectedNodeID))
        return selectsRoot;
    return selectsRoot || *code == StoredKeys::space || *code == StoredKeys::deleteKey ||
           *code == StoredKeys::forwardDelete || *code == StoredKeys::escape;
}

void FloatingMindMapView::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        FloatingObjectView::keyPressEvent(event);
        return;
    }
    if (m_selectedNodeID && m_map.node(*m_selectedNodeID)) {
        if (keyOnIdea(*event, *m_selectedNodeID))
            event->accept();
        else
            FloatingObjectView::keyPressEvent(event);
        return;
    }
    // The key is spent on selecting the root: the first Tab adds nothing, the next one adds a
    // child.
    if (takesKey(*event)) {
        selectNode(m_map.rootNodeID());
        event->accept();
        return;
    }
    FloatingObjectView::keyPressEvent(event);
}

// Returns false for a key it has no use for, which the caller passes to the base class. Key codes
// are tried before text. The id refers to the storage of m_selectedNodeID, so it must not be read
// here once the selection has changed.
bool FloatingMindMapView::keyOnIdea(QKeyEvent &event, const QUuid &id)
{
    const std::optional<quint16> code = ideaKeyCodeOf(event);
    if (code) {
        if (const std::optional<FloatingMindMap::NavigationDirection> direction = arrowDirectionOf(*code)) {
            moveSelection(*direction);
            return true;
        }
        switch (*code) {
        case StoredKeys::returnKey:
        case StoredKeys::keypadEnter:
            beginNodeEditing(id);
            return true;
        case StoredKeys::tab:
            // Shift+Tab can arrive as Backtab or as Tab with the Shift flag, so both forms are
            // tested.
            if (event.modifiers() & Qt::ShiftModifier || event.key() == Qt::Key_Backtab)
                addSibling(id);
            else
                addChild(id);
            return true;
        case StoredKeys::space:
            // On an idea without children Space does nothing, but it is still consumed.
            if (m_map.hasChildren(id))
                toggleCollapse(id);
            return true;
        case StoredKeys::deleteKey:
        case StoredKeys::forwardDelete:
            confirmDeleteIdea(id);
            return true;
        case StoredKeys::escape:
            selectNode(std::nullopt);
            // The focus moves only when there is a parent within a window to receive it.
            if (window() && parentWidget())
                parentWidget()->setFocus(Qt::OtherFocusReason);
            return true;
        default:
            break;
        }
    }
    const QString typed = event.text();
    // Must come before typesOverIdea, which would accept both characters and start replacing the
    // idea's text.
    if (typed == QLatin1String("+") || typed == QLatin1String("=")) {
        addChild(id);
        return true;
    }
    if (typesOverIdea(typed)) {
        typeOver(typed);
        return true;
    }
    return false;
}

void FloatingMindMapView::typeOver(const QString &typed)
{
    if (!m_selectedNodeID)
        return;
    beginNodeEditing(*m_selectedNodeID);
    // Editing may not have started, in which case there is no editor to type into.
    if (!m_nodeEditor)
        return;
    // textCursor() returns a copy. Inserting over the full selection replaces the old text, and
    // setting the cursor back leaves the caret after the typed character.
    QTextCursor all = m_nodeEditor->textCursor();
    all.select(QTextCursor::Document);
    all.insertText(typed);
    m_nodeEditor->setTextCursor(all);
}

void FloatingMindMapView::moveSelection(FloatingMindMap::NavigationDirection direction)
{
    if (!m_selectedNodeID)
        return;
    // Neighbours are sought among the rectangles as currently laid out, including live positions;
    // with none in that direction the selection stays put.
    const std::optional<QUuid> target =
        m_map.neighborNodeID(*m_selectedNodeID, direction, canvasNodeFrames(canvasNodeRects()));
    if (!target)
        return;
    selectNode(*target);
    revealIdea(*target);
}
