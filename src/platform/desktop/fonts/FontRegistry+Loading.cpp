/*
 * Fills the font tables from fontconfig and keeps them in step with fonts installed or removed
 * while the program runs. load() rebuilds them from nothing: faces by family, faces by PostScript
 * name, and the sorted family names. refreshIfStale() does so again once fontconfig finds its
 * configuration outdated, then hands new families to Qt, renews the folder watch and signals.
 */
#include "platform/desktop/fonts/FontRegistry.h"

#include <QtCore/QCollator>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QSet>
#include <QtGui/QFontDatabase>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace {

using FontSetPointer = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

QString stringOf(FcPattern *pattern, const char *object)
{
    FcChar8 *value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value)
        return {};
    // The string belongs to the pattern, which goes away with the font set, so it is copied.
    return QString::fromUtf8(reinterpret_cast<const char *>(value));
}

int integerOf(FcPattern *pattern, const char *object, int fallback)
{
    int value = fallback;
    if (FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch)
        return value;
    double number = fallback;
    // Reached when the integer read fails. A double is cut toward zero, 87.5 giving 87; a missing
    // or non-numeric value gives the fallback.
    return FcPatternGetDouble(pattern, object, 0, &number) == FcResultMatch ? int(number)
                                                                            : fallback;
}

bool isVariableMaster(FcPattern *pattern)
{
    FcBool variable = FcFalse;
    // A face that does not state the property counts as not variable.
    return FcPatternGetBool(pattern, FC_VARIABLE, 0, &variable) == FcResultMatch && variable;
}

// Every face fontconfig lists; the first family and style are the typographic ones.
FontSetPointer listFaces()
{
    // A null set makes load() skip its loop, leaving the tables empty rather than failing.
    if (!FcInit())
        return {nullptr, &FcFontSetDestroy};
    // A pattern without properties matches each font.
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> all(FcPatternCreate(),
                                                                &FcPatternDestroy);
    // The listed patterns carry only the properties named here, so one that load() reads must be
    // in this list or it falls back. The null ends the arguments.
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_POSTSCRIPT_NAME, FC_WEIGHT, FC_SLANT, FC_WIDTH,
                         FC_FILE, FC_INDEX, FC_VARIABLE, nullptr),
        &FcObjectSetDestroy);
    return {FcFontList(nullptr, all.get(), objects.get()), &FcFontSetDestroy};
}

bool facePrecedes(const InstalledFontFace &a, const InstalledFontFace &b)
{
    const auto key = [](const InstalledFontFace &face) {
        // Lighter first, upright before italic, then the width nearest to normal: 75, 100 and 125
        // sort as 100, 75, 125, the plain width breaking the tie. The names settle what is left,
        // so the order does not hang on fontconfig's listing.
        return std::tuple(face.weight, face.italic, std::abs(face.width - 100), face.width,
                          face.postScriptName, face.styleName);
    };
    return key(a) < key(b);
}

} // namespace

void FontRegistry::load()
{
    m_families.clear();
    m_facesByFamily.clear();
    m_facesByPostScriptName.clear();
    const FontSetPointer set = listFaces();
    for (int i = 0; set && i < set->nfont; ++i) {
        FcPattern *pattern = set->fonts[i];
        // The values follow the order of the struct's fields. Weights move from fontconfig's scale
        // to OpenType's, regular going from 80 to 400 and bold from 200 to 700; any slant but
        // roman, oblique included, counts as italic.
        InstalledFontFace face{stringOf(pattern, FC_FAMILY),
                               stringOf(pattern, FC_STYLE),
                               stringOf(pattern, FC_POSTSCRIPT_NAME),
                               FcWeightToOpenType(integerOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR)),
                               integerOf(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN,
                               integerOf(pattern, FC_WIDTH, FC_WIDTH_NORMAL),
                               stringOf(pattern, FC_FILE),
                               integerOf(pattern, FC_INDEX, 0)};
        // A variable master stands for a range of styles, not one face; fontconfig lists its named
        // instances as entries of their own, and those are kept.
        if (face.family.isEmpty() || isVariableMaster(pattern))
            continue;
        QList<InstalledFontFace> &members = m_facesByFamily[face.family];
        // The same face installed twice is listed once.
        const bool known = std::any_of(members.cbegin(), members.cend(), [&face](const auto &m) {
            return m.postScriptName == face.postScriptName && m.styleName == face.styleName;
        });
        if (!known)
            members.append(face);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (auto it = m_facesByFamily.begin(); it != m_facesByFamily.end(); ++it) {
        // Sorted before the PostScript index is filled, so when faces of a family share a name,
        // the first in this order gets it.
        std::sort(it->begin(), it->end(), facePrecedes);
        m_families.append(it.key());
        for (const InstalledFontFace &face : std::as_const(*it)) {
            if (!face.postScriptName.isEmpty() &&
                !m_facesByPostScriptName.contains(face.postScriptName))
                m_facesByPostScriptName.insert(face.postScriptName, face);
        }
    }
    // The collator compares by the locale's rules, so accented names fall where a reader expects
    // them rather than by code point.
    std::sort(m_families.begin(), m_families.end(), collator);
}

void FontRegistry::refreshIfStale()
{
    // Before the first load there are no tables to bring up to date.
    if (!m_loaded || FcConfigUptoDate(nullptr))
        return;
    // load() lists from fontconfig's current configuration, so that has to be replaced first or
    // the old fonts would be listed again.
    FcInitReinitialize();
    load();
    ++m_generation;
    makeNewFamiliesKnownToQt();
    watchFontFolders();
    // Last, so that a listener called directly finds the tables, the generation and Qt's font
    // database already renewed.
    Q_EMIT fontSetChanged();
}

void FontRegistry::watchFontFolders()
{
    QStringList folders;
    // The list includes folders below the configured ones, so a new subfolder appears here after a
    // refresh and gets watched too.
    if (FcStrList *list = FcConfigGetFontDirs(nullptr)) {
        while (FcChar8 *folder = FcStrListNext(list))
            folders.append(QString::fromUtf8(reinterpret_cast<const char *>(folder)));
        FcStrListDone(list);
    }
    // Configured folders need not exist, and the watcher cannot take a path that is not there.
    folders.removeIf([](const QString &folder) { return !QFileInfo(folder).isDir(); });
    const QStringList watched = m_watcher->directories();
    const QSet<QString> wanted(folders.cbegin(), folders.cend());
    // Only the difference is applied: with A and B watched and B and C wanted, A is dropped, C is
    // added and B stays watched throughout.
    for (const QString &folder : watched) {
        if (!wanted.contains(folder))
            m_watcher->removePath(folder);
    }
    folders.removeIf([&watched](const QString &folder) { return watched.contains(folder); });
    // The watcher prints a warning when given an empty list.
    if (!folders.isEmpty())
        m_watcher->addPaths(folders);
}

// Qt reads the installed fonts once; a family installed later is handed to it file by file.
void FontRegistry::makeNewFamiliesKnownToQt()
{
    const QStringList known = QFontDatabase::families();
    const QSet<QString> knownFamilies(known.cbegin(), known.cend());
    QSet<QString> added;
    for (const QString &family : std::as_const(m_families)) {
        if (knownFamilies.contains(family))
            continue;
        for (const InstalledFontFace &face : m_facesByFamily.value(family)) {
            // A collection file holds several faces and Qt loads them together, so each file is
            // handed over once even when several faces or families name it.
            if (!face.file.isEmpty() && !added.contains(face.file)) {
                added.insert(face.file);
                QFontDatabase::addApplicationFont(face.file);
            }
        }
    }
}
