/*
 * Drives the colour picker with key, mouse and accessibility input and checks the hex it emits
 * against the hue, saturation and brightness it keeps. Most tests go through a host that records
 * an emitted hex and sets it straight back, so an edit makes the full round trip before the next
 * check. That echo matters: a hex has 8 bits a channel and a grey has no hue, so the picker must
 * not rebuild its finer state from its own output.
 */
#include "widgets/color/HexField.h"
#include "widgets/color/HueStrip.h"
#include "widgets/color/MirvoColorPicker.h"
#include "widgets/color/SaturationBrightnessPad.h"

#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// A host that holds the hex and hands every change back, as a binding does.
struct Host
{
    explicit Host(MirvoColorPicker::Layout layout = MirvoColorPicker::Layout::Full,
                  const QString &initial = QStringLiteral("FF8800"))
        : picker(layout)
    {
        // Set before the connection is made, so the starting colour can't show up in writes and a
        // test can count entries from zero.
        picker.setHex(initial);
        QObject::connect(&picker, &MirvoColorPicker::hexChanged, &picker,
                         [this](const QString &hex) {
                             writes.append(hex);
                             // The echo runs inside the picker's own signal, so setHex is
                             // re-entered here and must not emit again for the same hex, or the
                             // two would call each other without end.
                             picker.setHex(hex);
                         });
        picker.show();
        // Qt gives keyboard focus to a widget in the active window, and the tests that leave the
        // field depend on that focus.
        QApplication::setActiveWindow(&picker);
    }

    QLineEdit *field() const { return picker.hexField()->lineEdit(); }
    // Selecting the old text first lets the first key replace it. The field keeps the focus
    // afterwards, so a test decides whether Return, Escape or a loss of focus ends the edit.
    void type(const QString &text)
    {
        field()->setFocus();
        field()->selectAll();
        QTest::keyClicks(field(), text);
    }

    MirvoColorPicker picker;
    QStringList writes;
};

// A click at an exact point; QTest reads the origin as "the centre".
void clickAt(QWidget *widget, const QPointF &position)
{
    const QPointF global = widget->mapToGlobal(position);
    QMouseEvent press(QEvent::MouseButtonPress, position, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, position, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

TEST(MirvoColorPickerTest, TheHexFieldCommitsThreeOrSixDigitsAndRevertsAnythingElse)
{
    Host host;
    // Three digits are doubled one by one: a, b and c become AA, BB and CC.
    host.type(QStringLiteral("abc"));
    QTest::keyClick(host.field(), Qt::Key_Return);
    EXPECT_EQ(host.picker.hex(), QStringLiteral("AABBCC"));
    // A single entry shows that the host's echo did not cause a second write.
    EXPECT_EQ(host.writes, QStringList{QStringLiteral("AABBCC")});
    EXPECT_EQ(host.picker.currentHex(), QStringLiteral("AABBCC"));

    // Six characters but five hex digits, so a check of the length alone would let it through.
    host.type(QStringLiteral("12 ab5"));
    QTest::keyClick(host.field(), Qt::Key_Return);
    EXPECT_EQ(host.field()->text(), QStringLiteral("AABBCC"));
    EXPECT_EQ(host.picker.hex(), QStringLiteral("AABBCC"));
    EXPECT_EQ(host.writes.size(), 1);

    // Leaving the field commits what was typed.
    host.type(QStringLiteral("#12ab56"));
    // Losing focus takes the same path as Return, and the leading # and the lower case are
    // normalised away.
    host.field()->clearFocus();
    EXPECT_EQ(host.picker.hex(), QStringLiteral("12AB56"));

    // Escape puts the stored colour back and leaves the field.
    host.type(QStringLiteral("000"));
    // 000 would be a valid colour, and Escape also drops the focus, which normally commits. The
    // old text therefore has to be back before the focus goes, or the hex would end up as 000000.
    QTest::keyClick(host.field(), Qt::Key_Escape);
    EXPECT_EQ(host.field()->text(), QStringLiteral("12AB56"));
    EXPECT_FALSE(host.field()->hasFocus());
    EXPECT_EQ(host.picker.hex(), QStringLiteral("12AB56"));
}

TEST(MirvoColorPickerTest, AHexFromTheHostMovesPadAndStripUnlessItIsNoColour)
{
    Host host(MirvoColorPicker::Layout::Full, QStringLiteral("808080"));
    EXPECT_EQ(host.picker.hue(), 0);
    EXPECT_EQ(host.picker.saturation(), 0);
    // 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(host.picker.brightness(), 0.502, 0.001);
    // At saturation 0 the knob's centre is 7.5 in from the left, and at hue 0 the bar's centre is
    // 2 from the top, so neither marker is centred on the very edge.
    EXPECT_EQ(host.picker.pad()->knobCentre().x(), 7.5);
    EXPECT_EQ(host.picker.hueStrip()->barCentreY(), 2);

    host.picker.setHex(QStringLiteral("#ff8800"));
    // Red is the highest channel and blue is 0, so the hue is 60 * 136 / 255 = 32 degrees, and 32
    // / 360 is 0.0889.
    EXPECT_NEAR(host.picker.hue(), 0.0889, 0.0001);
    EXPECT_EQ(host.picker.saturation(), 1);
    EXPECT_EQ(host.picker.brightness(), 1);
    EXPECT_EQ(host.picker.hexField()->draft(), QStringLiteral("#FF8800"));

    // Text that is no colour leaves the pad and the strip where they were, but it can't be saved,
    // so the button goes off.
    for (const QString &notAColour : {QStringLiteral("zzz"), QString()}) {
        host.picker.setHex(notAColour);
        EXPECT_NEAR(host.picker.hue(), 0.0889, 0.0001);
        EXPECT_EQ(host.picker.saturation(), 1);
        EXPECT_FALSE(host.picker.saveButton()->isEnabled());
    }
    EXPECT_TRUE(host.writes.isEmpty()) << "loading a colour writes nothing back";
}

TEST(MirvoColorPickerTest, ThePadMapsEdgeToEdgeAndKeepsTheHueOfAGrey)
{
    Host host;
    SaturationBrightnessPad *pad = host.picker.pad();
    const double hue = host.picker.hue();
    // The top left corner is saturation 0 at full brightness, which is white whatever the hue.
    clickAt(pad, QPointF(0, 0));
    EXPECT_EQ(host.writes.last(), QStringLiteral("FFFFFF"));
    EXPECT_EQ(host.picker.hue(), hue) << "the host's echo of a grey keeps the hue";
    // An x equal to the width lies one past the last pixel and still maps to saturation 1. Getting
    // FF8800 back, and not a red, shows that the hue survived the white.
    QTest::mouseClick(pad, Qt::LeftButton, {}, QPoint(pad->width(), 0));
    EXPECT_EQ(host.writes.last(), QStringLiteral("FF8800"));

    QTest::mouseClick(pad, Qt::LeftButton, {}, QPoint(0, pad->height()));
    EXPECT_EQ(host.picker.saturation(), 0);
    EXPECT_EQ(host.picker.brightness(), 0);
    EXPECT_EQ(host.writes.last(), QStringLiteral("000000"));

    // The strip runs red to red from top to bottom.
    QTest::mouseClick(host.picker.hueStrip(), Qt::LeftButton, {},
                      QPoint(5, host.picker.hueStrip()->height() / 2));
    // The colour is still black here, so its hex says nothing of the hue and the strip's value has
    // to be kept apart from it. The exact 0.5 needs an even strip height, since the division above
    // drops a half.
    EXPECT_EQ(host.picker.hue(), 0.5);
}

TEST(MirvoColorPickerTest, TheSaveButtonFollowsTheSavedList)
{
    Host host;
    // The saved list has a # and lower case while the picker holds FF8800, so the match ignores
    // both.
    host.picker.setSavedHexes({QStringLiteral("#ff8800")});
    QPushButton *save = host.picker.saveButton();
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(host.picker.isCurrentColorSaved());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->toolTip(), QStringLiteral("This color is saved"));
    EXPECT_EQ(save->text(), QStringLiteral("Saved"));
    EXPECT_EQ(save->accessibleName(), QStringLiteral("Color Saved"));

    // One step of blue away is already another colour: the match with the saved list has no
    // tolerance.
    host.picker.setHex(QStringLiteral("ff8801"));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(save->text(), QStringLiteral("Save Color"));
    EXPECT_EQ(save->toolTip(), QStringLiteral("Save Color"));
    QSignalSpy saves(&host.picker, &MirvoColorPicker::saveRequested);
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves.first().first().toString(), QStringLiteral("FF8801"));
}

