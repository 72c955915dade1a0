#pragma once

#include "platform/desktop/fonts/InstalledFontFace.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <memory>
#include <optional>

class Debouncer;
class QFileSystemWatcher;
class QFont;

// The fonts installed on this computer, read from fontconfig: every family and face with its
// PostScript name, style and traits. Qt's own font database knows families only, so a
// PostScript name or a face's style is found here. The set is read once and again after
// fonts are installed or removed: a watcher on the font folders, and a check with
// fontconfig whenever a caller is about to show the list.
class FontRegistry : public QObject
{
    Q_OBJECT

public:
    static FontRegistry &shared();
    ~FontRegistry() override;

    // Every family name, each once, sorted by the user's collation, case-insensitively.
    QStringList families();
    // The faces of one family (its exact name, else one that differs only in case): by weight, then
    // upright before slanted, then the width nearest normal, then PostScript name.
    QList<InstalledFontFace> faces(const QString &family);
    std::optional<InstalledFontFace> faceWithPostScriptName(const QString &postScriptName);
    // The face a Qt font draws: its family's face of its style name, else the one nearest
    // its weight and slant. None for a family fontconfig does not list.
    std::optional<InstalledFontFace> faceOf(const QFont &font);
    // The family's face nearest to the face given with the traits asked for: the bold
    // member when bold, an italic or oblique member when italic. None when the family has
    // no such face.
    std::optional<InstalledFontFace> faceWithTraits(const InstalledFontFace &face, bool bold,
                                                    bool italic);

    // The Qt font that draws this face (its family, weight, slant and width), sized in design
    // points.
    static QFont font(const InstalledFontFace &face, double points);
    // Whether the font's own face (never a fallback) has a glyph for any of the characters.
    static bool canDrawAnyOf(const QFont &font, QStringView sample);

    // Asks fontconfig whether fonts were installed or removed since the last reading, and
    // reads them again when so.
    void refreshIfStale();
    // Raised by one each time the installed set is read again after a change.
    int generation() const { return m_generation; }

Q_SIGNALS:
    void fontSetChanged();

private:
    explicit FontRegistry(QObject *parent);
    void ensureLoaded();
    void load();
    void watchFontFolders();
    void makeNewFamiliesKnownToQt();

    bool m_loaded = false;
    int m_generation = 0;
    QStringList m_families;
    QHash<QString, QList<InstalledFontFace>> m_facesByFamily;
    QHash<QString, InstalledFontFace> m_facesByPostScriptName;
    QFileSystemWatcher *m_watcher = nullptr;
    std::unique_ptr<Debouncer> m_changeDebouncer;
};
