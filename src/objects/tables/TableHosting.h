#pragma once

#include "model/tables/FloatingTable.h"
#include "objects/hosting/KindSlotHosting.h"

#include <functional>

class FloatingObjectHost;
class FloatingTableView;

// Tables on a note's text view: the kind's slot with the table views, committing a new list
// with undo, the tables' own reconciliation, a table changed by its view, footnotes of tables
// and floating checklists, and the appearance refresh the note runs after a font or colour
// change. The views are made by `viewFactory`.
class TableHosting final : public KindSlotHosting<FloatingTable, FloatingTableView>
{
    Q_OBJECT

public:
    using ViewFactory = std::function<FloatingTableView *(const FloatingTable &, TableHosting &)>;

    // Installs the kind on the host; the hosting lives as long as its slot.
    static TableHosting &install(FloatingObjectHost &host);
    // None once another slot took the kind's place.
    static TableHosting *of(const FloatingObjectHost &host);

    FloatingObjectHost &host() const { return m_host; }
    ViewFactory viewFactory;

    // An equal list does nothing; otherwise one undo step that puts the old list back through
    // this same path under the same name, then the change callback.
    // The note's list without undo or callback; the views follow.
    void reload(const QList<FloatingTable> &tables);
    // A view's own change: stored and reported, no undo (the view registered it).
    void floatingTableDidChange(const FloatingTable &table);

    // Where a view of the given size goes for a proposed origin, inside the band objects may
    // lie in.
    Point clampedOrigin(Point proposed, Size size) const;
    // The view's frame at the table's place and width inside that band, its height fitted.
    void placeView(FloatingTableView &view, const FloatingTable &table);
    // Whether the toolbars of the tables cover note content, after the text or the objects
    // under them changed.
    void updateToolbarsOverContent();
    bool deleteTable(const QUuid &id);
    // Whether a table's caption or cell editor holds what its record does not store yet.
    bool hasUncommittedEdits() const;
    // Every table's open cell and caption editors stored and closed.
    void commitAllEditing();

    // Footnotes (TableHosting+Footnotes.cpp): each one undo group holding the footnote and the
    // record change; a new footnote's balloon opens on the next turn.
    void insertFootnoteForFloatingTable(const QUuid &id);
    void removeFootnoteFromFloatingTable(const QUuid &id);
    void insertFootnoteForFloatingChecklist(const QUuid &id);
    void removeFootnoteFromFloatingChecklist(const QUuid &id);

    // Appearance (TableHosting+Appearance.cpp): tables re-apply the note's font and colours;
    // checklists rebuild their rows and caption; contact cards and link previews redraw.
    void refreshFloatingTableAppearance();
    void refreshFloatingChecklistAppearance();
    void refreshFloatingObjectAppearance();

private:
    template<class> friend struct KindInstall;
    TableHosting(FloatingObjectHost &host, Slot &slot);
    FloatingTableView *makeView(const FloatingTable &table);
};
