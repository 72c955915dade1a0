#include "windows/sealed/SealedTitleField.h"

#include "editor/title/EmbeddedTitleMetrics.h"

SealedTitleField::SealedTitleField(QWidget *parent) : MirvoTitleField(parent)
{
    setAllowsTitleEditing(false);
    setAccessibilityElement(false);
    setCursor(Qt::ArrowCursor);
}

void SealedTitleField::setInputs(const Inputs &inputs, std::function<void()> onBeginTitleEditing)
{
    // The I-beam only where the title may be edited; the strip over the field shows it.
    if (allowsTitleEditing() != inputs.allowsTitleEditing) {
        setAllowsTitleEditing(inputs.allowsTitleEditing);
        setCursor(inputs.allowsTitleEditing ? Qt::IBeamCursor : Qt::ArrowCursor);
    }
    // A title that cannot be edited is no field to assistive tools: the unlock button already
    // carries the note's name.
    setAccessibilityElement(inputs.allowsTitleEditing);
    this->onBeginTitleEditing =
        inputs.allowsTitleEditing ? std::move(onBeginTitleEditing) : std::function<void()>();
    setAccessibleValue(inputs.text.isEmpty() ? inputs.placeholder : inputs.text);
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
