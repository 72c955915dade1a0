/*
 * Offers a fixed grid of text colours and a "Default" entry. The constructor marks the entry that
 * matches the coordinator's active colour, and each click sends its colour, or no colour for the
 * default, through apply, which also closes the pop-up. The marks are set once, when the pop-up is
 * built, and do not follow later changes. Inside TextColorPopup, palette() means the static list
 * of hex strings and hides QWidget's; in the swatch class it is still the widget's palette.
 */
#include "objects/code/toolbar/TextColorPopup.h"

#include "objects/code/CodeColors.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/toolbar/CodeToolbarGlyphs.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cctype>

namespace {

// A round swatch, with a check mark while it is the active colour.
class TextColorSwatch : public QAbstractButton
{
public:
    TextColorSwatch(const QColor &color, double diameter, QWidget *parent)
        : QAbstractButton(parent), m_color(color), m_diameter(diameter)
    {
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override
    {
        if (text().isEmpty())
            return QSize(26, 26);
        // Left inset, circle, gap, title and right inset: a 14-wide circle with a title 40 wide
        // gives 8 + 14 + 6 + 40 + 8 = 76. The 8 and the 6 must match the offsets used in
        // paintEvent.
        return QSize(int(8 + m_diameter + 6 + fontMetrics().horizontalAdvance(text()) + 8), 24);
    }

protected:
    // A click on a checkable button would normally toggle it. The empty override leaves the mark
    // to setChecked alone, so it shows the active colour and not the last press.
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool titled = !text().isEmpty();
        // An untitled swatch centres its circle: 22 in a width of 26 starts at 2. A titled one
        // starts at the left inset to leave room for the text.
        const QRectF circle(QPointF(titled ? 8 : (width() - m_diameter) / 2,
                                    (height() - m_diameter) / 2),
                            QSizeF(m_diameter, m_diameter));
        QColor ring = palette().color(QPalette::WindowText);
        ring.setAlphaF(0.18);
        painter.setPen(QPen(ring, 1));
        painter.setBrush(m_color);
        // The 1-wide pen straddles the path, so half a unit of inset keeps the ring inside the
        // circle's box.
        painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
        const double markSide = m_diameter * 0.45;
        const QRectF mark(circle.center() - QPointF(markSide, markSide) / 2,
                          QSizeF(markSide, markSide));
        if (isChecked() && titled) {
            CodeToolbarGlyphs::draw(painter, CodeToolbarSymbol::Checkmark, mark,
                                palette().color(QPalette::PlaceholderText));
        } else if (isChecked()) {
            // A translucent black copy, half a unit lower, goes under the white mark so that it
            // stands out on light colours too. The order matters: drawn second, it would cover the
            // white.
            CodeToolbarGlyphs::draw(painter, CodeToolbarSymbol::Checkmark, mark.translated(0, 0.5),
                                QColor(0, 0, 0, 84));
            CodeToolbarGlyphs::draw(painter, CodeToolbarSymbol::Checkmark, mark, Qt::white);
        }
        if (titled) {
            painter.setPen(palette().color(QPalette::WindowText));
            // The rectangle runs past the widget's right edge, which does no harm because the text
            // is left-aligned and sizeHint leaves room for it.
            painter.drawText(QRectF(circle.right() + 6, 0, width(), height()),
                             Qt::AlignLeft | Qt::AlignVCenter, text());
        }
    }

private:
    QColor m_color;
    double m_diameter;
};

} // namespace

TextColorPopup::TextColorPopup(CodeTextBridgeCoordinator &coordinator, QWidget *parent)
    : CodeToolbarPopup(parent), m_coordinator(coordinator)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    const std::optional<qsizetype> checked = checkedSwatch(coordinator.activeTextColor());
    for (qsizetype index = 0; index < palette().size(); ++index) {
        const QColor color = colorFromHex(palette()[index]);
        auto *swatch = new TextColorSwatch(color, 22, this);
        swatch->setAccessibleName(palette()[index]);
        // An empty optional equals no index, so without a match no swatch is checked.
        swatch->setChecked(checked == index);
        connect(swatch, &QAbstractButton::clicked, this, [this, color] { apply(color); });
        // Five to a row: index 7 lands in row 1, column 2.
        grid->addWidget(swatch, int(index / 5), int(index % 5));
        m_swatches.append(swatch);
    }
    column->addLayout(grid);
    const QString defaultTitle = QCoreApplication::translate("TextColorPopup", "Default");
    auto *fallback = new TextColorSwatch(coordinator.defaultTextColor, 14, this);
    fallback->setText(defaultTitle);
    fallback->setAccessibleName(defaultTitle);
    fallback->setToolTip(
        QCoreApplication::translate("TextColorPopup", "Follow the note's theme color"));
    // An invalid active colour means the text has none of its own. A valid colour outside the
    // palette leaves both this and the grid unchecked.
    fallback->setChecked(!coordinator.activeTextColor().isValid());
    connect(fallback, &QAbstractButton::clicked, this, [this] { apply(std::nullopt); });
    auto *defaultRow = new QHBoxLayout;
    defaultRow->setSpacing(6);
    defaultRow->addWidget(fallback);
    defaultRow->addStretch(1);
    column->addLayout(defaultRow);
    m_default = fallback;
}

const QStringList &TextColorPopup::palette()
{
    static const QStringList colors{"FF5257", "FF9F0A", "FFD60A", "32D74B", "66D4CF",
                                    "0A84FF", "5E5CE6", "BF5AF2", "FF6482", "AC8E68"};
    return colors;
}

// Reads six hex digits, with or without "#", as an opaque colour: "FF9F0A" gives 255, 159, 10.
// Anything else, the empty string included, gives mid grey rather than an invalid colour, which
// elsewhere here stands for the default.
QColor TextColorPopup::colorFromHex(const QString &hex)
{
    QString digits = hex;
    digits.remove(u'#');
    const bool hexDigits = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
        // The range test must come first, since isxdigit is undefined for values that do not fit
        // an unsigned char.
        return c.unicode() < 0x80 && std::isxdigit(c.unicode());
    });
    if (!hexDigits || digits.size() != 6)
        return QColor::fromRgbF(0.5, 0.5, 0.5, 1);
    const uint value = digits.toUInt(nullptr, 16);
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

std::optional<qsizetype> TextColorPopup::checkedSwatch(const QColor &active)
{
    if (!active.isValid())
        return std::nullopt;
    for (qsizetype index = 0; index < palette().size(); ++index) {
        // The tolerance of 0.02 lets a colour that has shifted slightly still find its swatch; the
        // first match in palette order wins.
        if (codeColorsEqual(active, colorFromHex(palette()[index]), 0.02))
            return index;
    }
    return std::nullopt;
}

// An empty optional asks the coordinator for the default colour. Closing comes last, so closed()
// is emitted after the colour is set.
void TextColorPopup::apply(const std::optional<QColor> &color)
{
    m_coordinator.setTextColor(color);
    close();
}
