/*
 * Test fixture that joins a real NoteStore with a PreferencesPreviewEditor, so that tests can
 * drive the editor and read the outcome from the store's preferences. Both share one scheduler and
 * one set of in-memory defaults. SetUp starts the store before building the editor on it.
 */
#pragma once

#include "editor/textview/MirvoTextView.h"
#include "model/note/NoteCrypto.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/preferences/AppPreferences.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "windows/defaultnote/PreferencesPreviewEditor.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>
#include <memory>

// A store in a temporary folder and the sample's editor over it; alerts are collected as
// "message | informative text".
class DefaultContentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        StoreEnvironment environment;
        // The store writes below the temporary folder, which is removed with the fixture.
        environment.dataFolder = dir.filePath(QStringLiteral("Mirvo"));
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
        inputs.font = Fonts::system(20);
        inputs.textColor = QColor(0x33, 0x22, 0x11);
        inputs.paperColor = QColor(0xFF, 0xF1, 0x9C);
        editor = std::make_unique<PreferencesPreviewEditor>(scheduler, *store, defaults, inputs);
        editor->showAlert = [this](const QString &message, const QString &informative) {
            alerts << message + QStringLiteral(" | ") + informative;
        };
    }

    // Parsed from the preferences on each call, so a test sees the current state and not an
    // earlier copy.
    DefaultFloatingObjectSet stored() const
    {
        return DefaultFloatingObjectSet::fromJson(store->preferences().defaultFloatingObjects);
    }
    qsizetype storedImages() const
    {
        return defaultFloatingImagesFromJson(store->preferences().defaultFloatingImages).size();
    }
    QString pngFile(const QString &name) const
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath(name);
        image.save(path, "PNG");
        return path;
    }

    MirvoTextView &textView() const { return *editor->textView(); }

    // Members are destroyed in reverse order, so the order here matters: the editor goes before
    // the store, and the store before the scheduler, defaults and crypto it was given by pointer.
    // The crypto is built from the keychain and must follow it.
    QTemporaryDir dir;
    DefaultNoteEditor::Inputs inputs;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    std::unique_ptr<NoteStore> store;
    std::unique_ptr<PreferencesPreviewEditor> editor;
    QStringList alerts;
};
