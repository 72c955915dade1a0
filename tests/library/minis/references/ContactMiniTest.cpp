/*
 * Builds contact cards directly through ReferenceMinis and checks the name line, the avatar's
 * face, the action buttons and where the card stands. Each call of card() makes and lays out a new
 * tree from the preview's present fields, so a test changes a field and then builds again. The
 * fixture sets no tap handler, which leaves its cards read-only; the test of the reported controls
 * installs one before building.
 */
#include "cardbody/FakeCardBodyContext.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/references/ContactAvatarNode.h"
#include "library/minis/references/ReferenceMinis.h"
#include "minis/MiniTestSupport.h"
#include "model/previews/minis/MiniColors.h"

#include <QtCore/QBuffer>
#include <algorithm>
#include <gtest/gtest.h>

class ContactMiniTest : public ::testing::Test
{
protected:
    using Face = ContactAvatarNode::Face;
    using Control = FanObjectControl::Kind;

    ContactMiniTest()
    {
        mini.preview.kind = StructuredCardPreview::Kind::contact;
        mini.preview.objectID = QUuid::createUuid();
        mini.preview.contactName = QStringLiteral("Ada Lovelace");
        mini.textColor = QColor(40, 40, 40);
    }

    std::unique_ptr<CardNode> card(double width = 200)
    {
        std::unique_ptr<CardNode> node =
            ReferenceMinis::contactCard(mini, context, miniColorInputs(mini));
        // Frames within the tree are used for positions and sampled pixels, so the node gets its
        // laid-out size before it is handed back.
        node->frame = QRectF(QPointF(), node->layout(width));
        return node;
    }
    // Gives a reference into the card's tree. It may be used on a temporary card only within one
    // expression, as avatarOf(*card()).face() does.
    static ContactAvatarNode &avatarOf(CardNode &card)
    {
        return *nodesOfType<ContactAvatarNode>(card).front();
    }
    static QString nameOf(CardNode &card)
    {
        // Relies on the name being the first text line in the tree.
        return nodesOfType<MiniTextLineNode>(card).front()->shownText();
    }
    static QByteArray png()
    {
        // One plain colour without loss, so the avatar's middle can be compared exactly with blue.
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    FakeCardBodyContext context;
    StructuredCardMiniView mini;
    QList<FanObjectControl> reported;
};

TEST_F(ContactMiniTest, WithoutANameItShowsContactAndItsInitials)
{
    // A missing name and an empty one differ. Missing, the card falls back to the word "Contact"
    // and the avatar still shows initials; present but empty, the avatar has no letters to use and
    // shows its symbol.
    mini.preview.contactName.reset();
    std::unique_ptr<CardNode> node = card();
    EXPECT_EQ(nameOf(*node), QStringLiteral("Contact"));
    EXPECT_EQ(avatarOf(*node).face(), Face::initials);

    mini.preview.contactName = QString();
    EXPECT_EQ(avatarOf(*card()).face(), Face::symbol) << "an empty name has no initials";
}

TEST_F(ContactMiniTest, AvatarShowsThePhotoAndFallsBackWhenItIsDamaged)
{
    mini.preview.contactAvatarData = png();
    std::unique_ptr<CardNode> withPhoto = card();
    EXPECT_EQ(avatarOf(*withPhoto).face(), Face::photo);
    const QRectF avatar = avatarOf(*withPhoto).rootFrame();
    EXPECT_EQ(avatar.size(), QSizeF(28, 28));
    EXPECT_EQ(paintedOnWhite(*withPhoto).pixelColor(avatar.center().toPoint()), QColor(Qt::blue));

    // The name is still set, so data that does not decode leads back to the initials and not to
    // the symbol.
    mini.preview.contactAvatarData = QByteArray("\x89PNG broken", 11);
    EXPECT_EQ(avatarOf(*card()).face(), Face::initials);
}

TEST_F(ContactMiniTest, ActionButtonsReportTheirControlsInOrder)
{
    // Three flags give four buttons, because a phone number brings both Call and Text.
    mini.preview.contactHasPhone = true;
    mini.preview.contactHasEmail = true;
    mini.preview.contactHasAddress = true;
    mini.onObjectControlTap = [this](const QUuid &objectID, const FanObjectControl &control) {
        EXPECT_EQ(objectID, mini.preview.objectID);
        reported.append(control);
    };
    std::unique_ptr<CardNode> node = card();
    std::vector<CardNode *> buttons = interactiveNodes(*node);
    ASSERT_EQ(buttons.size(), 4u);
    // Sorted by their left edges, so the checks below follow the order seen on the card and do not
    // depend on the order of nodes in the tree.
    std::sort(buttons.begin(), buttons.end(), [](CardNode *a, CardNode *b) {
        return a->rootFrame().left() < b->rootFrame().left();
    });
    QStringList labels;
    for (CardNode *button : buttons) {
        EXPECT_EQ(button->frame.size(), QSizeF(22, 18));
        labels.append(button->accessibleName());
        // Goes through the accessibility action instead of the pointer, and each button must
        // report its control this way too.
        button->accessibleActivate();
    }
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Call"), QStringLiteral("Text"),
                                   QStringLiteral("Email"), QStringLiteral("Map")}));
    EXPECT_EQ(reported, (QList<FanObjectControl>{FanObjectControl::of(Control::contactCall),
                                                 FanObjectControl::of(Control::contactText),
                                                 FanObjectControl::of(Control::contactEmail),
                                                 FanObjectControl::of(Control::contactMap)}));
}

TEST_F(ContactMiniTest, ReadOnlyCardDrawsTheButtonsButTakesNoClicks)
{
    mini.preview.contactHasPhone = true;
    std::unique_ptr<CardNode> node = card();
    EXPECT_TRUE(interactiveNodes(*node).empty());
    std::vector<QRectF> chips;
    // With no handler the buttons are not interactive and can't be found that way, so they are
    // recognised among the rounded boxes by their size of 22 × 18. The one phone flag accounts for
    // two of them.
    for (MiniRoundedBoxNode *box : nodesOfType<MiniRoundedBoxNode>(*node)) {
        if (box->frame.size() == QSizeF(22, 18))
            chips.push_back(box->rootFrame());
    }
    ASSERT_EQ(chips.size(), 2u);
    // Above the symbol, on the faint plate.
    const QPoint onPlate = (chips.front().topLeft() + QPointF(11, 2)).toPoint();
    // The plate is faint, so the check asks only that the pixel is no longer the white behind it.
    EXPECT_NE(paintedOnWhite(*node).pixelColor(onPlate), QColor(Qt::white));
}

TEST_F(ContactMiniTest, CardIsAtMost210WideAndStandsWhereItsObjectStands)
{
    // A source position of 1 means the trailing end. Of the 400 points the card takes its maximum
    // of 210, so it runs from 190 to 400.
    mini.preview.sourceX = 1;
    std::unique_ptr<CardNode> node = card(400);
    const QRectF box = nodesOfType<MiniRoundedBoxNode>(*node).front()->rootFrame();
    EXPECT_EQ(box.width(), 210);
    EXPECT_EQ(box.right(), 400);
}
