/*
 * Answers lookups of installed font faces by family, PostScript name, QFont or wanted traits, from
 * tables filled on the first lookup. Lookups pass through ensureLoaded(); faceOf() and
 * faceWithTraits() build on faces() and keep the member with the smallest distance score. A change
 * in a watched folder pokes a debouncer, which later runs refreshIfStale(). font() and
 * canDrawAnyOf() are static and use none of the tables.
 */
#include "platform/desktop/fonts/FontRegistry.h"

#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Debouncer.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtGui/QRawFont>
#include <algorithm>
#include <cstdlib>

FontRegistry &FontRegistry::shared()
{
    // Owned by the application so it goes with it, not with static destruction.
    static QPointer<FontRegistry> instance;
    // The QPointer turns null when the application deletes its child, so a dangling registry is
    // not returned. The application must exist by the first call, or the registry has no parent to
    // delete it.
    if (!instance)
        instance = new FontRegistry(QCoreApplication::instance());
    return *instance;
}

FontRegistry::FontRegistry(QObject *parent)
    : QObject(parent), m_watcher(new QFileSystemWatcher(this)),
      m_changeDebouncer(std::make_unique<Debouncer>(Scheduler::main(), this, Clock::seconds(1),
                                                    [this] { refreshIfStale(); }))
{
    // A font copied into a folder first appears empty: wait for the copy to end.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            [this] { m_changeDebouncer->poke(); });
}

// Defined here because the header only forward-declares Debouncer, and unique_ptr needs the
// complete type to delete it.
FontRegistry::~FontRegistry() = default;

void FontRegistry::ensureLoaded()
{
    if (m_loaded)
        return;
    load();
    watchFontFolders();
    m_loaded = true;
}

QStringList FontRegistry::families()
{
    ensureLoaded();
    return m_families;
}

QList<InstalledFontFace> FontRegistry::faces(const QString &family)
{
    ensureLoaded();
    if (const auto exact = m_facesByFamily.constFind(family); exact != m_facesByFamily.cend())
        return *exact;
    // Reached only when the exact name is absent. Of names that differ only in case, the first in
    // m_families wins.
    for (const QString &name : std::as_const(m_families)) {
        if (name.compare(family, Qt::CaseInsensitive) == 0)
            return m_facesByFamily.value(name);
    }
    return {};
}

std::optional<InstalledFontFace> FontRegistry::faceOf(const QFont &font)
{
    const QList<InstalledFontFace> members = faces(font.family());
    const QString style = font.styleName();
    const auto distance = [&font](const InstalledFontFace &face) {
        // An unset stretch is 0 in Qt and counts as the normal width, 100.
        const int stretch = font.stretch() > 0 ? font.stretch() : 100;
        // Slant outweighs weight: for an upright font of weight 700, an upright 400 face scores
        // 300 and an italic 700 face 1000, so the upright one wins.
        return std::abs(face.weight - font.weight()) + (face.italic != font.italic()) * 1000 +
               std::abs(face.width - stretch) * 10;
    };
    std::optional<InstalledFontFace> best;
    for (const InstalledFontFace &face : members) {
        if (!style.isEmpty() && face.styleName.compare(style, Qt::CaseInsensitive) == 0)
            return face;
        // The strict comparison leaves a tie with the face listed first.
        if (!best || distance(face) < distance(*best))
            best = face;
    }
    return best;
}

std::optional<InstalledFontFace> FontRegistry::faceWithPostScriptName(const QString &postScriptName)
{
    ensureLoaded();
    const auto found = m_facesByPostScriptName.constFind(postScriptName);
    if (found == m_facesByPostScriptName.cend())
        return std::nullopt;
    return *found;
}

std::optional<InstalledFontFace> FontRegistry::faceWithTraits(const InstalledFontFace &face,
                                                              bool bold, bool italic)
{
    const auto distance = [&](const InstalledFontFace &member) {
        // Asking for bold raises a 400 face's target to 700 but leaves a 900 face at 900.
        const int weight = bold ? std::max(face.weight, int(QFont::Bold)) : face.weight;
        return std::abs(member.width - face.width) * 10 + std::abs(member.weight - weight);
    };
    std::optional<InstalledFontFace> best;
    for (const InstalledFontFace &member : faces(face.family)) {
        // Traits are added, not removed: with bold false, a bold face still matches bold members
        // only.
        if (member.isBold() != (bold || face.isBold()) || member.italic != (italic || face.italic))
            continue;
        if (!best || distance(member) < distance(*best))
            best = member;
    }
    return best;
}

QFont FontRegistry::font(const InstalledFontFace &face, double points)
{
    // Named by its traits, not its style name: a style name would pin the face and keep the
    // bold and italic of rich text from choosing the family's other faces.
    QFont font(face.family);
    font.setWeight(QFont::Weight(std::clamp(face.weight, 1, 1000)));
    font.setItalic(face.italic);
    // The lower bound is 1 because Qt reads a stretch of 0 as any width.
    font.setStretch(std::clamp(face.width, 1, 4000));
    Fonts::setPoints(font, points);
    return font;
}

bool FontRegistry::canDrawAnyOf(const QFont &font, QStringView sample)
{
    const QRawFont raw = QRawFont::fromFont(font);
    // A family Qt does not know comes back as another one, whose glyphs prove nothing.
    if (!raw.isValid() || raw.familyName().compare(font.family(), Qt::CaseInsensitive) != 0)
        return false;
    // Code points, not UTF-16 units, so a surrogate pair is tested as one character. An empty
    // sample gives false.
    const QList<uint> codePoints = sample.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(),
                       [&raw](uint codePoint) { return raw.supportsCharacter(codePoint); });
}
