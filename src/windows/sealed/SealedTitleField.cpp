#include "windows/sealed/SealedTitleField.h"

#include "editor/title/EmbeddedTitleMetrics.h"

SealedTitleField::SealedTitleField(QWidget *parent) : MirvoTitleField(parent)
{
    setAllowsTitleEditing(false);
}

void SealedTitleField::setInputs(const Inputs &inputs, std::function<void()> onBeginTitleEditing)
{
    setAllowsTitleEditing(inputs.allowsTitleEditing);
    this->onBeginTitleEditing =
        inputs.allowsTitleEditing ? std::move(onBeginTitleEditing) : std::function<void()>();
    setTitleAlignment(inputs.alignment);
    if (font() != inputs.font)
        setFont(inputs.font);
    if (hasFieldEditor() || isInTitleEditSession())
        return;
    QColor placeholderColor = inputs.color;
    placeholderColor.setAlphaF(float(inputs.color.alphaF() * placeholderAlpha));
    if (placeholderText() != inputs.placeholder || this->placeholderColor() != placeholderColor)
        setPlaceholder(inputs.placeholder, placeholderColor);
    if (text() != inputs.text)
        setText(inputs.text);
    const bool rainbow = inputs.rainbowPalette && !inputs.rainbowPalette->isEmpty();
    const QList<QTextLayout::FormatRange> runs =
        rainbow ? EmbeddedTitleMetrics::rainbowRuns(inputs.text, *inputs.rainbowPalette)
                : QList<QTextLayout::FormatRange>();
    if (colorRuns() != runs)
        setColorRuns(runs);
    if (palette().color(QPalette::Text) != inputs.color) {
        QPalette colors = palette();
        colors.setColor(QPalette::Text, inputs.color);
        setPalette(colors);
    }
}
