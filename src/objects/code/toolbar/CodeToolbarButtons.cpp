/*
 * Factories for the toolbar's buttons, each returning a button owned by the given parent. A button
 * takes its first look from the state or coordinator, and where that look can change later, a
 * signal connection keeps it current. Presses and menus go the other way: they act on the state or
 * coordinator, and the button's look changes only when the matching signal comes back. Menu
 * callbacks hold guarded pointers, since a button may outlive the object it talks to.
 */
#include "objects/code/toolbar/CodeToolbarButtons.h"

#include "model/codeblocks/CodeThemePalette.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/toolbar/CodeEditorMenus.h"
#include "objects/code/toolbar/CodeSettingsMenus.h"
#include "objects/code/toolbar/CodeToolbarState.h"
#include "objects/code/toolbar/TextFormatMenus.h"
#include "objects/code/toolbar/CodeToolbarMenuButton.h"

#include "objects/code/toolbar/CodeSettingToggle.h"

#include <QtCore/QPointer>
#include <QtCore/QCoreApplication>

namespace {

// The context string has to match the one in the QT_TRANSLATE_NOOP marks below, or those labels
// would not find their translations.
QString toolbarButtonText(const char *text)
{
    return QCoreApplication::translate("CodeToolbarButtons", text);
}

// Binds a menu-filling function to its target, for either the state or the coordinator. The
// guarded pointer turns null when the target is destroyed, and the menu is then left unfilled.
// Target must derive from QObject for QPointer to work.
template<typename Target>
CodeToolbarMenuButton::Filler filler(Target &target, void (*fill)(QMenu &, Target &))
{
    return [target = QPointer<Target>(&target), fill](QMenu &menu) {
        if (target)
            fill(menu, *target);
    };
}

// What one toggle needs: its look, the action for a press, the getter for its first state and the
// signal for later changes. The label is stored untranslated and is translated when the button is
// made. A null press marks a list toggle.
struct ToggleSpec
{
    CodeToolbarSymbol symbol;
    const char *label;
    void (CodeTextBridgeCoordinator::*press)();
    bool (CodeTextBridgeCoordinator::*active)() const;
    void (CodeTextBridgeCoordinator::*changed)(bool);
};

// Lists have no press of their own: both run toggleList.
ToggleSpec specFor(CodeToolbarButtons::Toggle toggle)
{
    using C = CodeTextBridgeCoordinator;
    using T = CodeToolbarButtons::Toggle;
    switch (toggle) {
    case T::Bold:
        return {CodeToolbarSymbol::Bold, QT_TRANSLATE_NOOP("CodeToolbarButtons", "Bold (Ctrl+B)"),
                &C::toggleBold, &C::activeBold, &C::activeBoldChanged};
    case T::Italic:
        return {CodeToolbarSymbol::Italic, QT_TRANSLATE_NOOP("CodeToolbarButtons", "Italic (Ctrl+I)"),
                &C::toggleItalic, &C::activeItalic, &C::activeItalicChanged};
    case T::Underline:
        return {CodeToolbarSymbol::Underline,
                QT_TRANSLATE_NOOP("CodeToolbarButtons", "Underline (Ctrl+U)"),
                &C::toggleUnderline, &C::activeUnderline, &C::activeUnderlineChanged};
    case T::Strikethrough:
        return {CodeToolbarSymbol::Strikethrough,
                QT_TRANSLATE_NOOP("CodeToolbarButtons", "Strikethrough (Ctrl+Shift+X)"),
                &C::toggleStrikethrough, &C::activeStrikethrough, &C::activeStrikethroughChanged};
    case T::BulletList:
        return {CodeToolbarSymbol::BulletList,
                QT_TRANSLATE_NOOP("CodeToolbarButtons", "Bulleted List"), nullptr,
                &C::activeBullet, &C::activeBulletChanged};
    case T::NumberedList:
        return {CodeToolbarSymbol::NumberedList,
                QT_TRANSLATE_NOOP("CodeToolbarButtons", "Numbered List"), nullptr,
                &C::activeNumbered, &C::activeNumberedChanged};
    }
    // Each Toggle value returns from the switch, so a new enumerator needs its own case; reaching
    // this point is undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

namespace CodeToolbarButtons {

// The label is chosen once, from the kind of block at creation. The theme name is looked up
// whenever the accessible value is asked for, so it needs no signal, and it is empty once the
// state is gone.
CodeToolbarMenuButton *themeMenuButton(CodeToolbarState &state, QWidget *parent)
{
    auto *button = new CodeToolbarMenuButton(CodeToolbarPills::menuLabel(CodeToolbarSymbol::Palette, true),
                                         QString(), filler(state, &CodeEditorMenus::fillThemeMenu),
                                         parent);
    button->setLabel(state.isTextBlock() ? toolbarButtonText("Text Theme") : toolbarButtonText("Code Theme"));
    button->accessibleValue = [target = QPointer(&state)] {
        return target ? CodeThemes::displayName(target->selectedCodeTheme()) : QString();
    };
    return button;
}

CodeToolbarMenuButton *moreActionsButton(CodeToolbarState &state,
                                     CodeTextBridgeCoordinator &coordinator, QWidget *parent)
{
    // This menu needs two objects, so it cannot use filler, which binds one. Both must still be
    // alive for the menu to be filled.
    auto *button = new CodeToolbarMenuButton(
        CodeToolbarPills::menuLabel(CodeToolbarSymbol::Ellipsis, true), QString(),
        [target = QPointer(&state), editor = QPointer(&coordinator)](QMenu &menu) {
            if (target && editor)
                CodeSettingsMenus::fillMoreActionsMenu(menu, *target, *editor);
        },
        parent);
    button->setLabel(toolbarButtonText("More actions"));
    return button;
}

CodeToolbarMenuButton *tabSizeMenuButton(CodeToolbarState &state, QWidget *parent)
{
    auto *button = new CodeToolbarMenuButton(CodeToolbarPills::dropdown(),
                                         CodeSettingsMenus::tabSizeTitle(state.codeTabSize()),
                                         filler(state, &CodeSettingsMenus::fillTabSizeMenu),
                                         parent);
    button->setAccessibleName(toolbarButtonText("Tab size"));
    button->setAccessibleDescription(toolbarButtonText("Choose how many spaces a tab represents"));
    button->setToolTip(toolbarButtonText("Spaces per tab"));
    // The number is read from the state at the time of asking, so a tab size of 4 reads as "4
    // spaces".
    button->accessibleValue = [target = QPointer(&state)] {
        return target ? toolbarButtonText("%1 spaces").arg(target->codeTabSize()) : QString();
    };
    // The button is the connection's context object, so Qt drops the connection when the button is
    // destroyed and the captured raw pointer is not used after that.
    QObject::connect(&state, &CodeToolbarState::codeTabSizeChanged, button, [button](int size) {
        button->setText(CodeSettingsMenus::tabSizeTitle(size));
        button->updateGeometry();
    });
    return button;
}

CodeToolbarMenuButton *languageMenuButton(CodeToolbarState &state, QWidget *parent)
{
    auto *button = new CodeToolbarMenuButton(CodeToolbarPills::dropdown(82), state.languageDisplayName(),
                                         filler(state, &CodeEditorMenus::fillLanguageMenu),
                                         parent);
    button->setAccessibleName(toolbarButtonText("Syntax language"));
    button->setAccessibleDescription(toolbarButtonText("Choose the syntax highlighting language"));
    button->setToolTip(toolbarButtonText("Syntax language"));
    // Returns the visible text itself, so the spoken value and the shown language cannot differ.
    button->accessibleValue = [button] { return button->text(); };
    // Takes no arguments, so it can serve both signals below whatever they carry. The name is read
    // afresh from the state each time.
    const auto refresh = [button, target = QPointer(&state)] {
        if (target)
            button->setText(target->languageDisplayName());
    };
    QObject::connect(&state, &CodeToolbarState::chosenLanguageChanged, button, refresh);
    QObject::connect(&state, &CodeToolbarState::draftChanged, button, refresh);
    return button;
}

CodeToolbarButton *settingToggle(Setting setting, CodeToolbarState &state, QWidget *parent)
{
    // Anything other than WrapLines is treated as LineNumbers throughout this function, so a third
    // Setting would need more than this one flag.
    const bool wraps = setting == Setting::WrapLines;
    auto *button = new CodeSettingToggle(
        CodeToolbarPills::toggle(wraps ? CodeToolbarSymbol::ArrowLeftRight
                                       : CodeToolbarSymbol::NumberedList),
        wraps ? toolbarButtonText("Wrap Lines") : toolbarButtonText("Line Numbers"), parent);
    button->setLabel(wraps ? toolbarButtonText("Wrap Lines")
                           : toolbarButtonText("Show Line Numbers"));
    // The signal reports later changes only, so the current value has to be applied by hand first.
    button->setActive(wraps ? state.wrapLines() : state.showLineNumbers());
    // Both signals must have the same signature, because the conditional expression needs one
    // member pointer type.
    QObject::connect(&state,
                     wraps ? &CodeToolbarState::wrapLinesChanged
                           : &CodeToolbarState::showLineNumbersChanged,
                     button, &CodeToolbarButton::setActive);
    // A press flips the setting in the state and leaves the button alone; the connection above
    // then updates the look. The raw pointer is fine here because the state is also the context
    // object, so the handler goes away with it.
    QObject::connect(button, &QAbstractButton::clicked, &state, [target = &state, wraps] {
        if (wraps)
            target->setWrapLines(!target->wrapLines());
        else
            target->setShowLineNumbers(!target->showLineNumbers());
    });
    return button;
}

CodeToolbarMenuButton *textSizeMenuButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent)
{
    auto *button = new CodeToolbarMenuButton(
        CodeToolbarPills::textSize(), QString::number(TextFormatMenus::shownSize(coordinator.activeFontSize())),
        filler(coordinator, &TextFormatMenus::fillTextSizeMenu), parent);
    button->setAccessibleName(toolbarButtonText("Text size"));
    button->setAccessibleDescription(toolbarButtonText("Choose the editor text size"));
    button->setToolTip(toolbarButtonText("Text size (Ctrl++ / Ctrl+- / Ctrl+0)"));
    // Built from the shown text, which the handler below keeps current: a button showing 12 reads
    // as "12 points".
    button->accessibleValue = [button] { return toolbarButtonText("%1 points").arg(button->text()); };
    QObject::connect(&coordinator, &CodeTextBridgeCoordinator::activeFontSizeChanged, button,
                     [button](double points) {
                         button->setText(QString::number(TextFormatMenus::shownSize(points)));
                         button->updateGeometry();
                     });
    return button;
}

// Shows the alignment as a symbol with no text. When the alignment changes, setSymbol swaps the
// first symbol in the pill, so the button is not rebuilt.
CodeToolbarMenuButton *alignmentMenuButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent)
{
    auto *button = new CodeToolbarMenuButton(
        CodeToolbarPills::menuLabel(TextFormatMenus::alignmentSymbol(coordinator.activeAlignment()),
                                false),
        QString(), filler(coordinator, &TextFormatMenus::fillAlignmentMenu), parent);
    button->setAccessibleName(toolbarButtonText("Paragraph alignment"));
    button->setToolTip(toolbarButtonText("Alignment"));
    QObject::connect(&coordinator, &CodeTextBridgeCoordinator::activeAlignmentChanged, button,
                     [button](Qt::Alignment alignment) {
                         button->setSymbol(TextFormatMenus::alignmentSymbol(alignment));
                     });
    return button;
}

CodeToolbarButton *toggleButton(Toggle toggle, CodeTextBridgeCoordinator &coordinator,
                            QWidget *parent)
{
    const ToggleSpec spec = specFor(toggle);
    auto *button = new CodeToolbarButton(CodeToolbarPills::iconLabel(spec.symbol), QString(), parent);
    button->setLabel(toolbarButtonText(spec.label));
    // The parentheses around the member access are required, since a call binds more tightly than
    // the .* operator.
    button->setActive((coordinator.*spec.active)());
    QObject::connect(&coordinator, spec.changed, button, &CodeToolbarButton::setActive);
    // The press pointer is copied into the handler because spec is gone once this function
    // returns. With no press of its own, a numbered list calls toggleList(true) and a bulleted
    // list toggleList(false).
    QObject::connect(button, &QAbstractButton::clicked, &coordinator,
                     [target = &coordinator, press = spec.press, toggle] {
                         if (press)
                             (target->*press)();
                         else
                             target->toggleList(toggle == Toggle::NumberedList);
                     });
    return button;
}

} // namespace CodeToolbarButtons
