#pragma once

#include "HostStandIns.h"
#include "ReferenceCardFixture.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/links/TextLinks.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewLinks.h"
#include "objects/references/links/LinkPreviewHosting.h"
#include "platform/network/LinkPreviewMetadata.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>

// A note with link cards whose fetches, footnotes, reminders, deletion answers and opened
// links the test holds.

// Hands out fetches that report only when the test says so.
class ScriptedLinkSource final : public LinkPreviewMetadataSource
{
public:
    std::unique_ptr<LinkPreviewFetch> fetchMetadata(const QUrl &url) override
    {
        // Ownership goes to the caller. The QPointer kept here turns null when the fetch is
        // deleted, and that is what marks it as cancelled.
        auto fetch = std::make_unique<LinkPreviewFetch>();
        requested.append(url);
        fetches.append(fetch.get());
        return fetch;
    }
    // False when the fetch was cancelled (deleted) meanwhile.
    bool finish(qsizetype index, const LinkPreviewMetadataResult &result)
    {
        // value() yields a null pointer for an index past the end, so a fetch that was never
        // requested also reports false.
        if (!fetches.value(index))
            return false;
        Q_EMIT fetches[index]->finished(result);
        return true;
    }

    QList<QUrl> requested;
    QList<QPointer<LinkPreviewFetch>> fetches;
};

struct LinkFixture : NoteTextViewFixture
{
    LinkFixture()
    {
        area.resize(700, 500);
        standInFootnotes(host(), &footnotes);
        links.metadataSource = &source;
        links.hasAnchoredReminder = [this](const QUuid &id) {
            return reminded.contains(id);
        };
        answerDeletionQuestions(floatingSelection(*view), confirmDeletion, asked);
        textLinks(*view).linkClickHandler = [this](const QString &link) {
            opened.append(link);
            return true;
        };
    }

    QUuid add(FloatingLinkPreview card)
    {
        QList<FloatingLinkPreview> list = cards.records();
        list.append(card);
        cards.reload(list);
        return card.id;
    }
    // Dereferences without a check, so the id must still be stored; ask cards.record(id) when the
    // card may be gone.
    const FloatingLinkPreview &stored(const QUuid &id) const { return *cards.record(id); }
    QString undoName() const { return undo().undoActionName(); }

    ScriptedLinkSource source;
    RecordingFootnotes footnotes;
    LinkPreviewHosting &links = *LinkPreviewHosting::of(host());
    TestKindSlot<FloatingLinkPreview, FloatingLinkPreviewView> cards{host()};
    QSet<QUuid> reminded;
    QStringList opened;
    qsizetype asked = 0;
    bool confirmDeletion = true;
};

// The card is already ready, so adding it starts no fetch and the first one a test triggers has
// index 0.
inline FloatingLinkPreview linkAt(double x, double y)
{
    FloatingLinkPreview card;
    card.id = QUuid::createUuid();
    card.urlString = QStringLiteral("https://example.com/page");
    card.domain = QStringLiteral("example.com");
    card.metadataState = FloatingLinkPreviewMetadataState::ready;
    card.x = x;
    card.y = y;
    card.widthPoints = 250;
    card.heightPoints = 56;
    return card;
}

inline const LinkPreviewMetadataResult titled{QStringLiteral("Example"), QUrl("https://example.com/"),
                                       std::nullopt};

