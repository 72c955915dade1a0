/*
 * Fills an attachment cluster with made-up thumbnails and checks the chips' names, sizes, hover
 * looks and clicks. `show` passes the inputs and gives the cluster its preferred size, after which
 * the tests reach the chips by index; beyond three attachments the third chip stands for the rest.
 * Hover animations run on the manual scheduler, so a look changes over time just when a test
 * advances it. The parent widget counts the presses that the chips let through.
 */
#include "HoverEvents.h"
#include "library/attachments/GridAttachmentChipButton.h"
#include "library/attachments/GridAttachmentCluster.h"
#include "library/cardbody/MiniThumbnails.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QEnterEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// Has no image and drops the load callback without calling it, so chips never receive a picture.
class ClusterNoThumbnails final : public MiniThumbnails
{
public:
    std::optional<QImage> cachedImage(const FullPictureThumbnailSource &) override { return {}; }
    void load(const FullPictureThumbnailSource &, QObject *,
              std::function<void(const QImage &)>) override
    {}
};

// Counts the presses that reach it.
class ClusterPressCounter final : public QWidget
{
public:
    int presses = 0;

protected:
    // Qt passes a press that a child ignores on to its parent, which is how a click beside a
    // chip's shape gets here.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

FloaterThumb clusterThumb(FloaterThumb::Kind kind)
{
    FloaterThumb thumb;
    thumb.id = QUuid::createUuid();
    thumb.attachmentID = QUuid::createUuid();
    thumb.kind = kind;
    return thumb;
}

class GridAttachmentClusterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cluster = new GridAttachmentCluster(scheduler, thumbnails, &parent);
        parent.resize(300, 100);
        parent.show();
    }
    // The setting is shared by the whole process, so it is reset for the tests that run
    // afterwards.
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    void show(GridAttachmentCluster::Inputs inputs)
    {
        cluster->setInputs(std::move(inputs));
        // No layout manages the cluster, so it has to be sized by hand.
        cluster->resize(cluster->sizeHint());
    }

    // The scheduler and the thumbnails are declared before `parent` so that they are destroyed
    // after it, and the cluster is deleted with `parent` while both still exist.
    ManualScheduler scheduler;
    ClusterNoThumbnails thumbnails;
    ClusterPressCounter parent;
    GridAttachmentCluster *cluster = nullptr;
};

} // namespace

TEST_F(GridAttachmentClusterTest, ChipsNameAndExplainThemselves)
{
    FloaterThumb file = clusterThumb(FloaterThumb::Kind::file);
    file.filename = QStringLiteral("2024:05 report.pdf");
    file.fileExtension = QStringLiteral("pdf");
    const FloaterThumb contact = clusterThumb(FloaterThumb::Kind::contact);
    FloaterThumb code = clusterThumb(FloaterThumb::Kind::code);
    code.codeLanguage = QStringLiteral("ruby");
    show({{file, contact, code}, Qt::black, Qt::blue, true, 8, std::nullopt, 1});

    const QList<GridAttachmentChipButton *> chips = cluster->chips();
    ASSERT_EQ(chips.size(), 3);
    // The colon in the file name is shown as a slash, in the tooltip and in the accessible name
    // alike.
    EXPECT_EQ(chips[0]->toolTip(), QStringLiteral("2024/05 report.pdf"));
    EXPECT_EQ(chips[0]->accessibleName(), QStringLiteral("Attachment: 2024/05 report.pdf"));
    EXPECT_EQ(chips[0]->accessibleDescription(), QStringLiteral("Opens this attachment preview"));
    EXPECT_EQ(chips[1]->accessibleName(), QStringLiteral("Contact"));
    EXPECT_EQ(chips[1]->accessibleDescription(),
              QStringLiteral("Shows this contact's information"));
    EXPECT_EQ(chips[2]->toolTip(), QStringLiteral("Code Block · ruby"));
    EXPECT_EQ(chips[2]->accessibleName(), QStringLiteral("Code attachment: ruby"));
    // Three chips of 44 with two gaps of 8 make 148 by 44. The second chip therefore starts at 44
    // + 8 = 52.
    EXPECT_EQ(cluster->sizeHint(), QSize(3 * 44 + 2 * 8, 44));
    EXPECT_EQ(chips[1]->geometry(), QRect(52, 0, 44, 44));

    // Ten attachments: two chips and "+8"; no tooltips when the card asks for none.
    QList<FloaterThumb> ten(10, clusterThumb(FloaterThumb::Kind::table));
    show({ten, Qt::black, Qt::blue, false, 8, std::nullopt, 1});
    ASSERT_EQ(cluster->chips().size(), 3);
    EXPECT_TRUE(cluster->chips()[0]->toolTip().isEmpty());
    EXPECT_EQ(cluster->chips()[2]->accessibleName(), QStringLiteral("8 more attachments"));
    EXPECT_EQ(cluster->chips()[2]->accessibleDescription(),
              QStringLiteral("Shows all attachments for this note"));

    // Empty inputs must also remove the chips of the previous ones and shrink the cluster to
    // nothing.
    show({});
    EXPECT_TRUE(cluster->chips().isEmpty());
    EXPECT_EQ(cluster->sizeHint(), QSize(0, 0));
}

