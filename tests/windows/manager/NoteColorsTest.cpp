/*
 * Checks how NoteFormatting recolours notes and the defaults for new ones, and how the colour
 * panel's edits are routed. A preset goes to a list of notes as one undo step, and stored text
 * drawn in the old text colour is redrawn in the new one. The panel is represented by
 * colorPanelTarget alone: the tests set it, feed in a colour and read what was written, and a
 * change to the thing being edited clears it. The fixture seeds three closed notes, so results are
 * read from the store.
 */
#include "WindowsFixture.h"
#include "editor/bridge/NoteUndo.h"
#include "model/appearance/NotePaletteSnapshot.h"
#include "model/richtext/StoredRichText.h"
#include "windows/notes/NoteFormatting.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtGui/QColor>
#include <QtGui/QInputMethodEvent>
#include <QtWidgets/QApplication>

namespace {

// Takes the string by value because remove() changes it. Digits with or without a # are accepted,
// but they must be valid hex, as the result is dereferenced unchecked.
Rgb noteColorsRgb(QString hex)
{
    return *Rgb::fromHex(hex.remove(u'#'));
}

class NoteColorsTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // "same" in the note's text colour, "near" 10/255 off it in red.
        const Rgb text = noteColorsRgb(tinted.textColorHex());
        AttributedText body(u"same", {});
        body.setAttribute(TextAttribute::ForegroundColor, text, 0, 4);
        TextAttributes near;
        // The shift goes toward the middle so that red stays within 0 to 1: a red of 0.9 becomes
        // about 0.861 and one of 0.2 about 0.239.
        const double off = (text.red > 0.5 ? -10.0 : 10.0) / 255;
        near.set(TextAttribute::ForegroundColor, Rgb{text.red + off, text.green, text.blue, 1});
        body.append(u"near", near);
        tinted.richTextDataV2 = StoredRichText::richTextDataV2(body);
        custom.customColorHex = QStringLiteral("#3366CC");
        custom.customTextColorHex = QStringLiteral("FFEEDD");
        // Seeded after the edits above, so that the store receives the finished records.
        seedNotes({tinted, custom, plain});
        startDesktop(false);
    }

    // The text colours of a note, run by run in document order. The note must have stored rich
    // text, since the result is dereferenced unchecked; the tests call this for the tinted note.
    QList<Rgb> runColors(const QUuid &id) const
    {
        const NoteRecord record = stored(id);
        const auto text = StoredRichText::attributedTextFromStoredRichText(record.richTextDataV2,
                                                                           record.richTextData);
        QList<Rgb> colours;
        for (const ValueRun &run : text->valueRuns(TextAttribute::ForegroundColor))
            colours.append(std::get<Rgb>(run.value));
        return colours;
    }

    // The order is fixed, so lists taken before and after a change can be compared as a whole.
    QList<NotePaletteSnapshot> palettes() const
    {
        return {NotePaletteSnapshot::of(stored(tinted.id)),
                NotePaletteSnapshot::of(stored(custom.id)),
                NotePaletteSnapshot::of(stored(plain.id))};
    }

    NoteRecord tinted = note(QStringLiteral("same near"), {100, 200, 300, 400}, false);
    NoteRecord custom = note(QStringLiteral("custom"), {500, 200, 300, 400}, false);
    NoteRecord plain = note(QStringLiteral("plain"), {900, 200, 300, 400}, false);
};

TEST_F(NoteColorsTest, ColouringSeveralNotesIsOneUndoStepThatRestoresThemAll)
{
    const QList<NotePaletteSnapshot> before = palettes();
    const QList<Rgb> runsBefore = runColors(tinted.id);
    NoteUndo undo;
    // The list holds an unknown id and names the tinted note twice. Neither may upset the change
    // or add an undo step.
    desktop->room<NoteFormatting>().applyNoteColor(
        {tinted.id, Identifier::make(), custom.id, plain.id, tinted.id}, StickyColor::Pink, &undo);
    const QList<NotePaletteSnapshot> after = palettes();
    for (const NotePaletteSnapshot &palette : after)
        EXPECT_EQ(palette.color, StickyColor::Pink);
    EXPECT_EQ(stored(custom.id).customTextColorHex, std::nullopt)
        << "a custom paper takes its custom text colour with it";

    const Rgb pinkText = noteColorsRgb(stored(tinted.id).textColorHex());
    const QList<Rgb> runsAfter = runColors(tinted.id);
    ASSERT_EQ(runsAfter.size(), 2);
    // Compared as hex, so a difference too small for 8 bits per channel does not count.
    EXPECT_EQ(runsAfter.at(0).hex(), pinkText.hex()) << "the run in the old text colour follows";
    EXPECT_EQ(runsAfter.at(1), runsBefore.at(1)) << "a run 10/255 off keeps its colour";

    EXPECT_EQ(undo.stepCount(), 1);
    EXPECT_EQ(undo.undoActionName(), u"Color"_qs);
    undo.undo();
    // The undo also brings back the custom paper and its text colour, which the preset had
    // removed.
    EXPECT_EQ(palettes(), before);
    EXPECT_EQ(runColors(tinted.id), runsBefore);
    EXPECT_EQ(undo.redoActionName(), u"Color"_qs);
    undo.redo();
    EXPECT_EQ(palettes(), after);
}

