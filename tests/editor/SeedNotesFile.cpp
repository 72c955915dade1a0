#include "SeedNotesFile.h"

#include "model/note/NoteCrypto.h"
#include "model/note/NoteRecord.h"
#include "platform/security/InMemoryKeychain.h"
#include "store/files/NotesFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

void writeSeedNotesFile(const QString &folder, const NoteRecord &note)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const auto bytes = NotesFile::encode({note}, crypto);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/notes.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(*bytes), bytes->size());
}
