/*
 * Checks that the close glyph paints the style it is given, and which style a note ends up with.
 * The first test renders the overlay alone; the second reads the inputs of overlays in real note
 * windows after each change to the store.
 */
#include "WindowsFixture.h"
#include "model/appearance/StickyColor.h"
#include "model/preferences/CloseButtonXStyle.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "windows/chrome/HiddenTitleCloseOverlay.h"
#include "windows/window/NoteRootView.h"

#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

class NoteCloseGlyphStyleTest : public WindowsFixture
{
protected:
    // Reads what the live overlay was last given, so the note must have an open window.
    CloseButtonXStyle shownStyle(const QUuid &id)
    {
        auto *root = desktop->windowWidget(id)->findChild<NoteRootView *>();
        return root->hiddenTitleClose()->inputs().style;
    }
};

QImage renderShown(HiddenTitleCloseOverlay &overlay, CloseButtonXStyle style)
{
    // After the tint come the side of the title band, hover and dragging. Hover is on because the
    // glyph is invisible without it.
    overlay.setInputs({Rgb::fromBytes(0x33, 0x22, 0x11), false, true, false, style});
    QImage image(overlay.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    overlay.render(&image);
    return image;
}

} // namespace

TEST(NoteCloseGlyphRenderingTest, TheOverlayPaintsTheStyleItIsGiven)
{
    // Makes the glyph reach full opacity at once; a render at the start of a fade could show too
    // little to tell styles apart.
    AccessibilitySettings::setReduceMotion(true);
    QWidget note;
    note.resize(330, 480);
    HiddenTitleCloseOverlay overlay({}, &note);
    const QImage classic = renderShown(overlay, CloseButtonXStyle::Classic);
    const QImage heart = renderShown(overlay, CloseButtonXStyle::Heart);
    AccessibilitySettings::setReduceMotion(false);
    EXPECT_EQ(overlay.glyphOpacity(), 1);
    EXPECT_NE(classic, heart);
    QImage blank(overlay.size(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::white);
    // Rules out that the two styles differ only because classic painted nothing.
    EXPECT_NE(classic, blank);
}

TEST_F(NoteCloseGlyphStyleTest, TheCloseGlyphDrawsTheNotesOwnStyleElseTheDefault)
{
    NoteRecord plain = note(QStringLiteral("plain"), {100, 200, 300, 400});
    NoteRecord themed = note(QStringLiteral("themed"), {500, 200, 300, 400});
    themed.color = StickyColor::Matrix;
    seedNotes({plain, themed});
    startDesktop();
    EXPECT_EQ(shownStyle(plain.id), CloseButtonXStyle::Classic);
    EXPECT_EQ(shownStyle(themed.id), CloseButtonXStyle::Pixel) << "the theme's own style";

    store->setCloseButtonXStyle(plain.id, CloseButtonXStyle::Heart);
    EXPECT_EQ(shownStyle(plain.id), CloseButtonXStyle::Heart);

    // Order of precedence: the note's own style, then the preference, then the theme. Dot
    // therefore replaces the Matrix note's Pixel but not the plain note's Heart.
    AppPreferences preferences = store->preferences();
    preferences.closeButtonXStyle = CloseButtonXStyle::Dot;
    store->setPreferences(preferences);
    EXPECT_EQ(shownStyle(plain.id), CloseButtonXStyle::Heart);
    EXPECT_EQ(shownStyle(themed.id), CloseButtonXStyle::Dot);

    // An empty value removes the note's own style, so the preference applies.
    store->setCloseButtonXStyle(plain.id, std::nullopt);
    EXPECT_EQ(shownStyle(plain.id), CloseButtonXStyle::Dot);
}
