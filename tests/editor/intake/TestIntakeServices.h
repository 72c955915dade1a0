#pragma once

#include "editor/intake/AttachmentIntakeServices.h"
#include "model/appearance/AppearanceEnums.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/process/MediaFileInspector.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "platform/process/VideoShrinker.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QTextEdit>

// The program around a note editor for import tests: a real attachment folder and real
// temporary roots inside one temporary folder, editors registered by note id, and the alerts
// recorded instead of shown.
class TestIntakeServices final : public AttachmentIntakeServices
{
public:
    TestIntakeServices()
        : m_small(m_folder.path() + u"/runtime/Mirvo"), m_large(m_folder.path() + u"/cache/tmp")
    {
        QDir().mkpath(attachmentFolder());
    }

    // Registers `view` as the editor that shows `noteID`; a null view closes the note.
    void showNote(const QUuid &noteID, MirvoTextView *view);

    std::optional<QUuid> noteID(const MirvoTextView &view) const override
    {
        for (auto it = m_editors.begin(); it != m_editors.end(); ++it)
            if (it->widget && it->view == &view)
                return it.key();
        return std::nullopt;
    }
    MirvoTextView *editorShowingNote(const QUuid &noteID) const override
    {
        const ShownEditor shown = m_editors.value(noteID);
        return shown.widget ? shown.view : nullptr;
    }
    bool isSealedNote(const QUuid &noteID) const override { return sealedNotes.contains(noteID); }
    QString attachmentFilePath(const QUuid &attachmentID,
                               const QString &fileExtension) const override
    {
        return attachmentFolder() + u'/' + attachmentID.toString(QUuid::WithoutBraces).toUpper() +
               u'.' + fileExtension;
    }
    QString attachmentFolder() const override { return m_folder.path() + u"/Attachments"; }
    const PrivateTemporaryRoot &smallTemporaryRoot() const override { return m_small; }
    const PrivateTemporaryRoot &largeTemporaryRoot() const override { return m_large; }
    std::shared_ptr<const MediaFileInspector> mediaFileInspector() const override
    {
        return inspector ? inspector : AttachmentIntakeServices::mediaFileInspector();
    }
    std::shared_ptr<VideoShrinker> videoShrinker() const override { return shrinker; }
    bool addCaptionOnDrop() const override { return captionOnDrop; }
    ImageDoubleClickAction imageDoubleClickAction() const override { return doubleClickAction; }
    void presentAlert(const AlertRequest &request) override { alerts.append(request); }
    PromisedFileReceiver *promisedFileReceiver() const override { return promisedFiles; }
    void storeRecognizedImageText(const QUuid &, const QUuid &imageID, const QString &text) override
    {
        recognizedTexts.insert(imageID, text);
    }

    QString folder() const { return m_folder.path(); }

    QSet<QUuid> sealedNotes;
    // None: ffprobe, and no shrinker.
    std::shared_ptr<const MediaFileInspector> inspector;
    std::shared_ptr<VideoShrinker> shrinker;
    bool captionOnDrop = false;
    ImageDoubleClickAction doubleClickAction = ImageDoubleClickAction::QuickLook;
    QList<AlertRequest> alerts;
    // The texts read in images, by image id.
    QHash<QUuid, QString> recognizedTexts;
    // None: drags cannot promise files here, as on Wayland.
    PromisedFileReceiver *promisedFiles = nullptr;

private:
    QTemporaryDir m_folder;
    PrivateTemporaryRoot m_small;
    PrivateTemporaryRoot m_large;
    // The view with its widget, which tells whether the view is still alive.
    struct ShownEditor
    {
        MirvoTextView *view = nullptr;
        QPointer<QTextEdit> widget;
    };
    QHash<QUuid, ShownEditor> m_editors;
};
