/*
 * Checks the value type for a note's font choice, the preset fonts it can name, and the store that
 * reports formatting per note. A choice is written to JSON and read back, with broken variants
 * refused, and is compared and hashed by its fields. The same choice then sits inside a formatting
 * state, where a changed field must count as a new state and make the store signal.
 */
#include "model/appearance/EditorFormattingStore.h"
#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/appearance/fonts/PresetFont.h"

#include <QtGui/QFontInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

NoteFontChoice installed()
{
    // The values go in by position: id, display name, family, PostScript name, source, preset,
    // fallback. The empty preset goes with the installed source.
    return {u"installed:Georgia-Bold"_s, u"Georgia"_s, u"Georgia"_s,        u"Georgia-Bold"_s,
            NoteFontSource::Installed,   std::nullopt, NoteFontStyle::Serif};
}

} // namespace

TEST(NoteFontChoiceTest, DefaultAndPresetChoices)
{
    const QJsonObject json =
        Json<NoteFontChoice>::write(NoteFontChoice::systemDefault()).toObject();
    // Compares the whole object, so an extra key fails too: family and PostScript name have no
    // value here and must be left out, not written as null.
    EXPECT_EQ(json, (QJsonObject{{u"id"_s, u"preset:system"_s},
                                 {u"displayName"_s, u"System"_s},
                                 {u"source"_s, u"systemPreset"_s},
                                 {u"preset"_s, u"system"_s},
                                 {u"fallback"_s, u"system"_s}}));
    const NoteFontChoice mono = NoteFontChoice::forPreset(NoteFontStyle::Monospaced);
    EXPECT_EQ(mono.id, u"preset:monospaced"_s);
    EXPECT_EQ(mono.displayName, u"Mono"_s);
    EXPECT_EQ(mono.label(), u"Mono"_s);
    EXPECT_EQ(installed().label(), u"Georgia"_s);
}

TEST(NoteFontChoiceTest, EveryChoiceRoundTripsThroughJson)
{
    QList<NoteFontChoice> choices = {installed()};
    // Walks the enum's cases, so a style added later is covered without touching this test.
    for (NoteFontStyle style : Enums::allCases<NoteFontStyle>())
        choices.append(NoteFontChoice::forPreset(style));
    NoteFontChoice imported = installed();
    imported.source = NoteFontSource::Imported;
    imported.postScriptName.reset();
    choices.append(imported);
    for (const NoteFontChoice &choice : choices) {
        const QJsonValue json = Json<NoteFontChoice>::write(choice);
        EXPECT_EQ(Json<NoteFontChoice>::read(json), choice) << choice.id.toStdString();
        // Guards the written form itself; reading back equal would not show whether an absent name
        // was omitted or stored as null.
        EXPECT_EQ(json.toObject().contains(u"postScriptName"_s), choice.postScriptName.has_value());
    }
}

TEST(NoteFontChoiceTest, DecodingIsStrict)
{
    const QJsonObject good = Json<NoteFontChoice>::write(installed()).toObject();
    // Changes one key of a valid object at a time, so a refusal can only come from that key.
    // QJsonValue::Undefined stands for a missing key.
    const auto with = [&](const QString &key, const QJsonValue &value) {
        QJsonObject changed = good;
        if (value.isUndefined())
            changed.remove(key);
        else
            changed.insert(key, value);
        return Json<NoteFontChoice>::read(changed);
    };
    // Keys that are not known are ignored, so this must still give a choice.
    EXPECT_TRUE(with(u"unknownKey"_s, 1));
    EXPECT_FALSE(with(u"source"_s, u"cloud"_s));
    EXPECT_FALSE(with(u"fallback"_s, QJsonValue::Undefined));
    EXPECT_FALSE(with(u"id"_s, QJsonValue::Undefined));
    EXPECT_FALSE(with(u"displayName"_s, 3));
    // The enum's stored name is expected, not the label: the monospaced preset is shown as "Mono",
    // but that text is no valid value.
    EXPECT_FALSE(with(u"preset"_s, u"Mono"_s));
    // An optional field may be absent, but one of the wrong type refuses the whole choice instead
    // of reading as empty.
    EXPECT_FALSE(with(u"familyName"_s, false));
    EXPECT_FALSE(Json<NoteFontChoice>::read(u"preset:system"_s));
}