TEST_F(GridAttachmentClusterTest, HoverReportsTheFileAndDimsTheChip)
{
    FloaterThumb image = clusterThumb(FloaterThumb::Kind::image);
    image.sidecarURL = QUrl::fromLocalFile(QStringLiteral("/data/a.png"));
    QList<std::optional<QUrl>> hovered;
    // Four attachments give two chips and an overflow chip, so all three kinds of hover answer can
    // be tested: a file, an attachment without one, and the overflow.
    QList<FloaterThumb> thumbs(4, clusterThumb(FloaterThumb::Kind::code));
    thumbs[0] = image;
    show({thumbs, Qt::black, Qt::blue, false, 8, std::nullopt, 1});
    cluster->setActions({{}, {}, [&](const std::optional<QUrl> &url) {
                             hovered.append(url);
                         }});
    GridAttachmentChipButton &chip = *cluster->chips()[0];

    sendHover(chip, true);
    // Right after the pointer enters, the chip still has its resting look, because no time has
    // passed on the scheduler.
    EXPECT_EQ(chip.look(), GridAttachmentChipButton::lookAt(0, false, false));
    // The extra 0.1 seconds carry the time past the end of the animation.
    scheduler.advanceSeconds(GridAttachmentChipButton::hoverSeconds + 0.1);
    EXPECT_EQ(chip.look(), (GridAttachmentChipButton::Look{-0.1, 0.92, 1, 0.97}));
    sendHover(chip, false);
    sendHover(*cluster->chips()[1], true);
    sendHover(*cluster->chips()[1], false);
    // The overflow chip reports no hover.
    sendHover(*cluster->chips()[2], true);
    // The image reports its file on entering and nothing on leaving. The code chip has no file, so
    // both of its reports are empty, which makes four in all.
    EXPECT_EQ(hovered, (QList<std::optional<QUrl>>{image.sidecarURL, std::nullopt, std::nullopt,
                                                   std::nullopt}));

    // Reduce Motion: dimmed at once, never shrunk.
    scheduler.advanceSeconds(1);
    // The second just advanced lets the earlier hover animations finish before the setting
    // changes.
    AccessibilitySettings::setReduceMotion(true);
    sendHover(chip, true);
    EXPECT_EQ(chip.look(), (GridAttachmentChipButton::Look{-0.1, 0.92, 1, 1}));
}

TEST_F(GridAttachmentClusterTest, OnlyTheRoundedSquareTakesClicks)
{
    int chipTaps = 0;
    int overflowTaps = 0;
    QList<FloaterThumb> thumbs(5, clusterThumb(FloaterThumb::Kind::textBox));
    show({thumbs, Qt::black, Qt::blue, false, 7, std::nullopt, 0.89});
    cluster->setActions({[&](const FloaterThumb &) { ++chipTaps; }, [&] { ++overflowTaps; }, {}});
    GridAttachmentChipButton &chip = *cluster->chips()[0];
    // The row is 3 × 44 + 2 × 7 = 146 wide before scaling; at 0.89 that gives 129.94 by 39.16.
    EXPECT_EQ(cluster->rowSize(), QSizeF(3 * 44 + 2 * 7, 44) * 0.89);

    QTest::mouseClick(&chip, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1)); // the cut corner
    EXPECT_EQ(chipTaps, 0);
    EXPECT_EQ(parent.presses, 1);
    QTest::mouseClick(&chip, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseClick(cluster->chips()[2], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(chipTaps, 1);
    EXPECT_EQ(overflowTaps, 1);
    // Still the one press from the corner: clicks that a chip takes do not reach the parent as
    // well.
    EXPECT_EQ(parent.presses, 1);
}
