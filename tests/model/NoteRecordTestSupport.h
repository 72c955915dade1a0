#pragma once

#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "model/values/Json.h"
#include "platform/security/InMemoryKeychain.h"

#include <gtest/gtest.h>

// Shared pieces of the note record tests.
namespace NoteTesting {

inline QUuid uuid(int n)
{
    return *Identifier::parse(
        QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QChar(u'0')));
}

inline QJsonObject object(const char *json)
{
    return parseJsonDocument(QByteArray(json))->toObject();
}

inline NoteRecord read(const char *json)
{
    auto note = NoteRecord::fromJson(object(json));
    EXPECT_TRUE(note) << json;
    return note ? *note : NoteRecord();
}

// A keychain in memory and the crypto over it.
struct Keys
{
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
};

inline QJsonObject written(const NoteRecord &note, NoteCrypto &crypto)
{
    auto json = note.toJson(crypto);
    EXPECT_TRUE(json);
    return json ? *json : QJsonObject();
}

inline QJsonObject written(const NoteRecord &note)
{
    Keys keys;
    return written(note, keys.crypto);
}

inline NoteRecord roundTripped(const NoteRecord &note)
{
    return *NoteRecord::fromJson(written(note));
}

// A record as its own reader makes it from a JSON object, so round trips are stable.
template<class T> T decoded(const QJsonObject &json)
{
    auto value = Json<T>::read(json);
    EXPECT_TRUE(value) << QJsonDocument(json).toJson().toStdString();
    return value ? *value : T();
}

FloatingImage image(const QUuid &id, const QString &extension);
FloatingVideo video(const QUuid &id, const QString &extension);
FileAttachment fileChip(const QUuid &id, const QString &extension);
FloatingFileAttachment fileCard(const QUuid &id, const QString &extension);

// A record with something in every field, for round trips and copies.
NoteRecord fullNote();

} // namespace NoteTesting
