/*
 * Holds one text view's blocks and theme and carries each change to the cards, the editor windows,
 * undo and the listeners. A list set here is swapped in, its changed cards are redrawn, a report
 * is scheduled, the hub is told and the former list is registered for undo; a list from the bridge
 * is just stored. Two records limit redrawing: a signature of list and theme, which forces a full
 * redraw when it differs, and a copy of what each card was last drawn with.
 */
#include "objects/code/CodeBlockController.h"

#include "editor/bridge/NoteUndoListRestore.h"
#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/inline/InlineItemText.h"
#include "editor/textview/reach/TextViewDocument.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Identifier.h"
#include "model/values/StringEnum.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QTextDocument>

namespace {

// 64-bit FNV-1a.
QString fnv1a(const QByteArray &bytes)
{
    quint64 hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        // The cast matters where char is signed: a byte above 127 would otherwise be widened with
        // its sign and flip the upper bits as well. The multiplication is meant to wrap at 64
        // bits.
        hash ^= quint8(byte);
        hash *= 1099511628211ull;
    }
    return QString::number(hash);
}

// A hash is made of digits, so "nil" cannot be mistaken for one, and a missing text differs from
// an empty one.
QString optionalHash(const std::optional<QString> &text)
{
    return text ? fnv1a(text->toUtf8()) : QStringLiteral("nil");
}

} // namespace

// The controller is a direct child of its host, which is how a later call finds it again and why
// it is deleted together with the host.
CodeBlockController &CodeBlockController::of(FloatingObjectHost &host)
{
    if (auto *made = host.findChild<CodeBlockController *>(QString(), Qt::FindDirectChildrenOnly))
        return *made;
    return *new CodeBlockController(host);
}

CodeBlockController &CodeBlockController::of(const MirvoTextView &view)
{
    return of(floatingObjectHost(view));
}

CodeBlockController::CodeBlockController(FloatingObjectHost &host) : QObject(&host), m_host(host)
{}

MirvoTextView &CodeBlockController::textView() const
{
    return m_host.textView();
}

// Clearing the theme sends nothing to the editor windows, but the cards are still synced and the
// signal is still emitted.
void CodeBlockController::setTheme(const std::optional<CodeBlockTheme> &theme)
{
    if (!assignIfChanged(m_theme, theme))
        return;
    if (m_theme)
        for (const CodeSnippet &block : std::as_const(m_codeBlocks))
            CodeBlockViewers::refreshSnippet(block, *m_theme);
    syncAttachmentsIfNeeded();
    Q_EMIT themeChanged();
}

const CodeSnippet *CodeBlockController::find(const QUuid &id) const
{
    const auto found = std::ranges::find(m_codeBlocks, id, &CodeSnippet::id);
    return found == m_codeBlocks.cend() ? nullptr : &*found;
}

// The cards are not redrawn here; the next syncAttachmentsIfNeeded sees the changed signature and
// does it.
void CodeBlockController::assignCodeBlocks(const QList<CodeSnippet> &blocks)
{
    m_hasList = true;
    // A change not yet reported is newer than the note's list.
    if (!m_reportPending)
        m_codeBlocks = blocks;
}

void CodeBlockController::setCodeBlocks(const QList<CodeSnippet> &blocks)
{
    if (blocks == m_codeBlocks)
        return;
    m_hasList = true;
    // The new list must be in place before the cards are refreshed, since they look their blocks
    // up in it. Pointers handed out by find are invalid from here on. Undo passes the former list
    // through this same method, which registers the opposite step.
    QList<CodeSnippet> previous = std::exchange(m_codeBlocks, blocks);
    refreshAttachments(false);
    scheduleChangeReport();
    Q_EMIT CodeBlocksHub::shared().codeBlocksChanged(&textView());
    // Joins whatever step is being collected: a card typed away and its list are one step.
    NoteUndoRegistration::registerChange(
        *noteUndo(textView()),
        std::make_unique<NoteUndoListRestore<QList<CodeSnippet>>>(
            &m_context, std::move(previous), [this] { return m_codeBlocks; },
            [this](const QList<CodeSnippet> &restored) { setCodeBlocks(restored); }));
}

