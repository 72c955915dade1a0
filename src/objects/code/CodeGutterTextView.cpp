#include "objects/code/CodeGutterTextView.h"

#include "model/codeblocks/CodeTextLineMetrics.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/LineGutterView.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtWidgets/QScrollBar>
#include <cmath>

namespace {

constexpr double minimumGutterWidth = 28;
constexpr double gutterPadding = 12;

} // namespace

CodeGutterTextView::CodeGutterTextView(QWidget *parent)
    : QTextEdit(parent)
    , m_gutterTextColor(palette().color(QPalette::PlaceholderText))
{
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_showsLineNumbers)
            gutter()->update();
    });
    connect(document(), &QTextDocument::contentsChanged, this, [this] { refreshGutter(); });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, this, [this] {
        if (m_showsLineNumbers)
            gutter()->update();
    });
}

LineGutterView *CodeGutterTextView::gutter()
{
    if (!m_gutter) {
        m_gutter = new LineGutterView(this);
        m_gutter->setGutterWidth(m_currentGutterWidth);
        m_gutter->setDimColor(m_gutterTextColor);
        m_gutter->hide();
    }
    return m_gutter;
}

void CodeGutterTextView::setGutterTextColor(const QColor &color)
{
    m_gutterTextColor = color;
    gutter()->setDimColor(color);
}

double CodeGutterTextView::preferredGutterWidth() const
{
    const qsizetype lines = CodeTextLineMetrics::lineCount(document()->toRawText());
    const QFont font = const_cast<CodeGutterTextView *>(this)->gutter()->numberFont();
    const int digits = int(QString::number(lines).size());
    return std::max(minimumGutterWidth,
                    std::ceil(LineGutterView::digitsWidth(font, digits) + gutterPadding));
}

void CodeGutterTextView::setLineNumbersVisible(bool visible)
{
    if (visible == m_showsLineNumbers)
        return;
    m_showsLineNumbers = visible;
    if (visible) {
        m_currentGutterWidth = preferredGutterWidth();
        setViewportMargins(int(std::ceil(m_currentGutterWidth)), 0, 0, 0);
        gutter()->show();
        layoutGutter();
    } else {
        setViewportMargins(0, 0, 0, 0);
        gutter()->hide();
    }
}

void CodeGutterTextView::refreshGutter()
{
    if (!m_showsLineNumbers)
        return;
    const double width = preferredGutterWidth();
    if (std::abs(width - m_currentGutterWidth) > 0.5) {
        m_currentGutterWidth = width;
        setViewportMargins(int(std::ceil(width)), 0, 0, 0);
    }
    layoutGutter();
}

void CodeGutterTextView::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    if (m_showsLineNumbers)
        layoutGutter();
}

void CodeGutterTextView::layoutGutter()
{
    const QRect viewportArea = viewport()->geometry();
    gutter()->setGutterWidth(m_currentGutterWidth);
    gutter()->setGeometry(viewportArea.left() - int(std::ceil(m_currentGutterWidth)),
                          viewportArea.top(), int(std::ceil(m_currentGutterWidth)),
                          viewportArea.height());
    gutter()->update();
}
