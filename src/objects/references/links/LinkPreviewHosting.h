#pragma once

#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/values/Geometry.h"
#include "objects/references/FramedCardHosting.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class FloatingLinkPreviewView;
class FloatingObjectHost;
class LinkPreviewFetch;
class LinkPreviewMetadataSource;
struct LinkPreviewMetadataResult;
class QWidget;
struct ReferenceCardFrameHost;

// The link card kind on a note's text view: its slot with the card views, the operations the
// cards, the Delete key, the paste and the link menu use, and the fetch of each card's title,
// domain and icon. Every user change goes through the slot's apply, so it is one named undo
// step; a fetched result is stored without one.
class LinkPreviewHosting final
    : public FramedCardHosting<FloatingLinkPreview, FloatingLinkPreviewView>
{
    Q_OBJECT

public:
    // A card still loading this long after it was added is fetched again.
    static constexpr double staleLoadingSeconds = 60;

    // Installs the kind on the host; the hosting lives as long as its slot.
    static LinkPreviewHosting &install(FloatingObjectHost &host);
    // None once another slot took the kind's place.
    static LinkPreviewHosting *of(const FloatingObjectHost &host);
    ~LinkPreviewHosting() override;

    // The view frame of a card at the current layout width; its stored values are left alone.
    Rect frameFor(const FloatingLinkPreview &card) const;

    // A new loading card (250 × 56) for the address at a free spot (near `position`, a view
    // origin, when given) as one undo step under the action name, selected and brought into
    // view; its fetch starts at once.
    QUuid insert(const QUrl &url, const std::optional<Point> &position, const QString &actionName);
    // Asks for an address, then inserts it as "Insert Link".
    void promptAndInsert();
    // Asks for a new address; the card's metadata is cleared and fetched again, even for the
    // same address.
    void editAddress(const QUuid &id);
    // Opens the card's address with the link handler and ends the link selection.
    void open(const QUuid &id);
    // "Add Caption", "Edit Caption" or, for none, "Remove Caption".
    void setCaption(const QUuid &id, const std::optional<QString> &caption);

    // The live gestures move only the view's frame; the commit reads that frame.
    void dragView(FloatingLinkPreviewView &view, Point proposedOrigin) override;
    void resizeView(FloatingLinkPreviewView &view, const Rect &proposedFrame) override;
    void commitGesture(FloatingLinkPreviewView &view, bool resized) override;

    // Both deletes ask first when a footnote or a reminder is attached; the card and its
    // footnote go in one undo step "Delete Link".
    void deleteCard(const QUuid &id) override;
    // A card that has a footnote opens it instead of making a second one.
    void insertFootnote(const QUuid &id) override;

    // Marks the card loading and starts a new fetch; the previous one of the card is cancelled.
    // With undo it is one step "Refresh Link Preview" (the card's own Refresh).
    void refreshMetadata(const QUuid &id, bool registerUndo);
    // The record with a fetch result merged: a found title or icon replaces the stored one,
    // the domain (of the address that answered) always; ready with a title or an icon, else failed;
    // the update stamp moves only when the title, domain or icon changed.
    static FloatingLinkPreview mergedMetadata(const LinkPreviewMetadataResult &result,
                                              FloatingLinkPreview record, Date now);
    bool isFetching(const QUuid &id) const { return m_fetches.contains(id); }

    // Services tests lend: where metadata comes from (the program's fetcher by default) and the
    // address prompt.
    LinkPreviewMetadataSource *metadataSource = nullptr;
    std::function<std::optional<QUrl>(const QString &title,
                                      const std::optional<QString> &initialText)>
        askForAddress;

private:
    template<class> friend struct KindInstall;
    LinkPreviewHosting(FloatingObjectHost &host, Slot &slot);
    FloatingLinkPreviewView *makeView(const FloatingLinkPreview &card);
    void layOut(FloatingLinkPreviewView &view, const FloatingLinkPreview &card);
    ReferenceCardFrameHost frameHost();

    void startFetch(const QUuid &id, const QUrl &url);
    void fetched(const QUuid &id, const QUuid &token, const QString &address,
                 const LinkPreviewMetadataResult &result);
    void forgetFetch(const QUuid &id);
    void scheduleStaleCheck(const FloatingLinkPreview &card);
    void recheckStale(const QUuid &id);

    std::map<QUuid, std::unique_ptr<LinkPreviewFetch>> m_fetches;
    QHash<QUuid, QUuid> m_generations;
};