// Three changes in one turn post three calls numbered 1, 2 and 3; by the time they run the counter
// stands at 3, so the last one alone reports.
void CodeBlockController::scheduleChangeReport()
{
    const qint64 generation = ++m_changeGeneration;
    m_reportPending = true;
    textViewScheduler(textView()).post(&m_context, [this, generation] {
        if (generation == m_changeGeneration)
            deliverPendingChange();
    });
}

void CodeBlockController::deliverPendingChange()
{
    // The flag is cleared before the callback runs. A direct call therefore leaves the posted one
    // with nothing to do, and a change made inside the callback schedules a report of its own.
    if (!std::exchange(m_reportPending, false))
        return;
    if (onChange)
        onChange(m_codeBlocks);
}

// Texts go in as hashes, which keeps the signature short and free of stray separators. A field
// that affects the drawing must be part of it, or syncAttachmentsIfNeeded will miss a change to
// that field.
QString CodeBlockController::snippetSignature(const CodeSnippet &snippet)
{
    return QStringList{Identifier::text(snippet.id),
                       fnv1a(snippet.code.toUtf8()),
                       optionalHash(snippet.language),
                       snippet.wrapLines ? QStringLiteral("1") : QStringLiteral("0"),
                       snippet.showLineNumbers ? QStringLiteral("1") : QStringLiteral("0"),
                       QString::number(snippet.tabSize),
                       Enums::rawValue(snippet.codeTheme),
                       snippet.richTextData ? fnv1a(*snippet.richTextData) : QStringLiteral("nil"),
                       optionalHash(snippet.richTextBaseColorHex)}
        .join(u':');
}

QString CodeBlockController::attachmentsSignature() const
{
    QStringList blocks;
    for (const CodeSnippet &block : m_codeBlocks)
        blocks.append(snippetSignature(block));
    // An empty list without a theme still gives "::", so the signature is never equal to the
    // cleared one and a sync after clearing does redraw.
    QString signature = blocks.join(u',') + QStringLiteral("::");
    // Seventeen significant digits tell any two different doubles apart, so the smallest change of
    // opacity or size shows.
    if (m_theme)
        signature += QStringList{m_theme->headerHex, m_theme->textHex,
                                 QString::number(m_theme->opacity, 'g', 17),
                                 QString::number(m_theme->textOpacity, 'g', 17),
                                 QString::number(m_theme->baseFontSize, 'g', 17),
                                 m_theme->rainbowTextHexes.value_or(QStringList()).join(u',')}
                         .join(u'|');
    return signature;
}

void CodeBlockController::syncAttachmentsIfNeeded()
{
    QString signature = attachmentsSignature();
    if (signature == m_lastAttachmentsSignature)
        return;
    m_lastAttachmentsSignature = std::move(signature);
    refreshAttachments(true);
}

void CodeBlockController::refreshAttachments(bool forced)
{
    QTextDocument &document = noteDocument(textView());
    const bool themeChanged = m_drawnTheme != m_theme;
    // Built anew from the cards now in the text, so entries of deleted cards fall away.
    QHash<QUuid, CodeSnippet> drawn;
    for (const InlineItemText::Character &card :
         InlineItemText::characters(document, AttachmentKind::CodeBlock)) {
        const CodeSnippet *block = find(card.id);
        // A card without a block is not the same as anything, so it is marked at each refresh. If
        // one of two blocks changed and the theme did not, just that block's card is marked.
        const bool same = block && m_drawnBlocks.contains(card.id) &&
                          m_drawnBlocks.value(card.id) == *block;
        if (forced || themeChanged || !same) {
            document.markContentsDirty(int(card.position), 1);
            if (block && m_theme)
                CodeBlockViewers::refreshSnippet(*block, *m_theme);
        }
        if (block)
            drawn.insert(card.id, *block);
    }
    m_drawnBlocks = std::move(drawn);
    m_drawnTheme = m_theme;
}

CodeBlocksHub &CodeBlocksHub::shared()
{
    static CodeBlocksHub hub;
    return hub;
}
