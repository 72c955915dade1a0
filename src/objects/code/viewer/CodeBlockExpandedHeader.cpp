/*
 * Lays out the header of the block editor and colours it from a set of tokens. The kind of block
 * is fixed at construction: it picks the icon's glyph and decides whether the title is an editable
 * field or a plain label. Colours arrive separately through applyColors, which the owner calls
 * again whenever the theme changes. The header doesn't act on its buttons or its field itself; the
 * owner reaches them through the accessors and connects them.
 */
#include "objects/code/viewer/CodeBlockExpandedHeader.h"

#include "model/appearance/EditorColorTokens.h"
#include "objects/code/toolbar/CodeToolbarGlyphs.h"
#include "objects/code/viewer/CodeHeaderButton.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

QFont sizedFont(const QFont &base, double points, QFont::Weight weight)
{
    QFont font = base;
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(alpha);
    return color;
}

} // namespace

// Paints the block's rounded tile with a document or brackets glyph. Its three colours are invalid
// until applyColors has run.
class CodeBlockExpandedHeader::BlockIcon final : public QWidget
{
public:
    BlockIcon(bool textBlock, QWidget *parent) : QWidget(parent), m_textBlock(textBlock)
    {
        setFixedSize(48, 48);
    }

    void applyColors(const EditorColorTokens &tokens)
    {
        m_fill = tokens.toolbarButtonBackground.toQColor();
        m_border = tokens.divider.toQColor();
        m_glyph = withAlpha(tokens.primaryText.toQColor(), 0.92);
        // Setting the members alone changes nothing on screen, so a repaint is requested.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_border, 1));
        painter.setBrush(m_fill);
        // A pen of width 1 is centred on its path, so the half-unit inset keeps the whole border
        // inside the widget; without it the outer half would be cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        // The glyph box is centred in the fixed tile: (48 - 20) / 2 = 14. A change to either size
        // has to change this offset too.
        const QRectF box(14, 14, 20, 20);
        CodeToolbarGlyphs::draw(painter,
                                m_textBlock ? CodeToolbarSymbol::Document
                                            : CodeToolbarSymbol::CodeBrackets,
                                box, m_glyph);
    }

private:
    bool m_textBlock;
    QColor m_fill;
    QColor m_border;
    QColor m_glyph;
};

CodeBlockExpandedHeader::CodeBlockExpandedHeader(bool textBlock, QWidget *parent)
    : QWidget(parent), m_icon(new BlockIcon(textBlock, this)), m_subtitle(new QLabel(this)),
      m_cancel(new CodeHeaderButton(tr("Cancel"), false, this)),
      m_save(new CodeHeaderButton(tr("Save"), true, this))
{
    const QFont titleFont = sizedFont(font(), 20, QFont::DemiBold);
    // Just one of m_titleField and m_heading is created and the other stays null, so callers must
    // check the accessor they use.
    QWidget *title = nullptr;
    if (textBlock) {
        m_titleField = new QLineEdit(this);
        m_titleField->setFrame(false);
        m_titleField->setPlaceholderText(tr("Untitled"));
        m_titleField->setAccessibleName(tr("Title"));
        m_titleField->setFont(titleFont);
        title = m_titleField;
    } else {
        m_heading = new QLabel(tr("Edit Code Block"), this);
        m_heading->setFont(titleFont);
        title = m_heading;
    }
    m_subtitle->setFont(sizedFont(font(), 13, QFont::Normal));
    // For a code block the subtitle starts empty, and the owner fills in the language name.
    if (textBlock)
        m_subtitle->setText(tr("Plain Text"));

    m_cancel->setToolTip(tr("Discard changes (Esc)"));
    m_save->setToolTip(tr("Save (Ctrl+Return)"));

    auto *column = new QVBoxLayout;
    column->setSpacing(3);
    column->addWidget(title);
    column->addWidget(m_subtitle);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *identity = new QHBoxLayout;
    identity->setSpacing(14);
    identity->addWidget(m_icon);
    identity->addLayout(column, 1);
    // The identity part takes all the spare width, which keeps the buttons at the right edge at
    // their own size.
    row->addLayout(identity, 1);
    row->addSpacing(24);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    row->addLayout(buttons);
}

void CodeBlockExpandedHeader::applyColors(const EditorColorTokens &tokens, const QColor &themeText)
{
    m_icon->applyColors(tokens);
    QPalette palette = this->palette();
    // Labels draw with WindowText and the line edit with Text, so both roles are set. The palette
    // is set on the header and passes down to its children.
    palette.setColor(QPalette::WindowText, tokens.primaryText.toQColor());
    palette.setColor(QPalette::Text, tokens.primaryText.toQColor());
    // A transparent base lets the background behind the header show through the title field.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::PlaceholderText, withAlpha(tokens.primaryText.toQColor(), 0.4));
    setPalette(palette);
    // The subtitle gets its own copy, in which only the label colour is weaker, so the heading
    // keeps its full strength.
    QPalette faded = palette;
    faded.setColor(QPalette::WindowText, withAlpha(tokens.primaryText.toQColor(), 0.62));
    m_subtitle->setPalette(faded);
    m_cancel->applyColors(tokens, themeText);
    m_save->applyColors(tokens, themeText);
}
