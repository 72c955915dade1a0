#pragma once

class QColor;
class QPalette;
class QWidget;
struct EditorColorTokens;

// The editor's light or dark chrome as a palette, so every toolbar control below a widget
// follows it: text in the text roles, a control's fill and border in Button and Mid, the
// active fill and border in Light and Dark.
namespace CodeToolbarPalette {

QPalette make(const EditorColorTokens &tokens);
void apply(QWidget &widget, const EditorColorTokens &tokens);

QColor primaryText(const QPalette &palette, double opacity = 1.0);
QColor fill(const QPalette &palette, bool active);
QColor border(const QPalette &palette, bool active);

} // namespace CodeToolbarPalette
