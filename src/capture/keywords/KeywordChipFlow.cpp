/*
 * Makes one capsule button per keyword and lets a FlowLayout wrap them into rows. The chips are
 * built in the constructor alone, so a different list needs a new widget. A chip's click calls the
 * tap with the keyword it was made for, and chips() finds the buttons again among the children
 * instead of keeping a list.
 */
#include "capture/keywords/KeywordChipFlow.h"

#include "capture/keywords/KeywordColors.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/layout/FlowLayout.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAbstractButton>
#include <cmath>

namespace {

constexpr double chipSpacing = 5;
constexpr double horizontalPadding = 8;
constexpr double verticalPadding = 3;
constexpr double outlineWidth = 0.6;

class KeywordChip final : public QAbstractButton
{
public:
    explicit KeywordChip(const QString &term, QWidget *parent) : QAbstractButton(parent)
    {
        setText(term);
        setToolTip(term);
        setFont(Fonts::system(11.5, QFont::Medium));
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("keywordChip"));
    }

    QSize sizeHint() const override
    {
        // Measured with the font set in the constructor. paintEvent sets none, since a painter
        // opened on a widget starts with that widget's font.
        const QFontMetricsF metrics(font());
        return {int(std::ceil(metrics.horizontalAdvance(text()) + 2 * horizontalPadding)),
                int(std::ceil(metrics.height() + 2 * verticalPadding))};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = KeywordColors::accent();
        // The pen straddles the path, so the path is drawn in by half its width, 0.3 a side, and
        // the 0.6 outline stays whole inside the widget.
        const QRectF bounds = QRectF(rect()).adjusted(outlineWidth / 2, outlineWidth / 2,
                                                      -outlineWidth / 2, -outlineWidth / 2);
        const double radius = bounds.height() / 2;
        QPainterPath capsule;
        capsule.addRoundedRect(bounds, radius, radius);
        // The fill is the only sign of a press, going from 14% to 24%; the outline stays the same.
        painter.fillPath(capsule, ColorMixing::withOpacity(accent, isDown() ? 0.24 : 0.14));
        painter.setPen(QPen(ColorMixing::withOpacity(accent, 0.4), outlineWidth));
        painter.drawPath(capsule);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
};

} // namespace

KeywordChipFlow::KeywordChipFlow(const QList<KeywordIndex::Keyword> &items, Tap tap,
                                 QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("keywordChipFlow"));
    auto *flow = new FlowLayout(chipSpacing, chipSpacing, FlowRows::Alignment::leading, this);
    for (const KeywordIndex::Keyword &keyword : items) {
        auto *chip = new KeywordChip(keyword.term, this);
        // The tap and the keyword are captured by value, because the click comes long after the
        // constructor's arguments may be gone. An empty tap is allowed and makes clicks do
        // nothing.
        connect(chip, &QAbstractButton::clicked, this, [tap, keyword] {
            if (tap)
                tap(keyword);
        });
        flow->addWidget(chip);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells a parent layout that the height follows from the width: a narrower flow wraps into
    // more rows and needs to be taller.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QList<QAbstractButton *> KeywordChipFlow::chips() const
{
    // Children are listed in order of creation, which is the order of the items, so raising or
    // lowering a chip would disturb it. Any other button added directly to this widget would be
    // returned too.
    return findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
}