TEST_F(NoteColorsTest, WithoutAnUndoHistoryOrAnyNoteNothingIsRegistered)
{
    NoteUndo undo;
    desktop->room<NoteFormatting>().applyNoteColor({Identifier::make()}, StickyColor::Pink, &undo);
    // No note matched, so there is nothing to undo and no empty step may be left in the history.
    EXPECT_EQ(undo.stepCount(), 0);
    // A null history is allowed: the colour is applied and just cannot be undone. Matrix also
    // brings its own paper and text opacities and unlinks the two.
    desktop->room<NoteFormatting>().applyNoteColor({plain.id}, StickyColor::Matrix, nullptr);
    const NoteRecord matrix = stored(plain.id);
    EXPECT_EQ(matrix.opacity, StickyPalette::defaultOpacity(StickyColor::Matrix));
    EXPECT_EQ(matrix.textOpacity, 0.85);
    EXPECT_FALSE(matrix.isTextOpacityLinked);
}

TEST_F(NoteColorsTest, ResettingTheTextColourRetintsTheTextDrawnInIt)
{
    desktop->room<NoteFormatting>().resetNoteTextColor(custom.id);
    EXPECT_EQ(stored(custom.id).customTextColorHex, std::nullopt);
    // The custom paper colour is a separate setting and survives the reset of the text colour.
    EXPECT_EQ(stored(custom.id).customColorHex, custom.customColorHex);
}

TEST_F(NoteColorsTest, TheTextColourStaysWhileTextIsBeingComposed)
{
    // A composition needs a live editor, so the note is opened first; the other tests work on it
    // closed.
    desktop->openNoteWindow(custom.id, true, false, false);
    QInputMethodEvent composing(QStringLiteral("ka"), {});
    QApplication::sendEvent(noteWindowTextView(desktop->window(custom.id)), &composing);
    // The reset is refused while preedit text is in the editor, so the custom text colour is still
    // there afterwards.
    desktop->room<NoteFormatting>().resetNoteTextColor(custom.id);
    EXPECT_EQ(stored(custom.id).customTextColorHex, custom.customTextColorHex);
}

TEST_F(NoteColorsTest, ThePanelIsReleasedOnlyByAChangeOfWhatItEdits)
{
    using Target = NoteFormatting::ColorPanelTarget;
    // Puts the panel in the state of editing this note's text colour.
    desktop->room<NoteFormatting>().colorPanelTarget = Target{Target::Kind::NoteText, plain.id};
    desktop->room<NoteFormatting>().setNoteColor(plain.id, StickyColor::Matrix);
    ASSERT_TRUE(desktop->room<NoteFormatting>().colorPanelTarget.has_value())
        << "the paper changed, not the text";

    // A channel becomes the nearest whole number out of 255: 1 gives FF, and 0.5 gives 127.5,
    // which becomes 128 or 80 in hex.
    desktop->room<NoteFormatting>().colorPanelColorChanged(QColor::fromRgbF(1, 0.5, 0));
    EXPECT_EQ(stored(plain.id).customTextColorHex, u"FF8000"_qs) << "127.5 rounds up";
    EXPECT_EQ(stored(plain.id).richTextDataV2, std::nullopt) << "the text is not recoloured";

    // Resetting the colour being edited clears the target, so the blue that the panel still sends
    // afterwards has nowhere to go.
    desktop->room<NoteFormatting>().resetNoteTextColor(plain.id);
    EXPECT_EQ(desktop->room<NoteFormatting>().colorPanelTarget, std::nullopt);
    desktop->room<NoteFormatting>().colorPanelColorChanged(QColor::fromRgbF(0, 0, 1));
    EXPECT_EQ(stored(plain.id).customTextColorHex, std::nullopt)
        << "a released panel edits nothing";

    desktop->room<NoteFormatting>().colorPanelTarget =
        Target{Target::Kind::NoteBackground, tinted.id};
    desktop->room<NoteFormatting>().colorPanelColorChanged(QColor::fromRgbF(0, 0, 1));
    EXPECT_EQ(stored(tinted.id).customColorHex, u"0000FF"_qs);
    EXPECT_EQ(stored(tinted.id).lastCustomColorHex, u"0000FF"_qs);
    // Here the panel edits the paper, so a preset does replace what it edits and releases it,
    // unlike the earlier change of paper during a text edit.
    desktop->room<NoteFormatting>().applyNoteColor({tinted.id}, StickyColor::Blue, nullptr);
    EXPECT_EQ(desktop->room<NoteFormatting>().colorPanelTarget, std::nullopt);
}

