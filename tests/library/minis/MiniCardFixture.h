#pragma once

#include "cardbody/FakeCardBodyContext.h"
#include "library/minis/MiniMaker.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/minis/MiniColors.h"

#include <gtest/gtest.h>

// A mini of one kind built by one of its makers and laid out, with the controls it reports.
class MiniCardFixture : public ::testing::Test
{
protected:
    using Kind = StructuredCardPreview::Kind;

    MiniCardFixture()
    {
        mini.preview.objectID = QUuid::createUuid();
        mini.textColor = QColor(40, 40, 40);
    }

    // The card acts: its controls are reported here.
    void takeActions()
    {
        mini.onObjectControlTap = [this](const QUuid &objectID, const FanObjectControl &control) {
            EXPECT_EQ(objectID, mini.preview.objectID);
            reported.append(control);
        };
    }

    std::unique_ptr<CardNode> card(Kind kind, MiniMaker make, double width = 200)
    {
        mini.preview.kind = kind;
        std::unique_ptr<CardNode> node = make(mini, context, miniColorInputs(mini));
        node->frame = QRectF(QPointF(), node->layout(width));
        return node;
    }

    FakeCardBodyContext context;
    StructuredCardMiniView mini;
    QList<FanObjectControl> reported;
};
