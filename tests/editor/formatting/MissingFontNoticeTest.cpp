/*
 * Listens to the shared font registry while an editor is created and updated, and counts the
 * notices about fonts that aren't installed. The count must grow when the set of missing fonts or
 * the installed fonts change, and stay put when only the text does.
 */
#include "EditorTestSupport.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/note/FontRun.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/desktop/fonts/FontRegistry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a choice marked as installed under a name the tests expect no computer to have.
NoteFontChoice uninstalledFont(const QString &name)
{
    return {u"installed:"_s + name,
            name,
            name,
            name + u"-Regular"_s,
            NoteFontSource::Installed,
            std::nullopt,
            NoteFontStyle::Serif};
}

} // namespace

TEST(MissingFontNoticeTest, TheEditorTellsOfMissingFontsWhenTheNotesFontsOrTheFontSetChange)
{
    QStringList notices;
    const QMetaObject::Connection listening = QObject::connect(
        &NoteFontRegistry::shared(), &NoteFontRegistry::alertRequested,
        [&notices](const AlertRequest &alert) { notices.append(alert.informativeText); });
    // The registry is shared and outlives the test, while the slot writes to the local list.
    // Without disconnecting, a later alert would write to a list that is gone, also when an ASSERT
    // leaves the test early.
    const auto stopListening = qScopeGuard([&listening] { QObject::disconnect(listening); });

    EditorFixture f(u"some text"_s,
                    [](RichTextEditor &value) { value.fontChoice = uninstalledFont(u"Gone"_s); });
    EXPECT_EQ(notices,
              QStringList{u"Gone isn't installed on this computer. Showing a similar font."_s});

    // New text in the same fonts is no news.
    f.value.text = u"other text"_s;
    f.host->update(f.value);
    EXPECT_EQ(notices.size(), 1);

    // A part of the text in another missing font is.
    f.value.fontRuns = {FontRun{0, 4, uninstalledFont(u"Lost"_s), std::nullopt}};
    f.host->update(f.value);
    // The count covers the whole note: "Gone" as its main font and "Lost" on the first four
    // characters make two.
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices.last(),
              u"2 fonts in this note aren't installed on this computer. Showing similar fonts."_s);

    // After fonts were installed or removed the note is looked at again.
    Q_EMIT FontRegistry::shared().fontSetChanged();
    // The value is the same as in the update before, so the third notice is owed to the signal
    // alone.
    f.host->update(f.value);
    EXPECT_EQ(notices.size(), 3);
}
