#pragma once

class CodeTextBridgeCoordinator;
class CodeToolbarState;
class QWidget;
class CodeToolbarButton;
class CodeToolbarMenuButton;

// The toolbar's menu buttons and toggles, each kept up to date with what it shows.
namespace CodeToolbarButtons {

// The block's theme; its value is the theme's name.
CodeToolbarMenuButton *themeMenuButton(CodeToolbarState &state, QWidget *parent);
// Code blocks only: "Reset to Plain Code" and the white-space clean-ups.
CodeToolbarMenuButton *moreActionsButton(CodeToolbarState &state,
                                     CodeTextBridgeCoordinator &coordinator, QWidget *parent);
CodeToolbarMenuButton *tabSizeMenuButton(CodeToolbarState &state, QWidget *parent);
CodeToolbarMenuButton *languageMenuButton(CodeToolbarState &state, QWidget *parent);

// Code blocks only: Wrap Lines and Line Numbers, each flipping its setting when pressed.
enum class Setting { WrapLines, LineNumbers };
CodeToolbarButton *settingToggle(Setting setting, CodeToolbarState &state, QWidget *parent);

CodeToolbarMenuButton *textSizeMenuButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent);
CodeToolbarMenuButton *alignmentMenuButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent);

enum class Toggle { Bold, Italic, Underline, Strikethrough, BulletList, NumberedList };
CodeToolbarButton *toggleButton(Toggle toggle, CodeTextBridgeCoordinator &coordinator,
                            QWidget *parent);

} // namespace CodeToolbarButtons
