#pragma once

#include "RecordingDesktops.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"

#include <QtCore/QList>
#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <gtest/gtest.h>
#include <memory>

// A fan bubble panel on a manual clock, Reduce Motion off unless a test turns it on.
struct FanBubbleFixture : ::testing::Test
{
    void SetUp() override { AccessibilitySettings::setReduceMotion(false); }
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    std::unique_ptr<FanBubblePanel> makePanel()
    {
        return std::make_unique<FanBubblePanel>([this] { ++taps; }, [](Point) {}, scheduler,
                                                desktops);
    }
    // A bubble in a shown panel, where its changes are animated.
    FanBubbleView &shownView()
    {
        if (!panel) {
            panel = makePanel();
            panel->setOrigin({200, 200});
            panel->orderFront();
        }
        return panel->bubbleView();
    }

    // The view's own pixels over a clear background.
    static QImage painted(FanBubbleView &view)
    {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    ManualScheduler scheduler;
    RecordingDesktops desktops;
    std::unique_ptr<FanBubblePanel> panel;
    int taps = 0;
};
