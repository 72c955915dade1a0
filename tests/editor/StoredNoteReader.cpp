#include "model/note/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"
#include "store/files/NotesFile.h"

#include <QtCore/QFile>
#include <QtGui/QFont>
#include <gtest/gtest.h>
#include <iostream>

// Not a test of its own: the end-to-end editing test runs it to read what the real program
// saved, through the same reader and rich-text codec the program uses. It prints each note's
// text and its bold ranges.
TEST(StoredNoteReader, PrintsTheNotesOfTheDataFolderInMirvoE2EDataFolder)
{
    const QString folder = qEnvironmentVariable("MIRVO_E2E_DATA_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by tests/e2e/editing_test.sh";
    const NotesFile::ReadResult read = NotesFile::read(folder + QStringLiteral("/notes.json"));
    ASSERT_EQ(read.kind, NotesFile::ReadResult::Kind::Decoded);
    for (const NoteRecord &note : read.notes) {
        std::optional<QByteArray> data = note.richTextDataV2;
        if (!data) {
            QFile sidecar(folder + QStringLiteral("/NoteRTFD/") + Identifier::text(note.id) +
                          QStringLiteral(".rtfd.bin"));
            if (sidecar.open(QIODevice::ReadOnly))
                data = sidecar.readAll();
        }
        const auto body = StoredRichText::attributedTextFromStoredRichText(data, note.richTextData);
        ASSERT_TRUE(body) << "the stored rich text does not read back";
        QList<std::pair<qsizetype, qsizetype>> ranges; // neighbouring bold runs as one
        for (const auto &run : body->runs()) {
            const qint64 weight = run.attributes.template get<qint64>(TextAttribute::FontWeight)
                                      .value_or(QFont::Normal);
            if (weight < QFont::Bold)
                continue;
            if (!ranges.isEmpty() && ranges.last().first + ranges.last().second == run.location)
                ranges.last().second += run.length;
            else
                ranges.append({run.location, run.length});
        }
        QStringList bold;
        for (const auto &[location, length] : ranges)
            bold.append(QStringLiteral("%1+%2").arg(location).arg(length));
        std::cout << "E2E-NOTE text=" << note.text.toStdString()
                  << " rich=" << body->text().toStdString()
                  << " bold=" << bold.join(u',').toStdString() << std::endl;
    }
}
