/*
 * Shows an audio record in an editor, changes the note's text and paper colours through the host,
 * and checks that the audio bar's play button and time label change with them. The colours are
 * compared before and after the update, with no layout in between. A last direct applyColors()
 * must change nothing, which shows that the update had already done the whole work.
 */
#include "../../../editor/EditorTestSupport.h"
#include "NoteTextViewDriver.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/media/video/FloatingAudioControlsView.h"
#include "objects/media/video/FloatingAudioIconButton.h"
#include "objects/media/video/FloatingVideoView.h"
#include "objects/media/video/VideoHosting.h"

#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AudioBarAppearanceTest, TheBarTakesTheNotesNewColoursAtOnce)
{
    EditorFixture f;
    VideoHosting &videos = *VideoHosting::of(objectHostOf(*f.view()));
    FloatingVideo audio;
    audio.id = QUuid::createUuid();
    audio.isAudioOnly = true;
    audio.fileExtension = u"wav"_s;
    audio.filename = u"Interview.wav"_s;
    audio.x = 40;
    audio.y = 40;
    // No media file is written for this record, so the bar has to exist and take its colours
    // without anything to play.
    FloatingRecords<FloatingVideo>::reload(objectHostOf(*f.view()), {audio});
    FloatingAudioControlsView *bar = videos.view(audio.id)->audioControls();
    ASSERT_NE(bar, nullptr);
    // Colours are copied as values, since the same button and label are read again after the
    // update.
    const QColor darkNoteTint = bar->playButton()->tint();
    const QColor darkNoteLabels = bar->currentTimeLabel()->palette().color(QPalette::WindowText);

    // Light text on dark paper; nothing lays the bar out again.
    f.value.textColorHex = u"F2F2F2"_s;
    f.value.notePaperHex = u"141414"_s;
    f.host->update(f.value);
    const QColor lightNoteTint = bar->playButton()->tint();
    EXPECT_NE(lightNoteTint, darkNoteTint);
    EXPECT_NE(bar->currentTimeLabel()->palette().color(QPalette::WindowText), darkNoteLabels);
    // What the bar shows is what it would work out for the note now.
    bar->applyColors();
    EXPECT_EQ(bar->playButton()->tint(), lightNoteTint);
}
