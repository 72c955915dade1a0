#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class AttributedText;
class Date;
class FileExistenceCache;
class FolderFilter;
class NoteStore;
class NoteWindowRegistry;
class QUrl;
class Scheduler;
struct FanFullPreview;
struct FloaterThumbs;
struct FloatingImage;
struct NotePreview;
struct NotePreviewPair;
struct NoteRecord;
struct NoteWindowRoomContext;
struct StructuredCardPreview;
namespace LivePreviewBreaks {
struct Layout;
}

// A note as a card, for the fan, the Full Picture and the library: its body (from the
// in-memory cache, the copy stored in the record or a rebuild), the minis of its objects
// placed in the text, its chips, and the warm-ups that rebuild stale stored bodies a slice at
// a time on the main loop. Main thread only.
class NotePreviews : public QObject
{
    Q_OBJECT

public:
    explicit NotePreviews(const NoteWindowRoomContext &context);

    // Writes the stored copy unless it already holds exactly this; never content.
    void persistStoredPreview(const QUuid &id, const Date &stamp, const NotePreviewPair &preview);
    // previewBody is the one entry every card asks: the in-memory cache, else the copy stored
    // in the record, else a rebuild that is cached and (for a note that is not locked) stored.
    NotePreviewPair previewBody(const NoteRecord &record);
    NotePreviewPair previewFromLiveText(const AttributedText &liveText, const NoteRecord &record);
    bool previewNeedsRefresh(const NoteRecord &record) const;
    // Rebuilds the previews that need it, in slices of at most previewSliceSeconds on the main
    // loop, while shouldContinue holds; completion runs after the last note.
    static constexpr double previewSliceSeconds = 0.008;
    void warmPreviews(QList<QUuid> noteIDs, qsizetype start, std::function<bool()> shouldContinue,
                      std::function<void()> completion = {});
    void warmPreviewsAtLaunch();
    QList<QUuid> stalePreviewNoteIDs() const;
    // The warm-up of an opening overview: at once, the note at the index and the first twelve
    // of the filter, within 0.12 s.
    static constexpr qsizetype overviewLeadingWarmUpCount = 12;
    static constexpr double overviewLeadingWarmUpSeconds = 0.12;
    void warmPreviewsAroundSelection(const FolderFilter &filter, int index);
    // The whole body of a note for the fan's focused card; none for a missing note or a locked
    // one not unlocked.
    std::optional<FanFullPreview> fanFullPreview(const QUuid &noteID);
    // Each object preview's paragraph of the card text: measured in the note's open text view
    // when it holds the same paragraphs, else estimated by laying the text out at the note's
    // width around the objects. Unchanged for a locked note not unlocked, an empty text or a
    // note too narrow to lay out. Without `bodyText` the card's preview body is used.
    QList<StructuredCardPreview> placeObjectPreviews(QList<StructuredCardPreview> previews,
                                                     const NoteRecord &record,
                                                     const std::optional<QString> &bodyText);
    // The card text broken where the open note's layout starts each object's line; unchanged
    // without an open window holding exactly `body`.
    LivePreviewBreaks::Layout livePreviewLayout(QList<StructuredCardPreview> previews, QString body,
                                                std::optional<AttributedText> attributed,
                                                const NoteRecord &record);
    // One chip per floating object of the note (shapes and dividers have none), in a fixed
    // kind order; those past the sixteenth are counted as extra. Pass one cache for the files
    // of a whole preview.
    FloaterThumbs floaterThumbs(const NoteRecord &record, const QSet<QUuid> &excludedObjectIDs,
                                FileExistenceCache *existence = nullptr);
    // The minis of the note's floating objects from top to bottom (equal tops in kind order),
    // placed in the card text: at most 12 objects and 12 dividers unless unlimited. Without
    // `bodyText` the card's preview body is used for placing.
    QList<StructuredCardPreview> structuredPreviews(const NoteRecord &record, bool unlimited,
                                                    const std::optional<QString> &bodyText,
                                                    FileExistenceCache *existence = nullptr);
    // One note as a card, from the store's copy of its record and, while its window is open
    // and it is not hidden by its lock, its editor's unsaved text. With `useStoredPreview` a
    // stale stored body is left out (contentVersion 0) rather than rebuilt; with
    // `includeSearchText` the card carries the note's search text.
    NotePreview makeNotePreview(const NoteRecord &record, bool useStoredPreview,
                                bool includeSearchText);
    // The notes a folder filter selects, in the order the fan deals them, and one card per
    // record in the given order.
    QList<NoteRecord> fanOrderedNotes(const FolderFilter &filter);
    QList<NotePreview> notePreviews(const QList<NoteRecord> &records, bool useStoredPreview,
                                    bool includeSearchText);
    // The attachment file of a floating image: its own name first, then the same id with each
    // common picture extension. None when no such file exists or the data folder is
    // unavailable. Pass one cache for a whole pass over the notes.
    std::optional<QUrl> imageSidecarURL(const FloatingImage &image,
                                        FileExistenceCache *existence = nullptr) const;

private:
    // Rebuilds the note's stored preview when it is out of date, keeping no rich text after.
    void warmStalePreview(const NoteRecord &record);
    // structuredPreviews before placing.
    QList<StructuredCardPreview> unplacedStructuredPreviews(const NoteRecord &record,
                                                            bool unlimited,
                                                            FileExistenceCache &existence);

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
};
