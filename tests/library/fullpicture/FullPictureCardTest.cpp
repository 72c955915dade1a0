/*
 * Drives one Full Picture card through its face inputs and checks what it shows, paints, reports
 * to assistive tools and asks of its actions. A test fills a FanCardFaceInputs, hands it over with
 * show(), changes a field and shows it again, so most checks are about what survives or changes
 * between two sets of inputs. Fades run on a manual scheduler and move only when a test advances
 * it. Actions are recorded as strings, and one scroll model is shared between the fixture and the
 * card's full body. Layout and deferred deletion need their events processed before the results
 * can be read.
 */
#include "cardbody/FakeCardBodyContext.h"
#include "library/cardbody/CardBodyView.h"
#include "library/fullpicture/FullPictureBodyContent.h"
#include "library/fullpicture/FullPictureBodyLayer.h"
#include "library/fullpicture/FullPictureBodyLayers.h"
#include "library/fullpicture/FullPictureCard.h"
#include "windows/services/FullPictureCardActions.h"
#include "library/fullpicture/FullPictureCardBadges.h"
#include "library/fullpicture/FullPictureDictationIndicator.h"
#include "library/fullpicture/FullPictureCardGeometry.h"
#include "library/fullpicture/FullPictureStackBadge.h"
#include "library/fullpicture/MarqueeText.h"
#include "model/fan/FanCardScrollModel.h"
#include "model/fan/FanVideoPlaybackController.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/chips/RecordingIndicatorPill.h"
#include "widgets/fan/cards/FanCardSlot.h"
#include "widgets/fan/cards/FanScrollOffsetLayer.h"
#include "widgets/fan/cards/FanScrollingBodySlot.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QLabel>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Stands in for the window's actions: each request becomes one line of text with the note's
// identifier first, so a test can compare a whole sequence of calls at once. An absent reminder is
// written as "-".
struct RecordedCardActions final : FullPictureCardActions
{
    void openNoteReminders(const QUuid &noteID, const std::optional<QUuid> &reminderID) override
    {
        calls.append(QStringLiteral("reminders %1 %2")
                         .arg(noteID.toString(), reminderID ? reminderID->toString() : u"-"_qs));
    }
    void stepPreviewTally(const QUuid &noteID, const QUuid &tallyID, bool increment) override
    {
        calls.append(
            QStringLiteral("tally %1 %2 %3")
                .arg(noteID.toString(), tallyID.toString(), increment ? u"+"_qs : u"-"_qs));
    }
    void performPreviewObjectControl(const QUuid &noteID, const QUuid &objectID,
                                     const FanObjectControl &) override
    {
        calls.append(QStringLiteral("control %1 %2").arg(noteID.toString(), objectID.toString()));
    }
    std::optional<QUuid> dictatingNoteID() const override { return dictating; }
    // The context object is ignored and the returned connection is empty, so a callback stays in
    // the list for as long as this object lives.
    QMetaObject::Connection observeDictation(QObject *, std::function<void()> changed) override
    {
        observers.append(std::move(changed));
        return {};
    }
    void stopDictationFromCard() override { calls.append(QStringLiteral("stop dictation")); }
    // The new note is stored before the callbacks run, so a callback that asks dictatingNoteID()
    // gets the new answer and not the previous one.
    void dictateInto(std::optional<QUuid> noteID)
    {
        dictating = noteID;
        for (const auto &changed : std::as_const(observers))
            changed();
    }
    QStringList calls;
    std::optional<QUuid> dictating;
    QList<std::function<void()>> observers;
};

