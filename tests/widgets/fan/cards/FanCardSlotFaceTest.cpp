/*
 * Builds one selected card on the shared fixture and follows its inputs through the slot to the
 * recording face: place, scale, search text, callbacks and body. The same card is then changed
 * twice, so the later checks build on the state the earlier ones left.
 */
#include "fan/cards/FanCardSlotFixture.h"
#include "model/fan/FanCardScrollModel.h"
#include "widgets/fan/cards/FanScrollingBodySlot.h"

#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QLabel>

namespace {

using FanCardSlotFace = FanCardSlotFixture;

TEST_F(FanCardSlotFace, TheFaceIsCentredInTheFrameAndGetsTheCardsValues)
{
    FanCardScrollModel scroll;
    FanCardSlot::Inputs inputs = inputsAt(0);
    inputs.fullBody = FanFullPreview{};
    inputs.fullBody->noteID = inputs.note.id;
    inputs.fullBody->body = QStringLiteral("First line\n<b>not bold</b>");
    inputs.fullBodyActive = true;
    inputs.bodyScroll = &scroll;
    inputs.searchQuery = QStringLiteral("line");
    FanCardSlot &selected = addCard(inputs);
    RecordingFanCardFace &face = faceOf(selected);

    const QGraphicsItem *faceProxy = face.graphicsProxyWidget();
    // mapRectToParent() includes the proxy's own transform, so this is the scaled rectangle, and
    // its middle must match the middle of the card.
    const QRectF shown = faceProxy->mapRectToParent(faceProxy->boundingRect());
    EXPECT_NEAR(shown.center().x(), FanCardSlot::cardSize.width() / 2, 1e-9);
    EXPECT_NEAR(shown.center().y(), FanCardSlot::cardSize.height() / 2, 1e-9);

    const FanCardFaceInputs &given = face.faceInputs();
    EXPECT_TRUE(given.isCentered);
    EXPECT_DOUBLE_EQ(given.scale, 0.945);
    EXPECT_DOUBLE_EQ(given.objectReferenceWidth, 234.36);
    EXPECT_EQ(given.searchQuery, QStringLiteral("line"));
    EXPECT_EQ(given.bodyScroll, &scroll);
    EXPECT_TRUE(given.fullBodyActive);
    const QUuid checklist = QUuid::createUuid(), item = QUuid::createUuid();
    // Called as the face would call it; the pair must come out in the fixture's list with the
    // checklist first.
    given.onChecklistItemToggle(checklist, item);
    EXPECT_EQ(toggles, (QList<std::pair<QUuid, QUuid>>{{checklist, item}}));

    // The selected card scrolls its whole body, shown as written.
    FanScrollingBodySlot *body = face.bodySlot();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isVisibleTo(&face));
    EXPECT_EQ(body->traceLabel(), inputs.note.title);
    auto *text = qobject_cast<QLabel *>(body->content());
    ASSERT_NE(text, nullptr);
    // In plain text the bold tags in the body stay readable characters instead of becoming
    // formatting.
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(text->text(), inputs.fullBody->body);

    change(selected, [](auto &inputs) { inputs.fullBodyActive = false; });
    EXPECT_FALSE(body->isVisibleTo(&face));
    // Off the centre the face has no body slot at all, so body must not be used from here on.
    change(selected, [](auto &inputs) { inputs.distance = 1; });
    EXPECT_FALSE(face.faceInputs().isCentered);
    EXPECT_EQ(face.bodySlot(), nullptr);
}

} // namespace
