/*
 * Carries the editor's colour tokens in a QPalette and reads them back by meaning. make writes the
 * tokens into roles, apply sets the result on a widget, and the readers below pick the role for a
 * given state. Writer and readers share one mapping, so a role changed in make must change in
 * fill, border or primaryText too.
 */
#include "objects/code/toolbar/CodeToolbarPalette.h"

#include "model/appearance/EditorColorTokens.h"

#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

namespace CodeToolbarPalette {

QPalette make(const EditorColorTokens &tokens)
{
    QPalette palette;
    const QColor text = tokens.primaryText.toQColor();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::PlaceholderText, tokens.secondaryText.toQColor());
    palette.setColor(QPalette::Window, tokens.headerBackground.toQColor());
    palette.setColor(QPalette::Base, tokens.editorSurface.toQColor());
    palette.setColor(QPalette::Button, tokens.toolbarButtonBackground.toQColor());
    palette.setColor(QPalette::Mid, tokens.toolbarButtonBorder.toQColor());
    palette.setColor(QPalette::Light, tokens.toolbarButtonActiveBackground.toQColor());
    palette.setColor(QPalette::Dark, tokens.toolbarButtonActiveBorder.toQColor());
    palette.setColor(QPalette::Highlight, tokens.accent.toQColor());
    palette.setColor(QPalette::Shadow, tokens.divider.toQColor());
    // These must follow the calls above: setColor without a group writes every group, and would
    // overwrite the disabled colours. Only these two roles differ when disabled; Text keeps the
    // primary colour.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, tokens.disabledText.toQColor());
    palette.setColor(QPalette::Disabled, QPalette::WindowText, tokens.disabledText.toQColor());
    return palette;
}

void apply(QWidget &widget, const EditorColorTokens &tokens)
{
    widget.setPalette(make(tokens));
}

QColor primaryText(const QPalette &palette, double opacity)
{
    QColor color = palette.color(QPalette::ButtonText);
    // Scales the alpha the colour already has rather than replacing it: 0.8 at opacity 0.55 gives
    // 0.44.
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

QColor fill(const QPalette &palette, bool active)
{
    return palette.color(active ? QPalette::Light : QPalette::Button);
}

QColor border(const QPalette &palette, bool active)
{
    return palette.color(active ? QPalette::Dark : QPalette::Mid);
}

} // namespace CodeToolbarPalette