class FullPictureCardTest : public testing::Test
{
protected:
    // The setting is static and outlives a test, and one test turns it on. Resetting it both
    // before and after keeps the fades of other tests running.
    void SetUp() override { AccessibilitySettings::setReduceMotion(false); }
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    // Makes a centred card's inputs with a fresh note identifier, so two calls describe two
    // different notes. A test that needs the same note must change and reuse one value.
    static FanCardFaceInputs inputsFor(const QString &body = u"Milk, eggs and bread"_qs)
    {
        FanCardFaceInputs inputs;
        inputs.note.id = QUuid::createUuid();
        inputs.note.title = QStringLiteral("Groceries");
        inputs.note.bodyPreview = body;
        inputs.note.topHex = QStringLiteral("FFF59D");
        inputs.note.bottomHex = QStringLiteral("FFF59D");
        inputs.note.textHex = QStringLiteral("000000");
        inputs.note.resolvedBorderHex = QStringLiteral("000000");
        inputs.note.properBorderHex = QStringLiteral("FFFFFF");
        inputs.note.modifiedDate = Date::now();
        inputs.isCentered = true;
        return inputs;
    }
    void show(const FanCardFaceInputs &inputs) { card.setFaceInputs(inputs); }
    // Adds a full body of 60 short lines, long enough to scroll, and points the inputs at the
    // fixture's scroll model. The body belongs to the same note as the inputs. `active` decides
    // only whether the full body is the one shown; it is supplied either way.
    FanCardFaceInputs withFullBody(FanCardFaceInputs inputs, bool active)
    {
        inputs.fullBody = FanFullPreview{};
        inputs.fullBody->noteID = inputs.note.id;
        inputs.fullBody->body = QStringLiteral("Milk\n").repeated(60);
        inputs.bodyScroll = &scroll;
        inputs.fullBodyActive = active;
        return inputs;
    }
    // Reads what the card passed on to its preview body. The card must have body layers, so this
    // cannot be used while a locked note is shown.
    const StructuredCardBody &previewInputs() const
    {
        return card.bodyLayers()->previewContent().bodyView()->inputs();
    }
    // A new QImage has undefined pixels, so it is cleared first; parts the card does not paint
    // stay transparent.
    QImage rendered()
    {
        QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        card.render(&image);
        return image;
    }
    // Both conditions must hold: the layer is marked invisible and offers no children, so a reader
    // cannot reach the text inside it either.
    static bool isAccessiblyHidden(FullPictureBodyLayer &layer)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&layer);
        return face->childCount() == 0 && face->state().invisible;
    }
    QString accessibleDescription()
    {
        return QAccessible::queryAccessibleInterface(&card)->text(QAccessible::Description);
    }

    // The card is built from references and pointers to the members above it, so it stays last: it
    // is then constructed after them and destroyed before them.
    ManualScheduler scheduler;
    FakeCardBodyContext::Buttons buttons;
    RecordedCardActions actions;
    FanCardScrollModel scroll;
    FullPictureCard card{{scheduler, buttons, {}, &actions}};
};

TEST_F(FullPictureCardTest, ALockedNoteShowsTheLockAndItsFooterAndBuildsNoBody)
{
    FanCardFaceInputs locked = inputsFor();
    locked.note.isLocked = true;
    // The inputs ask for a hidden footer and an active full body at once. The lock overrides both:
    // the footer stays opaque and no body layers are built.
    locked.hidesFooter = true;
    show(withFullBody(locked, true));
    EXPECT_EQ(card.bodyLayers(), nullptr);
    EXPECT_DOUBLE_EQ(card.footerOpacity(), 1);
    EXPECT_FALSE(card.footerText().isEmpty());
    // Assistive tools read the painted words.
    EXPECT_EQ(accessibleDescription(), u"Locked, "_qs + card.footerText());

    // The note is still locked, but unlocked for the session, and that is enough to build the body
    // and to drop "Locked" from the description.
    locked.note.isSessionUnlocked = true;
    locked.hidesFooter = false;
    show(locked);
    ASSERT_NE(card.bodyLayers(), nullptr);
    ASSERT_NE(card.bodyLayers()->previewContent().bodyView(), nullptr);
    EXPECT_EQ(previewInputs().bodyPreview, locked.note.bodyPreview);
    EXPECT_EQ(accessibleDescription(), card.footerText());
}

TEST_F(FullPictureCardTest, TheFooterFadesOutAndBackWhileTheQuickJotCoversItAndKeepsItsPlace)
{
    FanCardFaceInputs inputs = inputsFor();
    show(inputs);
    const QRectF bodyBefore = card.geometryNow().body;
    inputs.hidesFooter = true;
    show(inputs);
    // The fade is part way at 0.1 seconds and has ended by 0.25, the sum of the two advances.
    scheduler.advanceSeconds(0.1);
    EXPECT_GT(card.footerOpacity(), 0);
    EXPECT_LT(card.footerOpacity(), 1);
    scheduler.advanceSeconds(0.15);
    EXPECT_DOUBLE_EQ(card.footerOpacity(), 0);
    // Only the opacity changes. The footer keeps its space, so the body does not grow or jump
    // while the footer is covered.
    EXPECT_EQ(card.geometryNow().body, bodyBefore);
    EXPECT_EQ(accessibleDescription(), QString());

    // With reduced motion the footer is back in full without any advance of the scheduler.
    AccessibilitySettings::setReduceMotion(true);
    inputs.hidesFooter = false;
    show(inputs);
    EXPECT_DOUBLE_EQ(card.footerOpacity(), 1);
}