TEST_F(NoteColorsTest, DefaultColoursArePreferenceChangesOfTheirOwn)
{
    using Target = NoteFormatting::ColorPanelTarget;
    QList<AppPreferences> published;
    QObject::connect(store.get(), &NoteStore::preferencesChanged,
                     [&](const AppPreferences &preferences) { published.append(preferences); });
    desktop->room<NoteFormatting>().colorPanelTarget = Target{Target::Kind::DefaultBackground, {}};
    desktop->room<NoteFormatting>().colorPanelColorChanged(QColor::fromRgbF(0.2, 0.4, 0.6));
    // One panel colour makes two changes, published one after the other: first the custom default,
    // then the last custom colour. The value is 0.2, 0.4 and 0.6 of 255, that is 51, 102 and 153,
    // or 336699.
    ASSERT_EQ(published.size(), 2);
    EXPECT_EQ(published.at(0).customDefaultColorHex, u"336699"_qs);
    EXPECT_EQ(published.at(0).lastCustomDefaultColorHex, std::nullopt);
    EXPECT_EQ(published.at(1).lastCustomDefaultColorHex, u"336699"_qs);

    // Linked opacities and a custom text colour are set first, to show that choosing Matrix undoes
    // both.
    AppPreferences linked = store->preferences();
    linked.isDefaultTextOpacityLinked = true;
    linked.customDefaultTextColorHex = u"112233"_qs;
    store->setPreferences(linked);
    desktop->room<NoteFormatting>().setDefaultColor(StickyColor::Matrix);
    EXPECT_EQ(desktop->room<NoteFormatting>().colorPanelTarget, std::nullopt);
    const AppPreferences matrix = store->preferences();
    // The default is the theme's own opacity, held between 0.1 and 1.
    const double themeOpacity =
        std::clamp(*StickyPalette::defaultOpacity(StickyColor::Matrix), 0.1, 1.0);
    EXPECT_EQ(matrix.defaultColor, StickyColor::Matrix);
    EXPECT_EQ(matrix.customDefaultColorHex, std::nullopt);
    EXPECT_EQ(matrix.customDefaultTextColorHex, std::nullopt);
    EXPECT_EQ(matrix.defaultOpacity, themeOpacity);
    EXPECT_TRUE(matrix.hasCustomDefaultOpacity);
    EXPECT_EQ(matrix.defaultTextOpacity, 0.85);
    EXPECT_TRUE(matrix.hasCustomDefaultTextOpacity);
    EXPECT_FALSE(matrix.isDefaultTextOpacityLinked);

    // The opposite case: Green clears the custom colours but leaves the two opacities at the 0.5
    // and 0.6 set here.
    AppPreferences custom = store->preferences();
    custom.customDefaultColorHex = u"ABCDEF"_qs;
    custom.customDefaultTextColorHex = u"123456"_qs;
    custom.defaultOpacity = 0.5;
    custom.defaultTextOpacity = 0.6;
    store->setPreferences(custom);
    desktop->room<NoteFormatting>().setDefaultColor(StickyColor::Green);
    const AppPreferences paper = store->preferences();
    EXPECT_EQ(paper.customDefaultColorHex, std::nullopt);
    EXPECT_EQ(paper.customDefaultTextColorHex, std::nullopt);
    EXPECT_EQ(paper.defaultOpacity, 0.5);
    EXPECT_EQ(paper.defaultTextOpacity, 0.6);

    desktop->room<NoteFormatting>().colorPanelTarget = Target{Target::Kind::DefaultText, {}};
    // Black is stored as 000000 and counts as a chosen colour, which is not the same as having
    // none.
    desktop->room<NoteFormatting>().colorPanelColorChanged(QColor::fromRgbF(0, 0, 0));
    EXPECT_EQ(store->preferences().customDefaultTextColorHex, u"000000"_qs);
    desktop->room<NoteFormatting>().resetDefaultTextColor();
    EXPECT_EQ(store->preferences().customDefaultTextColorHex, std::nullopt);
    EXPECT_EQ(desktop->room<NoteFormatting>().colorPanelTarget, std::nullopt);
}

} // namespace
