#pragma once

#include "model/note/NoteCrypto.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/files/NotesFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>

// A real notes store on a temporary folder and a manual clock, started over the given notes as
// if they had been saved before; none when the notes could not be written.
struct BenchNoteStore
{
    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler{Date(700000000)};
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    std::unique_ptr<NoteStore> store;

    bool start(const QList<NoteRecord> &notes)
    {
        const QString dataFolder = dir.filePath(QStringLiteral("Mirvo"));
        QDir().mkpath(dataFolder);
        QFile file(dataFolder + u"/notes.json");
        const auto bytes = NotesFile::encode(notes, crypto);
        if (!bytes || !file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size())
            return false;
        file.close();
        StoreEnvironment environment;
        environment.dataFolder = dataFolder;
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
        return true;
    }
};