TEST_F(FullPictureCardTest, WithoutItsFullBodyTheCentredCardKeepsShowingItsPreview)
{
    FanCardFaceInputs inputs = inputsFor();
    // The full body is asked for but its text has not been supplied. The preview must then stay
    // visible and keep taking the mouse, or the card would be blank or dead to clicks.
    inputs.fullBodyActive = true;
    show(inputs);
    FullPictureBodyLayer &preview = card.bodyLayers()->previewLayer();
    EXPECT_EQ(card.bodyLayers()->fullLayer(), nullptr);
    EXPECT_TRUE(preview.isShown());
    EXPECT_FALSE(preview.testAttribute(Qt::WA_TransparentForMouseEvents));
    // isVisibleTo() asks whether the content would be visible if the card were, which works
    // although the card itself is never shown here.
    EXPECT_TRUE(preview.content().isVisibleTo(&card));
}

TEST_F(FullPictureCardTest, TheFullLayerWaitsUnseenAndSwitchingKeepsBothLayersAndTheScroll)
{
    card.show();
    // The full layer is built ahead of its use. Until it is active it must be out of sight, let
    // the mouse through to the preview and be hidden from assistive tools.
    show(withFullBody(inputsFor(), false));
    FullPictureBodyLayers &layers = *card.bodyLayers();
    FullPictureBodyLayer *full = layers.fullLayer();
    ASSERT_NE(full, nullptr);
    FanScrollingBodySlot *slot = layers.fullSlot();
    EXPECT_FALSE(full->content().isVisibleTo(&card));
    EXPECT_TRUE(full->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(isAccessiblyHidden(*full));
    EXPECT_TRUE(layers.previewLayer().isShown());
    EXPECT_FALSE(isAccessiblyHidden(layers.previewLayer()));

    // inputsFor() makes a new identifier, so this is also another note; the same layer and slot
    // are still expected, now with the roles of the two layers exchanged.
    FanCardFaceInputs active = withFullBody(inputsFor(), true);
    show(active);
    EXPECT_EQ(layers.fullLayer(), full);
    EXPECT_EQ(layers.fullSlot(), slot);
    EXPECT_TRUE(full->content().isVisibleTo(&card));
    EXPECT_FALSE(full->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(isAccessiblyHidden(*full));
    EXPECT_TRUE(layers.previewLayer().testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(isAccessiblyHidden(layers.previewLayer()));
    EXPECT_EQ(layers.fullContent()->bodyView()->inputs().bodyPreview, active.fullBody->body);

    // Away and back, with new text of the same body: it stays where it was scrolled.
    QCoreApplication::processEvents();
    // The range is known only once the events above have been processed. It has to exceed 40 so
    // that the offset set next lies inside it.
    ASSERT_GT(scroll.maxScroll(), 40);
    scroll.setOffset(40);
    active.fullBodyActive = false;
    show(active);
    active.fullBodyActive = true;
    // The text changes in the same step that makes the full body active again, so neither the
    // switch nor the new text may rebuild the slot or send the scroll back to the top.
    active.fullBody->body = QStringLiteral("Eggs\n").repeated(60);
    show(active);
    QCoreApplication::processEvents();
    EXPECT_EQ(layers.fullSlot(), slot);
    EXPECT_DOUBLE_EQ(scroll.offset(), 40);
}

TEST_F(FullPictureCardTest, ANewScaleKeepsTheFullBodyAndScalesItsFade)
{
    FanCardFaceInputs inputs = withFullBody(inputsFor(), true);
    inputs.scale = 1;
    show(inputs);
    FanScrollingBodySlot *slot = card.bodyLayers()->fullSlot();
    ASSERT_NE(slot, nullptr);
    // At scale 1 the fade has its base length; at scale 2 it must be twice that, in the same slot,
    // so a change of scale does not cost the full body its state.
    EXPECT_DOUBLE_EQ(slot->layer().fade(), FullPictureBodyLayers::fadeLength);

    inputs.scale = 2;
    show(inputs);
    EXPECT_EQ(card.bodyLayers()->fullSlot(), slot);
    EXPECT_DOUBLE_EQ(slot->layer().fade(), 2 * FullPictureBodyLayers::fadeLength);
}

TEST_F(FullPictureCardTest, AFullLayerWithoutItsScrollModelGoesOnALaterTurnAndNoLongerMeasures)
{
    card.show();
    FanCardFaceInputs inputs = withFullBody(inputsFor(), true);
    show(inputs);
    QCoreApplication::processEvents();
    // A QPointer turns null when the layer is destroyed, which lets the test tell a layer the card
    // has let go from one that is really deleted.
    const QPointer<FullPictureBodyLayer> full = card.bodyLayers()->fullLayer();
    ASSERT_TRUE(scroll.hasMeasured());

    // Without a scroll model the card drops the full layer at once and returns to the preview, but
    // the object itself must survive this call.
    inputs.bodyScroll = nullptr;
    show(inputs);
    EXPECT_EQ(card.bodyLayers()->fullLayer(), nullptr);
    EXPECT_TRUE(card.bodyLayers()->previewLayer().isShown());
    ASSERT_FALSE(full.isNull());
    // Clearing the measurement before the layer is destroyed exposes a late report: if the dying
    // layer still measured, hasMeasured() would be true again at the end.
    scroll.reset();
    // The deferred deletions are sent explicitly because processEvents() does not carry them out
    // by itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(full.isNull());
    EXPECT_FALSE(scroll.hasMeasured());
}

TEST_F(FullPictureCardTest, AnEmptyNoteShowsItsPlaceholderInEitherBody)
{
    FanCardFaceInputs inputs = withFullBody(inputsFor(QString()), true);
    // Spaces and line breaks alone count as empty, so the full body shows the placeholder just as
    // the preview does with an empty string.
    inputs.fullBody->body = QStringLiteral("  \n\n ");
    show(inputs);
    EXPECT_TRUE(card.bodyLayers()->previewContent().showsPlaceholder());
    EXPECT_TRUE(card.bodyLayers()->fullContent()->showsPlaceholder());
    EXPECT_EQ(card.bodyLayers()->previewContent().placeholder().text(), u"Empty note"_qs);

    // Objects without text still make a body.
    StructuredCardPreview divider;
    divider.kind = StructuredCardPreview::Kind::divider;
    divider.objectID = QUuid::createUuid();
    // A divider has no text, yet its presence alone must replace the placeholder with a real body
    // that holds one object.
    inputs.note.topStructureds = {divider};
    show(inputs);
    EXPECT_FALSE(card.bodyLayers()->previewContent().showsPlaceholder());
    EXPECT_EQ(previewInputs().structureds.size(), 1);
}

TEST_F(FullPictureCardTest, OnlyTheCentredCardWiresItsBodyAndEachActionNamesTheNote)
{
    // The callback returns null because nothing is played here; only the controller's address is
    // compared.
    FanVideoPlaybackController video{[](const QString &) {
        return nullptr;
    }};
    FanCardFaceInputs inputs = inputsFor();
    inputs.videoPlayback = &video;
    inputs.onChecklistItemToggle = [](const QUuid &, const QUuid &) {
    };
    inputs.onStructuredControlHover = [](const QUuid &, bool) {
    };
    // The handlers and the video controller are all supplied, so their absence from the body below
    // comes from the card not being centred.
    inputs.isCentered = false;
    show(inputs);
    {
        // This is a reference to the inputs held by the body view, so it is kept in a block of its
        // own and fetched afresh after the next show().
        const StructuredCardBody &body = previewInputs();
        EXPECT_FALSE(body.onChecklistItemToggle || body.onObjectControlTap ||
                     body.onInteractiveObjectHover || body.onInlineReminderTap ||
                     body.onInlineTallyStep);
        EXPECT_FALSE(body.fanNoteID.has_value());
        EXPECT_EQ(body.fanVideoPlayback, nullptr);
    }

    inputs.isCentered = true;
    show(inputs);
    const StructuredCardBody &body = previewInputs();
    EXPECT_TRUE(body.onChecklistItemToggle && body.onInteractiveObjectHover);
    EXPECT_EQ(body.fanNoteID, inputs.note.id);
    EXPECT_EQ(body.fanVideoPlayback, &video);
    const QUuid item = QUuid::createUuid();
    // The handlers receive only the object's identifier; the card has to add the note's. The
    // reminder badge stands for the whole note, so its click names no reminder and is recorded
    // with "-".
    body.onInlineTallyStep(item, true);
    body.onObjectControlTap(item, FanObjectControl{});
    body.onInlineReminderTap(item);
    card.reminderBadge().click();
    const QString note = inputs.note.id.toString(), id = item.toString();
    EXPECT_EQ(actions.calls,
              (QStringList{u"tally %1 %2 +"_qs.arg(note, id), u"control %1 %2"_qs.arg(note, id),
                           u"reminders %1 %2"_qs.arg(note, id), u"reminders %1 -"_qs.arg(note)}));
}

TEST_F(FullPictureCardTest, TheTitleRowKeepsRoomForItsBadgesAndTheReminderBadgeItsHitArea)
{
    FanCardFaceInputs inputs = inputsFor();
    inputs.scale = 1;
    // A title made only of white space is shown as "Untitled".
    inputs.note.title = QStringLiteral("  \n ");
    inputs.note.isPinned = true;
    inputs.note.hasReminders = true;
    inputs.note.remindersSilenced = true;
    show(inputs);
    EXPECT_EQ(card.title().text(), u"Untitled"_qs);
    const FullPictureCardGeometry geometry = card.geometryNow();
    // The title starts 36 points in. The reminder's box takes 14 and a gap of 4 follows, so the
    // star begins at 18, which leaves another 18 for the star and the space before the title.
    EXPECT_NEAR(card.title().geometry().left() - geometry.header.left(), 36, 1);
    EXPECT_EQ(card.reminderBadge().size(), QSize(28, 28));
    // The hit area reaches past the reminder's 14-point box, which comes before the star.
    EXPECT_NEAR(card.reminderBadge().geometry().center().x() + 7 + 4,
                card.pinStar().geometry().left(), 1);
    EXPECT_EQ(card.reminderBadge().symbol(), u"zzz"_qs);
    EXPECT_EQ(card.reminderBadge().toolTip(), u"Reminders silenced"_qs);
    EXPECT_EQ(card.reminderBadge().accessibleName(), u"Reminders silenced"_qs);

    // Past scale 2 the icon outgrows the hit area, which stays 28 points square at its centre.
    inputs.scale = 3;
    show(inputs);
    FullPictureReminderBadge &badge = card.reminderBadge();
    // Three times the 14-point box is 42, now larger than the 28-point minimum, so the widget
    // grows while the area that takes clicks does not.
    EXPECT_EQ(badge.size(), QSize(42, 42));
    // Sends a press and a release straight to the badge at an offset from its centre and tells
    // whether an action was recorded. Earlier calls are cleared first so that they cannot count as
    // a hit.
    const auto clicksAt = [&](QPointF fromCentre) {
        actions.calls.clear();
        const QPointF at = QRectF(badge.rect()).center() + fromCentre;
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, badge.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&badge, &event);
        }
        return !actions.calls.isEmpty();
    };
    // The hit area reaches 14 points from the centre on both axes. The offset (13, -13) is inside
    // that square, though a circle of radius 14 would leave it out, while 17 is past the edge yet
    // still inside the widget, which reaches 21.
    EXPECT_TRUE(clicksAt({13, -13}));
    EXPECT_FALSE(clicksAt({17, 0}));
    EXPECT_FALSE(clicksAt({0, -17}));

    inputs.scale = 1;
    inputs.note.isPinned = false;
    inputs.note.hasReminders = false;
    show(inputs);
    EXPECT_TRUE(card.reminderBadge().isHidden());
    EXPECT_TRUE(card.pinStar().isHidden());
    // With both badges gone their room is given back, and the title starts at the header's left
    // edge.
    EXPECT_NEAR(card.title().geometry().left(), geometry.header.left(), 1);
}

TEST_F(FullPictureCardTest, TheBorderAndHighlightFollowTheNotesOpacityAndDarkPaperLightensTheBorder)
{
    FanCardFaceInputs inputs = inputsFor();
    // A point on the paper's left edge, half way down, where the border is drawn and the title and
    // footer do not reach.
    const QPoint border = [&] {
        const QRectF paper = card.cardRect();
        return QPoint(int(paper.left()), int(paper.center().y()));
    }();
    // Shows the same note with another opacity and appearance and reads back the one border pixel,
    // so the colours differ only through those two values.
    const auto borderPixel = [&](double opacity, bool dark) {
        inputs.note.surfaceOpacity = opacity;
        inputs.note.isRenderingDark = dark;
        show(inputs);
        return rendered().pixelColor(border);
    };
    // At opacity 0 the border is not drawn and the pixel shows bare paper, which gives the
    // reference for the other colours. Dark rendering must not change it.
    const QColor paper = borderPixel(0, false);
    const QColor light = borderPixel(1, false);
    const QColor dark = borderPixel(1, true);
    EXPECT_EQ(paper, borderPixel(0, true));
    // The black border must be clearly darker than the yellow paper. On dark paper it is
    // lightened, and the margins of 40 and 10 keep small blending differences from deciding the
    // result.
    EXPECT_LT(light.lightness(), paper.lightness() - 40);
    EXPECT_GT(dark.lightness(), light.lightness() + 10);
}

TEST_F(FullPictureCardTest, ABadPaperColourDrawsGreyAndTheDividerOnlyWhenNotHidden)
{
    FanCardFaceInputs inputs = inputsFor(QString());
    // Three digits are not accepted as a colour here, so the paper falls back to the mid grey
    // checked below.
    inputs.note.topHex = QStringLiteral("FFF");
    inputs.note.bottomHex = QStringLiteral("FFF");
    show(inputs);
    const FullPictureCardGeometry geometry = card.geometryNow();
    ASSERT_TRUE(geometry.divider.has_value());
    // The point is taken while the divider exists, because its geometry is gone once it is hidden;
    // the same pixel is then read in both images.
    const QPoint onDivider(int(geometry.divider->center().x()), int(geometry.divider->top()));
    const QImage withDivider = rendered();
    EXPECT_EQ(withDivider.pixelColor(geometry.paper.center().toPoint()), QColor(128, 128, 128));
    EXPECT_LT(withDivider.pixelColor(onDivider).lightness(), 128);

    inputs.note.isTitleDividerHidden = true;
    show(inputs);
    // Hiding removes the divider from the layout as well as from the painting, so the pixel must
    // be plain paper again.
    EXPECT_FALSE(card.geometryNow().divider.has_value());
    EXPECT_EQ(rendered().pixelColor(onDivider), QColor(128, 128, 128));
}

TEST_F(FullPictureCardTest, TheStackBadgeShowsOnlyForAStackAndNamesItInABubbleThatTakesNoClicks)
{
    FanCardFaceInputs inputs = inputsFor();
    show(inputs);
    EXPECT_TRUE(card.stackBadge().isHidden());

    inputs.note.stackName = QStringLiteral("Errands");
    show(inputs);
    FullPictureStackBadge &badge = card.stackBadge();
    EXPECT_FALSE(badge.isHidden());
    EXPECT_EQ(badge.accessibleName(), u"In stack Errands"_qs);
    const QPointF centre = QRectF(badge.rect()).center();
    // The move is sent directly to the badge with no button held, so hovering is tested without
    // placing the real pointer.
    QMouseEvent move(QEvent::MouseMove, centre, badge.mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&badge, &move);
    EXPECT_TRUE(badge.isHovered());
    // The bubble is still fading in after 0.06 seconds and is complete by 0.16 in total.
    scheduler.advanceSeconds(0.06);
    EXPECT_GT(card.stackBubble().opacity(), 0);
    EXPECT_LT(card.stackBubble().opacity(), 1);
    scheduler.advanceSeconds(0.1);
    EXPECT_DOUBLE_EQ(card.stackBubble().opacity(), 1);
    EXPECT_EQ(card.stackBubble().name(), u"Errands"_qs);
    EXPECT_TRUE(card.stackBubble().testAttribute(Qt::WA_TransparentForMouseEvents));
    // The bubble sits entirely above the badge, so it does not cover what the pointer is on.
    EXPECT_LT(card.stackBubble().geometry().bottom(), badge.geometry().top());

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&badge, &leave);
    scheduler.advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(card.stackBubble().opacity(), 0);
}

