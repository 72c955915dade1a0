/*
 * Lays out and paints the top strip of a checklist editor: a tinted symbol, a title that shrinks
 * before it is cut, a close button and a dividing line. The button is a child widget placed on
 * resize, while the rest is painted directly from the same padding constants. An editor normally
 * gets the strip through headColumn, which also sets up the column its other content goes into.
 */
#include "objects/checklists/ChecklistControlHeader.h"

#include "objects/checklists/ChecklistEditorButton.h"
#include "objects/checklists/ChecklistEditorStyle.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

namespace {

constexpr double horizontalPadding = 16;
constexpr double verticalPadding = 12;
constexpr double spacing = 10;
constexpr double symbolSide = 26;
constexpr double closeSide = 28;
constexpr double minimumSpace = 12;

} // namespace

ChecklistControlHeader::ChecklistControlHeader(const QString &title, ChecklistGlyph symbol,
                                               const QColor &tint, std::function<void()> onClose,
                                               QWidget *parent)
    : QWidget(parent), m_title(title), m_symbol(symbol), m_tint(tint),
      m_closeButton(new ChecklistEditorButton(this))
{
    using namespace ChecklistEditorStyle;
    m_closeButton->setLook({ChecklistGlyph::xmark,
                            10.5,
                            true,
                            {},
                            {},
                            secondary(*this),
                            primary(*this, 0.045),
                            {},
                            -1});
    m_closeButton->setFixedSize(int(closeSide), int(closeSide));
    m_closeButton->setAccessibleName(tr("Close"));
    m_closeButton->setToolTip(tr("Close"));
    // The callback lives in the connection; it is tested because calling an empty std::function
    // throws.
    connect(m_closeButton, &QAbstractButton::clicked, this, [onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // 12 + 28 + 12 gives a height of 52.
    setFixedHeight(int(2 * verticalPadding + closeSide));
}

QSize ChecklistControlHeader::sizeHint() const
{
    return {280, int(2 * verticalPadding + closeSide)};
}

void ChecklistControlHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the button, so it is moved by hand: at width 280 it sits at x 236, y 12.
    m_closeButton->move(int(width() - horizontalPadding - closeSide),
                        int((height() - closeSide) / 2));
}

QRectF ChecklistControlHeader::titleRect() const
{
    const double left = horizontalPadding + symbolSide + spacing;
    // At width 280 the title runs from 52 to 204, leaving 152; below a width of 128 nothing is
    // left and the clamp gives 0.
    const double right = width() - horizontalPadding - closeSide - 2 * spacing - minimumSpace;
    return {left, 0, std::max(right - left, 0.0), double(height())};
}

QVBoxLayout *ChecklistControlHeader::headColumn(QWidget &editor, const QString &title,
                                                ChecklistGlyph symbol, const QColor &tint,
                                                std::function<void()> onClose)
{
    editor.setFixedWidth(280);
    editor.setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(&editor);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The header needs no parent here, as adding it to the editor's layout makes the editor its
    // parent.
    column->addWidget(new ChecklistControlHeader(title, symbol, tint, std::move(onClose)));
    return column;
}

std::pair<double, QString> ChecklistControlHeader::fittedTitle() const
{
    const double available = titleRect().width();
    QFont font = Fonts::system(titlePoints, QFont::DemiBold);
    const double natural = QFontMetricsF(font).horizontalAdvance(m_title);
    if (natural <= available)
        return {titlePoints, m_title};
    // A title 190 wide in a space of 152 asks for a scale of 0.8, unless minimumTitleScale is
    // larger; then the text stays too wide and the elision below shortens it.
    const double points = titlePoints * std::max(minimumTitleScale, available / natural);
    font = Fonts::system(points, QFont::DemiBold);
    return {points, QFontMetricsF(font).elidedText(m_title, Qt::ElideRight, available)};
}

void ChecklistControlHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF symbol(horizontalPadding, (height() - symbolSide) / 2, symbolSide, symbolSide);
    // A copy is faded so that the glyph, drawn later, still gets the full tint.
    QColor backdrop = m_tint;
    backdrop.setAlphaF(0.13f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backdrop);
    painter.drawEllipse(symbol);
    ChecklistEditorGlyphs::paint(painter, m_symbol, symbol, m_tint, 12, true);

    const auto [points, text] = fittedTitle();
    painter.setFont(Fonts::system(points, QFont::DemiBold));
    // The pen was switched off for the circle and must be set again, or the text would not show.
    painter.setPen(ChecklistEditorStyle::primary(*this));
    painter.drawText(titleRect(), Qt::AlignVCenter | Qt::AlignLeft, text);

    painter.setPen(QPen(ChecklistEditorStyle::primary(*this, 0.32 * 0.25), 1));
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
}
