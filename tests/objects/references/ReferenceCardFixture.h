#pragma once

#include "HostStandIns.h"
#include "HostingTestSupport.h"
#include "TestKindSlot.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/footnotes/FloatingFootnotes.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/LinkOpener.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

// Records what the desktop was asked to do, and does it.
class RecordingLauncher final : public DesktopLauncher
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    bool revealFile(const QString &path) override
    {
        revealed.append(path);
        return true;
    }

    QList<QUrl> opened;
    QStringList revealed;
};

// Footnotes that exist while they are not removed, and remember which balloons opened.
class RecordingFootnotes final : public FloatingFootnotes
{
public:
    std::optional<QUuid> createFootnote() override
    {
        const QUuid id = QUuid::createUuid();
        live.insert(id);
        return id;
    }
    void removeFootnote(const QUuid &id) override { live.remove(id); }
    void presentBalloon(const QUuid &id) override { presented.append(id); }
    void dismissBalloonIfShowing(const QUuid &) override {}

    QSet<QUuid> live;
    QList<QUuid> presented;
};

// A note text view whose floating objects open through a recording desktop, with footnotes,
// deletions confirmed as told and a temporary folder.
struct ReferenceCardFixture : NoteTextViewFixture
{
    ReferenceCardFixture()
    {
        area.resize(600, 400);
        standInFootnotes(host(), &footnotes);
        standInLinkOpener(host(), &opener);
        answerDeletionQuestions(floatingSelection(*view), confirmDeletion, asked);
        QObject::connect(&opener, &LinkOpener::alertRequested,
                         [this](const AlertRequest &alert) { openerAlerts.append(alert); });
    }

    // Lets posted work (a footnote balloon opened on the next turn) run.
    void runPostedWork() { scheduler.runDue(); }

    QTemporaryDir folder;
    RecordingLauncher launcher;
    LinkOpener opener{launcher};
    QList<AlertRequest> openerAlerts;
    RecordingFootnotes footnotes;
    qsizetype asked = 0;
    bool confirmDeletion = true;
};