TEST(NoteFontChoiceTest, EqualityAndHashCoverEveryField)
{
    NoteFontChoice renamed = installed();
    renamed.displayName = u"Georgia Bold"_s;
    EXPECT_NE(renamed, installed());
    NoteFontChoice withoutFamily = installed();
    withoutFamily.familyName.reset();
    EXPECT_NE(withoutFamily, installed());
    EXPECT_EQ(qHash(installed()), qHash(installed()));
    // Equal choices must hash alike; unequal ones may collide in principle, so this only checks
    // that the family takes part for this pair.
    EXPECT_NE(qHash(withoutFamily), qHash(installed()));
}

TEST(NoteFontChoiceTest, PresetFontsArePixelSized)
{
    for (NoteFontStyle style : Enums::allCases<NoteFontStyle>()) {
        const QFont font = presetSystemFont(style, 18, QFont::Bold);
        EXPECT_EQ(font.pixelSize(), 18);
        EXPECT_EQ(font.weight(), QFont::Bold);
    }
    EXPECT_EQ(presetSystemFont(NoteFontStyle::Serif, 12).styleHint(), QFont::Serif);
    EXPECT_TRUE(presetSystemFont(NoteFontStyle::Monospaced, 12).fixedPitch());
    EXPECT_EQ(presetSystemFont(NoteFontStyle::Rounded, 12),
              presetSystemFont(NoteFontStyle::System, 12));
    // QFont takes whole pixels, so 12.5 rounds up to 13.
    EXPECT_EQ(presetSystemFont(NoteFontStyle::System, 12.5).pixelSize(), 13);
    // Qt accepts only pixel sizes above zero, so a size that is not a number ends at 1.
    EXPECT_EQ(presetSystemFont(NoteFontStyle::System, std::nan("")).pixelSize(), 1);
}

TEST(NoteFormattingStateTest, StorePublishesOnlyChanges)
{
    const NoteFormattingState plain{true, u"abc"_s, std::nullopt, false};
    NoteFormattingState blackout = plain;
    blackout.selectionContainsBlackout = true;
    NoteFormattingState withFont = plain;
    withFont.caretFontChoice = installed();
    NoteFormattingState renamedFont = withFont;
    // Differs from withFont only inside the nested choice, which shows that the state compares the
    // choice by its fields.
    renamedFont.caretFontChoice->displayName = u"Other"_s;
    EXPECT_NE(plain, blackout);
    EXPECT_NE(plain, withFont);
    EXPECT_NE(withFont, renamedFont);
    EXPECT_EQ(plain, (NoteFormattingState{true, u"abc"_s, std::nullopt, false}));

    EditorFormattingStore store;
    int changed = 0;
    QObject::connect(&store, &EditorFormattingStore::stateChanged, [&] { ++changed; });
    const QUuid note = QUuid::createUuid();
    store.report(note, plain);
    store.report(note, plain);
    store.report(note, withFont);
    store.report(note, renamedFont);
    store.report(note, renamedFont);
    // The first report, the font and the new name each signal once; the two repeats stay silent.
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(store.state(note), renamedFont);
    store.forget(note);
    EXPECT_FALSE(store.hasState(note));
    EXPECT_EQ(store.state(note), NoteFormattingState{}) << "no entry gives the default";
    EXPECT_EQ(changed, 4);
    store.report(note, plain);
    store.clear();
    EXPECT_FALSE(store.hasState(note));
    // Forgetting made 4, the new report makes 5 and clearing the single entry makes 6.
    EXPECT_EQ(changed, 6);
}