TEST_F(FullPictureCardTest, TheBubbleGoesAtOnceWithTheStackWhileHovered)
{
    card.show();
    FanCardFaceInputs inputs = inputsFor();
    inputs.note.stackName = QStringLiteral("Errands");
    show(inputs);
    FullPictureStackBadge &badge = card.stackBadge();
    const QPointF centre = QRectF(badge.rect()).center();
    QMouseEvent move(QEvent::MouseMove, centre, badge.mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&badge, &move);
    scheduler.advanceSeconds(0.2);
    ASSERT_DOUBLE_EQ(card.stackBubble().opacity(), 1);

    // The badge goes while the pointer is still over it, and no leave event is sent, so the change
    // of inputs alone must take the bubble away.
    inputs.note.stackName.reset();
    show(inputs);
    // The first step advances by nothing and checks the state at once; the later ones make sure
    // that no fade still running brings the bubble back.
    for (const double later : {0.0, 0.06, 0.1}) {
        scheduler.advanceSeconds(later);
        EXPECT_DOUBLE_EQ(card.stackBubble().opacity(), 0) << later;
        EXPECT_TRUE(card.stackBubble().isHidden()) << later;
    }
}

// The shadow round the card lies over the neighbouring cards of the fan; it must not take their
// pointer.
TEST_F(FullPictureCardTest, InTheFanOnlyThePaperTakesThePointer)
{
    QGraphicsScene scene;
    // This card has no actions object, so it must also work with null there. The slot embeds it in
    // the scene, which is why a proxy widget can be asked for below.
    auto *face = new FullPictureCard({scheduler, buttons, {}, nullptr});
    FanCardSlot::Inputs inputs;
    inputs.note = inputsFor().note;
    inputs.hasAppeared = true;
    auto *slot = new FanCardSlot(face, inputs, {}, scheduler);
    scene.addItem(slot);
    QGraphicsProxyWidget *proxy = face->graphicsProxyWidget();
    const QRectF paper = face->cardRect();
    // The widget is wider than its paper because it leaves room for the shadow, so the proxy's
    // shape has to be narrower than the widget's rectangle.
    EXPECT_GT(face->width(), paper.width());
    EXPECT_TRUE(proxy->contains(paper.center()));
    EXPECT_FALSE(proxy->contains(paper.bottomLeft() + QPointF(-4, 4)));
    // Seen from the slot, the paper's centre must fall on the centre of the card size, so the
    // extra room round the paper does not shift the card in the fan.
    const QPointF shown = proxy->mapToParent(paper.center());
    EXPECT_NEAR(shown.x(), FanCardSlot::cardSize.width() / 2, 1);
    EXPECT_NEAR(shown.y(), FanCardSlot::cardSize.height() / 2, 1);
}

} // namespace

