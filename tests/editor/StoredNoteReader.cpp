#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"
#include "store/files/NotesFile.h"

#include <QtCore/QFile>
#include <QtGui/QFont>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The ranges of the runs that pass the test, neighbouring runs as one: "6+5,12+3".
template<class Test> std::string storedNoteRanges(const AttributedText &body, const Test &test)
{
    QList<std::pair<qsizetype, qsizetype>> ranges;
    for (const auto &run : body.runs()) {
        if (!test(run.attributes))
            continue;
        if (!ranges.isEmpty() && ranges.last().first + ranges.last().second == run.location)
            ranges.last().second += run.length;
        else
            ranges.append({run.location, run.length});
    }
    QStringList text;
    for (const auto &[location, length] : ranges)
        text.append(QStringLiteral("%1+%2").arg(location).arg(length));
    return text.join(u',').toStdString();
}

} // namespace

// Not a test of its own: the end-to-end editing test runs it to read what the real program
// saved, through the same reader and rich-text codec the program uses. It prints each note's
// text with its bold ranges, again with its redacted ranges, and with its italic ranges,
// links and heading runs.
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
        // An empty note is stored without rich text.
        const auto body =
            data || note.richTextData
                ? StoredRichText::attributedTextFromStoredRichText(data, note.richTextData)
                : std::optional(AttributedText(note.text));
        ASSERT_TRUE(body) << "the stored rich text does not read back";
        const auto bold = storedNoteRanges(*body, [](const auto &attributes) {
            return attributes.template get<qint64>(TextAttribute::FontWeight)
                       .value_or(QFont::Normal) >= QFont::Bold;
        });
        const auto redacted = storedNoteRanges(*body, [](const auto &attributes) {
            return attributes.contains(TextAttribute::Blackout);
        });
        std::cout << "E2E-NOTE text=" << note.text.toStdString()
                  << " rich=" << body->text().toStdString() << " bold=" << bold << std::endl;
        std::cout << "E2E-REDACTED text=" << note.text.toStdString() << " redacted=" << redacted
                  << std::endl;
        const auto italic = storedNoteRanges(*body, [](const auto &attributes) {
            return attributes.template get<bool>(TextAttribute::Italic).value_or(false);
        });
        QStringList links;
        for (const ValueRun &run : body->valueRuns(TextAttribute::Link)) {
            if (const QString *target = std::get_if<QString>(&run.value))
                links.append(
                    QStringLiteral("%1+%2>%3").arg(run.location).arg(run.length).arg(*target));
        }
        QStringList headings;
        for (const HeadingRun &run : note.headingRuns.value_or(QList<HeadingRun>{}))
            headings.append(
                QStringLiteral("%1+%2:%3").arg(run.location).arg(run.length).arg(run.level));
        // One line per note: each line break of the text is written as a backslash and "n".
        const QString oneLine = QString(note.text).replace(u'\n', QStringLiteral("\\n"));
        std::cout << "E2E-MARKS text=" << oneLine.toStdString() << " italic=" << italic
                  << " links=" << links.join(u',').toStdString()
                  << " headings=" << headings.join(u',').toStdString() << std::endl;
    }
}
