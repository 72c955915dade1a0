#include "LogCapture.h"
#include "TestSupport.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtTest/QTest>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

// A faded widget back at full opacity, holding a widget with an effect of its own: Qt would draw
// an effect left on there straight through, and the inner one would open a second painter on
// the window.
TEST(WidgetOpacity, BackAtFullOpacityItsEffectIsOffSoWhatItHoldsPaintsWithOnePainter)
{
    const struct
    {
        const char *name;
        double opacity;
    } cases[] = {{"full", 1.0}, {"a hair below full, which Qt counts as full", 1 - 1e-13}};
    for (const auto &c : cases) {
        QWidget window;
        window.resize(200, 120);
        auto *faded = new QWidget(&window);
        faded->setGeometry(0, 0, 200, 120);
        auto *label = new QLabel(QStringLiteral("dimmed"), faded);
        label->setGeometry(10, 10, 120, 30);
        auto *dimmed = new QGraphicsOpacityEffect(label);
        dimmed->setOpacity(0.4);
        label->setGraphicsEffect(dimmed);

        WidgetOpacity::set(*faded, 0.5);
        ASSERT_TRUE(faded->graphicsEffect());
        EXPECT_TRUE(faded->graphicsEffect()->isEnabled()) << c.name << ": fading";
        WidgetOpacity::set(*faded, c.opacity);
        EXPECT_FALSE(faded->graphicsEffect()->isEnabled()) << c.name;

        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const LogCapture log("default");
        window.repaint();
        for (const QString &line : log.lines())
            EXPECT_FALSE(line.contains(QStringLiteral("one painter"))) << c.name << ": " << line.toStdString();
    }
}
