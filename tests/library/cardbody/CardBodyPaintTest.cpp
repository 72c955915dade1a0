#include "CardBodyFixtures.h"
#include "library/cardbody/CardBodyPlanNodes.h"
#include "library/cardbody/CardBodyView.h"
#include "library/cardbody/CardNode.h"
#include "model/appearance/StickyColor.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>
#include <optional>
#include <typeinfo>
#include <vector>

namespace {

using PlateKind = StructuredCardPreview::Kind;

// Text with search words, and the minis drawn on rounded plates: cards, a shadowed checklist,
// an image the text wraps.
StructuredCardBody plateBody(std::optional<StickyColor> theme)
{
    StructuredCardBody body;
    QStringList lines;
    for (int line = 0; line < 8; ++line)
        lines.append(QStringLiteral("Line %1 with a few words to wrap").arg(line));
    body.bodyPreview = lines.join(u'\n');
    body.textColor = theme ? QColor(235, 235, 235) : QColor(20, 20, 20);
    body.searchQuery = QStringLiteral("words");
    body.objectReferenceWidth = 360;
    body.noteTheme = theme;
    StructuredCardPreview image = cardObjectAt(PlateKind::image, 1, 0, 0.4);
    image.mediaWidthFraction = 0.4;
    image.mediaAspect = 1.5;
    image.sideTextEdge = StructuredCardPreview::SideTextEdge::trailing;
    StructuredCardPreview checklist = cardObjectAt(PlateKind::checklist, 6, 0, 0.8);
    for (const QString &text : {QStringLiteral("Milk"), QStringLiteral("Bread")}) {
        StructuredCardPreview::ChecklistItemPreview item;
        item.id = QUuid::createUuid();
        item.text = text;
        checklist.items.append(item);
    }
    checklist.totalCount = int(checklist.items.size());
    body.structureds = {image, cardObjectAt(PlateKind::progress, 4, 0, 0.3),
                        cardObjectAt(PlateKind::progress, 4, 0.5, 0.3), cardObjectAt(PlateKind::clicker, 5, 0.1, 0.4),
                        checklist};
    return body;
}

// A numberedBackdrop with every pixel different, so a blend off by one shows.
QImage numberedBackdrop()
{
    QImage image(240, 700, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 3) % 256, (x ^ y) % 256));
    }
    return image;
}

// The body painted over the backdrop through `paintInto`, moved by `at`; `plain` switches the
// kept pixels off.
QImage paintedOver(CardBodyView &view, QPointF at, bool plain)
{
    std::optional<RoundedFillStamp::SoftClip> plainFills;
    if (plain)
        plainFills.emplace();
    QImage image = numberedBackdrop();
    QPainter painter(&image);
    painter.translate(at);
    view.paintInto(painter);
    return image;
}

// The same through the widget's own paint.
QImage renderedOver(CardBodyView &view, QPoint at, bool plain)
{
    std::optional<RoundedFillStamp::SoftClip> plainFills;
    if (plain)
        plainFills.emplace();
    QImage image = numberedBackdrop();
    view.render(&image, at, QRegion(), QWidget::DrawChildren);
    return image;
}

struct PainterLook
{
    QTransform transform;
    QPen pen;
    QBrush brush;
    QFont font;
    QPainter::RenderHints hints;
    double opacity = 1;
    bool clipping = false;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;

    explicit PainterLook(const QPainter &painter)
        : transform(painter.transform()), pen(painter.pen()), brush(painter.brush()),
          font(painter.font()), hints(painter.renderHints()), opacity(painter.opacity()),
          clipping(painter.hasClipping()), mode(painter.compositionMode())
    {}
    bool operator==(const PainterLook &) const = default;
};

void collect(CardNode &node, std::vector<CardNode *> &nodes)
{
    nodes.push_back(&node);
    for (const std::unique_ptr<CardNode> &child : node.children())
        collect(*child, nodes);
}

} // namespace

// A parent moves the painter to such a node and back without saving the rest of its state.
TEST(CardBodyPaintTest, ANodeThatSaysItKeepsThePainterLeavesItAsItFoundIt)
{
    ManualScheduler scheduler;
    ReleasedPointerButtons buttons;
    CardBodyView view(scheduler, buttons, [](const QUrl &) {});
    view.setInputs(plateBody(std::nullopt));
    std::vector<CardNode *> nodes;
    collect(*view.planned().root, nodes);
    int keeping = 0;
    for (CardNode *node : nodes) {
        if (!node->paintKeepsPainter())
            continue;
        ++keeping;
        QImage image(240, 400, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.translate(1.5, 2.25);
        painter.setPen(QColor(1, 2, 3));
        painter.setBrush(QColor(4, 5, 6));
        const PainterLook before(painter);
        node->paint(painter);
        EXPECT_TRUE(PainterLook(painter) == before) << typeid(*node).name();
    }
    EXPECT_GT(keeping, 5);
}

// Plates are stamped from kept images where that blends exactly, and filled plainly while a soft
// clip is declared: the two draw the same pixels, painted into any painter or as a widget.
TEST(CardBodyPaintTest, StampedPlatesDrawTheVeryPixelsOfPlainOnes)
{
    ManualScheduler scheduler;
    ReleasedPointerButtons buttons;
    for (const std::optional<StickyColor> theme : {std::optional<StickyColor>(),
                                                   std::optional(StickyColor::Blue)}) {
        CardBodyView view(scheduler, buttons, [](const QUrl &) {});
        view.setInputs(plateBody(theme));
        view.resize(224, view.heightForWidth(224));
        for (const QPointF at : {QPointF(0, 0), QPointF(3.37, 5.81), QPointF(8.5, 0.25)}) {
            EXPECT_EQ(paintedOver(view, at, false), paintedOver(view, at, true))
                << "at " << at.x() << ", " << at.y();
            EXPECT_EQ(renderedOver(view, at.toPoint(), false), renderedOver(view, at.toPoint(), true))
                << "as a widget at " << at.x() << ", " << at.y();
        }
    }
}

// Step buttons' glyphs are copied from the pixels they made when painted again over the same
// pixels: painted twice or three times, as a widget too, a body shows what it shows plainly.
TEST(CardBodyPaintTest, KeptGlyphsDrawTheVeryPixelsOfPlainOnes)
{
    ManualScheduler scheduler;
    ReleasedPointerButtons buttons;
    CardBodyView view(scheduler, buttons, [](const QUrl &) {});
    view.setInputs(plateBody(StickyColor::Green));
    view.resize(224, view.heightForWidth(224));
    for (const QPointF at : {QPointF(0.5, 1.75), QPointF(4, 2)}) {
        const QImage plain = paintedOver(view, at, true);
        for (int paint = 0; paint < 3; ++paint)
            EXPECT_EQ(paintedOver(view, at, false), plain) << "at " << at.x() << ", " << at.y() << ", paint " << paint;
        const QImage plainWidget = renderedOver(view, at.toPoint(), true);
        for (int paint = 0; paint < 3; ++paint)
            EXPECT_EQ(renderedOver(view, at.toPoint(), false), plainWidget) << "as a widget, paint " << paint;
    }
}
