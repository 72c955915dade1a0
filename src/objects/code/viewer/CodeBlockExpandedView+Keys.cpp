/*
 * Handles the block editor's keyboard shortcuts. A key first goes through the commands of the
 * whole editor, such as saving, finding, text size and zoom; what is left goes to the formatting
 * keys, which act only on a focused text view. The result tells the caller whether the key was
 * used. Text size takes two paths: a text block changes it through its coordinator, while a code
 * block keeps an offset that is applied when the editor is configured again.
 */
#include "objects/code/viewer/CodeBlockExpandedView.h"

#include "objects/code/CodeGutterTextView.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/search/CodeBlockFindBar.h"
#include "objects/code/toolbar/CodeToolbarState.h"
#include "platform/input/ShortcutKeyCharacter.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

namespace {

// The keypad flag is left out on purpose of the comparison: with it, Ctrl and the keypad's Enter
// or minus would not equal a plain Ctrl chord.
constexpr Qt::KeyboardModifiers chordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

constexpr double baseTextBlockSize = 14;

} // namespace

bool CodeBlockExpandedView::runShortcut(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers chord = key.modifiers() & chordModifiers;
    const std::optional<QChar> character = KeyCodeMap::shortcutKeyCharacter(key);
    const auto is = [&](Qt::KeyboardModifiers modifiers, char16_t c) {
        // The modifiers must match exactly, so Ctrl+Alt+0 never runs the Ctrl+0 command. A key
        // without a character gives an empty optional, which equals no character.
        return chord == modifiers && character == QChar(c);
    };
    constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    constexpr Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // Return and the keypad's Enter are told by key code, not by character.
    const bool returnKey = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (chord == ctrl && returnKey)
        saveAndClose();
    else if (is(ctrl, u'f')) {
        m_findBar->field()->setFocus(Qt::ShortcutFocusReason);
        m_findBar->field()->selectAll();
    } else if (is(ctrl, u'e'))
        m_findBar->useSelectionForFind();
    else if (is(ctrl, u'=') || is(ctrl, u'+') || is(ctrlShift, u'=') || is(ctrlShift, u'+'))
        increaseTextSize();
    else if (is(ctrl, u'-'))
        decreaseTextSize();
    else if (is(ctrl, u'0'))
        resetTextSize();
    else if (is(ctrlAlt, u'='))
        m_settings->zoomIn();
    else if (is(ctrlAlt, u'-'))
        m_settings->zoomOut();
    else if (is(ctrlAlt, u'0'))
        m_settings->setZoomLevel(1.0);
    else
        return runFormattingKey(key);
    return true;
}

bool CodeBlockExpandedView::runFormattingKey(const QKeyEvent &key)
{
    // The focused view decides, and not a member of this class, so nothing is formatted while
    // focus is in the title or search field. A null focus widget also ends here.
    auto *view = dynamic_cast<CodeGutterTextView *>(QApplication::focusWidget());
    if (!view || view->hasMarkedText() || !view->formatCoordinator)
        return false;
    CodeTextBridgeCoordinator &commands = *view->formatCoordinator;
    const Qt::KeyboardModifiers chord = key.modifiers() & chordModifiers;
    const std::optional<QChar> character = KeyCodeMap::shortcutKeyCharacter(key);
    if (!character)
        return false;
    // Without code editing behaviour these are the rich text styles. Each needs its exact chord,
    // so Ctrl+Shift+B is left unused.
    if (!view->codeEditingBehaviorEnabled) {
        if (chord == Qt::ControlModifier && *character == u'b')
            commands.toggleBold();
        else if (chord == Qt::ControlModifier && *character == u'i')
            commands.toggleItalic();
        else if (chord == Qt::ControlModifier && *character == u'u')
            commands.toggleUnderline();
        else if (chord == (Qt::ControlModifier | Qt::ShiftModifier) && *character == u'x')
            commands.toggleStrikethrough();
        else if (chord == (Qt::ControlModifier | Qt::ShiftModifier) && *character == u'h')
            commands.toggleHighlight();
        else
            return false;
        return true;
    }
    // Shift and Alt are free here; Meta, the Control of other keyboards, is not.
    if (!chord.testFlag(Qt::ControlModifier) || chord.testFlag(Qt::MetaModifier))
        return false;
    // The command's own result is passed on, so the key counts as used only if the command says
    // so.
    if (*character == u'/')
        return commands.toggleLineComment();
    if (*character == u'[' || *character == u']') {
        // The closing bracket passes true and the opening one false.
        commands.shiftIndentation(*character == u']');
        return true;
    }
    return false;
}

void CodeBlockExpandedView::increaseTextSize()
{
    if (m_textBlock)
        m_textCoordinator->setFontSize(m_textCoordinator->activeFontSize() + 1);
    else {
        // The offset is limited before it is stored, so presses beyond the limit don't pile up and
        // the first step back takes effect at once.
        m_fontSizeOffset = std::min(m_fontSizeOffset + 1, maximumFontSizeOffset);
        // The offset is only read when the bridge is built, so the editor must be configured again
        // to show it. From 14 points, an offset of 1 gives 15.
        refreshEditor();
    }
}

void CodeBlockExpandedView::decreaseTextSize()
{
    if (m_textBlock)
        m_textCoordinator->setFontSize(m_textCoordinator->activeFontSize() - 1);
    else {
        m_fontSizeOffset = std::max(m_fontSizeOffset - 1, minimumFontSizeOffset);
        refreshEditor();
    }
}

void CodeBlockExpandedView::resetTextSize()
{
    if (m_textBlock)
        m_textCoordinator->setFontSize(baseTextBlockSize);
    else {
        // Zero brings code back to the base size, with no size stored anywhere else.
        m_fontSizeOffset = 0;
        refreshEditor();
    }
}