TEST(MirvoColorPickerTest, LayoutsDifferInWidthAndTheSaveButton)
{
    // Neither picker is shown, so these sizes must hold from construction on.
    const MirvoColorPicker full(MirvoColorPicker::Layout::Full);
    const MirvoColorPicker compact(MirvoColorPicker::Layout::Compact);
    EXPECT_EQ(full.width(), 268);
    EXPECT_EQ(compact.width(), 234);
    EXPECT_EQ(full.pad()->size(), QSize(184, 184));
    EXPECT_EQ(compact.pad()->size(), QSize(180, 180));
    // Code that handles both layouts has to allow for a null save button.
    EXPECT_EQ(compact.saveButton(), nullptr);
}

TEST(MirvoColorPickerTest, AssistiveToolsStepPadAndStrip)
{
    Host host(MirvoColorPicker::Layout::Compact);
    QAccessibleInterface *pad = accessible(host.picker.pad());
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->text(QAccessible::Name), QStringLiteral("Color saturation and brightness"));
    EXPECT_EQ(pad->childCount(), 0);
    EXPECT_EQ(pad->text(QAccessible::Value),
              QStringLiteral("Saturation 100 percent, brightness 100 percent"));
    // The plain increase action moves the saturation, which is already 1 and must stop there.
    pad->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(host.picker.saturation(), 1);
    pad->actionInterface()->doAction(QStringLiteral("Decrease Brightness"));
    // 0.99 * 255 is 252.45, which a hex rounds to 252, or 0.988. Reading 0.99 exactly shows that
    // the echo did not overwrite the finer value.
    EXPECT_DOUBLE_EQ(host.picker.brightness(), 0.99);
    // The pad has two axes but one accessible value: setting it changes the saturation and leaves
    // the brightness at 99 percent.
    pad->valueInterface()->setCurrentValue(0.5);
    EXPECT_EQ(pad->text(QAccessible::Value),
              QStringLiteral("Saturation 50 percent, brightness 99 percent"));
    EXPECT_EQ(host.writes.last(), host.picker.currentHex());

    QAccessibleInterface *strip = accessible(host.picker.hueStrip());
    // This close to the end one step would overshoot, so the hue is held at 1. It must not wrap to
    // 0 either, although both ends are the same red and give the same hex.
    strip->valueInterface()->setCurrentValue(0.995);
    strip->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(host.picker.hue(), 1);
    EXPECT_EQ(strip->text(QAccessible::Value), QStringLiteral("360 degrees"));

    QAccessibleInterface *field = accessible(host.picker.hexField()->lineEdit());
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Hex color"));
}
