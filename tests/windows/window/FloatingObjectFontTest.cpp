#include "WindowsFixture.h"
#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/fonts/PresetFont.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "platform/desktop/fonts/Fonts.h"
#include "windows/window/NoteWindow.h"

// The font of text inside objects comes from the note that hosts them.
class FloatingObjectFontTest : public WindowsFixture
{
protected:
    // A view inside the window of a note set in the choice.
    QWidget &viewInNoteSetIn(const NoteFontChoice &choice)
    {
        NoteRecord record = note(QStringLiteral("set"), {100, 200, 300, 400});
        record.fontChoice = choice;
        seedNotes({record});
        TestDesktop &windows = startDesktop();
        return *new QWidget(windows.window(record.id));
    }
};

TEST_F(FloatingObjectFontTest, AViewOutsideANoteGetsTheSystemFont)
{
    QWidget loose;
    EXPECT_EQ(hostingNoteFontChoice(loose), std::nullopt);
    EXPECT_EQ(floatingObjectFont(loose, 13, QFont::DemiBold), Fonts::system(13, QFont::DemiBold));
}

TEST_F(FloatingObjectFontTest, TheNotesPresetSetsTheFamilyAndBoldStartsAtSemibold)
{
    const QWidget &view = viewInNoteSetIn(NoteFontChoice::forPreset(NoteFontStyle::Monospaced));
    EXPECT_EQ(hostingNoteFontChoice(view), NoteFontChoice::forPreset(NoteFontStyle::Monospaced));
    const QString monospaced = presetSystemFont(NoteFontStyle::Monospaced, 13).family();

    const QFont regular = floatingObjectFont(view, 13, QFont::Normal);
    EXPECT_EQ(regular.family(), monospaced);
    EXPECT_EQ(regular.pixelSize(), 13);
    EXPECT_LT(floatingObjectFont(view, 13, QFont::Medium).weight(), QFont::DemiBold)
        << "just below semibold stays without the bold face";
    const QFont semibold = floatingObjectFont(view, 11, QFont::DemiBold);
    EXPECT_EQ(semibold.family(), monospaced);
    EXPECT_GE(semibold.weight(), QFont::DemiBold);
    EXPECT_EQ(semibold.pixelSize(), 11);
}

TEST_F(FloatingObjectFontTest, AnInstalledFamilyNoLongerThereFallsBackToItsStyle)
{
    NoteFontChoice gone;
    gone.id = QStringLiteral("installed:NoSuchFamily-Regular");
    gone.displayName = QStringLiteral("No Such Family");
    gone.familyName = QStringLiteral("No Such Family");
    gone.postScriptName = QStringLiteral("NoSuchFamily-Regular");
    gone.source = NoteFontSource::Installed;
    gone.fallback = NoteFontStyle::Serif;
    const QFont font = floatingObjectFont(viewInNoteSetIn(gone), 14, QFont::Normal);
    EXPECT_EQ(font.family(), presetSystemFont(NoteFontStyle::Serif, 14).family());
}