TEST_F(FullPictureCardTest, AStopButtonShowsOnTheCardOfTheNoteDictatedInto)
{
    const FanCardFaceInputs inputs = inputsFor();
    show(inputs);
    RecordingIndicatorPill *button = card.dictationIndicator()->button();
    // isHidden() reads the button's own flag. The card is never shown here, so isVisible() would
    // be false even for a button that is meant to appear.
    EXPECT_TRUE(button->isHidden());
    // Dictation into some other note also notifies this card, which has to compare identifiers and
    // keep its button hidden.
    actions.dictateInto(QUuid::createUuid());
    EXPECT_TRUE(button->isHidden());
    actions.dictateInto(inputs.note.id);
    ASSERT_FALSE(button->isHidden());
    EXPECT_EQ(button->toolTip(), u"Stop dictation"_qs);
    // Over the card's top-trailing corner.
    EXPECT_GT(button->geometry().center().x(), card.cardRect().center().x());
    EXPECT_LT(button->geometry().center().y(), card.cardRect().center().y());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(actions.calls, QStringList{u"stop dictation"_qs});
    // When dictation ends the observer runs once more with no note, and that is what hides the
    // button; the click above only asks for the stop.
    actions.dictateInto(std::nullopt);
    EXPECT_TRUE(button->isHidden());
}
