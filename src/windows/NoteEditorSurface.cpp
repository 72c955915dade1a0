/*
 * Shows a note's text in a label that fills the widget inside fixed insets. setInputs() compares
 * the new inputs with the stored ones and calls rebuild() on a difference; rebuild() then sets
 * visibility, text, font and colour again from m_inputs.
 */
#include "windows/NoteEditorSurface.h"

#include "model/ColorMath.h"
#include "platform/Fonts.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// The note text's insets from the window edges.
constexpr int horizontalInset = 16;
constexpr int topInset = 46;
constexpr int bottomInset = 16;

QFont noteFont(const NoteFontChoice &choice, double size)
{
    const NoteFontStyle style = choice.preset.value_or(choice.fallback);
    // A preset wins over a family name, and the fallback style counts only when neither is set.
    if (choice.familyName && !choice.preset) {
        QFont installed(*choice.familyName);
        Fonts::setPoints(installed, size);
        return installed;
    }
    switch (style) {
    case NoteFontStyle::Serif:
        return Fonts::serif(size);
    case NoteFontStyle::Monospaced:
        return Fonts::monospaced(size);
    case NoteFontStyle::System:
    case NoteFontStyle::Rounded:
        break;
    }
    return Fonts::system(size);
}

} // namespace

NoteEditorSurface::NoteEditorSurface(QWidget *parent)
    : QWidget(parent), m_placeholder(new QLabel(this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(horizontalInset, topInset, horizontalInset, bottomInset);
    layout->addWidget(m_placeholder);
    m_placeholder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_placeholder->setWordWrap(true);
    // Markup typed in a note is shown as it was typed.
    m_placeholder->setTextFormat(Qt::PlainText);
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The label's size hint is ignored, so a long text does not push the layout to grow.
    m_placeholder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Builds once from the default inputs, so the build count is already 1 before the first
    // setInputs().
    rebuild();
}

bool NoteEditorSurface::setInputs(const Inputs &inputs)
{
    // Every field counts, including those rebuild() does not read, so a changed revision number
    // alone causes a rebuild.
    if (inputs == m_inputs)
        return false;
    m_inputs = inputs;
    rebuild();
    return true;
}

void NoteEditorSurface::rebuild()
{
    ++m_buildCount;
    m_placeholder->setVisible(!m_inputs.isCollapsed);
    m_placeholder->setText(m_inputs.text);
    m_placeholder->setFont(noteFont(m_inputs.fontChoice, m_inputs.fontSize));
    QPalette palette = m_placeholder->palette();
    const Rgb text = ColorMath::colorFromHex(m_inputs.appearance.textHex)
                         .withAlpha(m_inputs.effectiveTextOpacity);
    palette.setColor(QPalette::WindowText, text.toQColor());
    m_placeholder->setPalette(palette);
}
