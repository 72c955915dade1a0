/*
 * Lays out a note's preview text for a given width and line limit, and paints it. New inputs
 * rebuild the layout each time, a width only when it differs; painting and the queries just read
 * the finished layout. Without a layout they draw and report nothing.
 */
#include "library/notecard/LibraryCardPreviewText.h"

#include "library/cardbody/CardTextLayouts.h"
#include "model/previews/PreviewSegmentText.h"
#include "model/richtext/AttributedText.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Rgb.h"

#include <QtGui/QPainter>

LibraryCardPreviewText::LibraryCardPreviewText() : m_inputs(std::make_unique<Inputs>()) {}

LibraryCardPreviewText::~LibraryCardPreviewText() = default;

void LibraryCardPreviewText::setInputs(Inputs inputs)
{
    *m_inputs = std::move(inputs);
    layOut();
}

void LibraryCardPreviewText::setWidth(double width)
{
    if (assignIfChanged(m_width, width))
        layOut();
}

int LibraryCardPreviewText::lineCount() const
{
    return m_layout ? m_layout->lineCount() : 0;
}

QString LibraryCardPreviewText::shownText() const
{
    if (!m_layout || m_layout->lineCount() == 0)
        return {};
    const QTextLine last = m_layout->lineAt(m_layout->lineCount() - 1);
    // Ends with the last line laid out, so text cut off by the line limit is left out.
    return m_layout->text().left(last.textStart() + last.textLength());
}

void LibraryCardPreviewText::layOut()
{
    m_layout.reset();
    // The plain preview decides whether there is anything to show, even when an attributed text is
    // set.
    if (m_width < 0 || m_inputs->preview.isEmpty())
        return;
    // The plain preview is shown verbatim: none of its characters is read as markup.
    AttributedText text =
        m_inputs->attributed ? *m_inputs->attributed : AttributedText(m_inputs->preview);
    if (!m_inputs->searchQuery.isEmpty())
        text = PreviewSegmentText::highlightSearchMatches(text, m_inputs->searchQuery,
                                                          Rgb::fromQColor(m_inputs->highlightColor));
    QString shown = text.text();
    // QTextLayout breaks lines at the separator, not at a newline. One character replaces one, so
    // the format ranges taken from the text still fit.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    m_layout = std::make_unique<QTextLayout>(shown, m_inputs->font);
    QTextOption option(Qt::AlignLeading);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    m_layout->setFormats(cardTextRunFormats(text));
    double y = 0;
    m_layout->beginLayout();
    // Text past the limit gets no line and is not drawn; a limit of 0 makes no lines.
    while (m_layout->lineCount() < m_inputs->lineLimit) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(m_width);
        // Spacing goes only between lines: with a height of 16 and a spacing of 2 they start at 0,
        // 18 and 36.
        if (line.lineNumber() > 0)
            y += m_inputs->lineSpacing;
        line.setPosition({0, y});
        y += line.height();
    }
    m_layout->endLayout();
}

void LibraryCardPreviewText::paint(QPainter &painter, const QPointF &origin) const
{
    if (!m_layout)
        return;
    painter.save();
    // Colours the text wherever a run's format brings no foreground of its own.
    painter.setPen(m_inputs->color);
    m_layout->draw(&painter, origin);
    painter.restore();
}
