#pragma once

#include "model/arrange/NoteRecolourPlan.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <optional>
#include <utility>

class NoteStack;
class QRandomGenerator;
class StackRoom;
enum class StickyColor : quint8;

// Recolouring notes and stacks: unique colours, a spectrum or one colour, swept over the
// notes one by one. Reaches the stacks and the features beside them through StackRegistry.
// Main thread only.
class StackRecolour final : public QObject
{
public:
    explicit StackRecolour(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // A sweep gives its notes new colours
    // one every 45 ms, the first on the next turn, and runs its final action right after the
    // last; overlapping sweeps interleave note by note. A sweep runs to its end while the
    // recolouring lives, also when its stack has gone meanwhile. Shuffles, offsets and random
    // hues draw on `recolourRandom` (null: the system's generator); the dark flag is read once,
    // as a sweep starts.
    QRandomGenerator *recolourRandom = nullptr;
    QList<QUuid> membersTopToBottom(const NoteStack &stack) const;

    // The store's notes in the set, by the top edge of their open window; notes without one
    // come last, in the store's order.
    QList<QUuid> notesTopToBottom(const QSet<QUuid> &noteIDs) const;

    // The notes filed in the folder, in that order.
    QList<QUuid> folderNoteIDs(const QUuid &folderID) const;

    // The library's recolourings of a folder's notes, without a final action.
    void recolorNotesUniquely(const QList<QUuid> &noteIDs);
    void recolorNotesAsSpectrum(const QList<QUuid> &noteIDs, std::optional<double> hue);
    void recolorNotesInColor(const QList<QUuid> &noteIDs, StickyColor color);
    QList<QUuid> membersByColumnTopToBottom(const NoteStack &stack) const;
    using StaggeredRecolour = std::pair<QUuid, NoteRecolourPlan::NoteRecolour>;
    void applyStaggered(const QList<StaggeredRecolour> &changes, std::function<void()> finalAction);

    // Unique colours: the shuffled basic palette, then extra hues.
    void recolorNotesWithPalette(const QList<QUuid> &noteIDs, std::function<void()> finalAction);

    // Shades of the hue, or of a random one.
    void recolorNotesWithSpectrum(const QList<QUuid> &noteIDs, std::optional<double> hue,
                                  std::function<void()> finalAction);
    void recolorNotesWithColor(const QList<QUuid> &noteIDs, StickyColor color,
                               std::function<void()> finalAction);

    // Shades in column order, the front member changed last; the chrome follows.
    void spectrumRecolorStack(NoteStack &stack, std::optional<double> hue);
    void uniqueRecolorStack(NoteStack &stack, std::function<void()> finalAction);

    // The final action of a stack's sweep: its chrome and bubble take the new colours, unless
    // the stack or the recolouring has gone.
    std::function<void()> refreshAfterRecolor(NoteStack &stack);
};
