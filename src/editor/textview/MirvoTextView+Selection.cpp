#include "editor/textview/MirvoTextView.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/formatting/TextFormats.h"
#include "editor/host/NoteWindowHost.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/inline/KeywordPills.h"
#include "model/richtext/FontChoiceAttribute.h"
#include "model/richtext/TextFormatMapping.h"
#include "model/values/Identifier.h"
#include "objects/hosting/FloatingFootnotes.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/FloatingSelection.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

void MirvoTextView::selectAll()
{
    QTextEdit::selectAll();
    m_floatingSelectAllActive = true;
    if (m_floatingObjectHost)
        m_floatingObjectHost->markAllSelected();
}

void MirvoTextView::extendFloatingMultiSelection(const QUuid &id)
{
    FloatingObjectHost &host = floatingObjectHost();
    // Select All and a single selection become members; checklists and tables never join.
    for (const FloatingKind kind : allFloatingKinds) {
        if (!FloatingSelection::joinsMultiSelection(kind))
            continue;
        const FloatingKindSlotBase *slot = host.installedSlot(kind);
        if (!slot)
            continue;
        if (m_floatingSelectAllActive) {
            for (const FloatingObjectView *view : slot->liveViews())
                m_floatingMultiSelectedIDs.insert(view->objectID());
        }
        if (const auto selected = slot->selectedID())
            m_floatingMultiSelectedIDs.insert(*selected);
    }
    m_floatingSelectAllActive = false;
    for (FloatingKindSlotBase *slot : host.installedSlots())
        slot->setSelectedID(std::nullopt);
    if (!m_floatingMultiSelectedIDs.remove(id))
        m_floatingMultiSelectedIDs.insert(id);
    host.refreshSelectedStates();
    clearFloatingSelectionInOtherNotes();
}

bool MirvoTextView::insertOrOpenFootnoteForSelection()
{
    FloatingObjectHost &host = floatingObjectHost();
    const auto selected = host.selectedObject();
    if (!selected)
        return false;
    const auto &[kind, id] = *selected;
    FloatingKindSlotBase &slot = host.slot(kind);
    // An image needs its view as well; the multi-selection is never consulted.
    if (!slot.carriesFootnotes() || !slot.recordIDs().contains(id) ||
        (kind == FloatingKind::image && !slot.liveView(id)))
        return false;
    if (const auto existing = slot.footnoteOf(id)) {
        // The balloon opens once the command that asked has finished.
        host.scheduleFootnoteBalloon(*existing);
        return true;
    }
    NoteUndo *history = mirvoUndoManager();
    history->beginGroup();
    if (const auto made = host.footnotes().createFootnote()) {
        slot.setFootnote(id, *made, QStringLiteral("Insert Footnote"));
        host.openFootnoteBalloon(*made);
    }
    history->endGroup();
    return true;
}

void MirvoTextView::clearFloatingSelectionInOtherNotes()
{
    const NoteWindowHost *noteWindow = NoteWindowHost::of(this);
    if (NoteWindowServices *services = noteWindow ? noteWindow->services() : nullptr)
        services->deselectFloatingObjectsInOtherNotes(this);
}

void MirvoTextView::endFloatingSelectAllUnlessAllTextSelected()
{
    // Select All holds only while everything stays selected: a caret move ends it, so a later
    // deletion key cannot take every object unasked.
    if (m_floatingSelectAllActive && selectedRange() != TextRange{0, textLength()})
        deselectAllFloatingObjects();
}

QTextCharFormat MirvoTextView::typingAttributes() const
{
    if (m_typingAttributes)
        return *m_typingAttributes;
    const QTextCursor cursor = textCursor();
    // Over a selection typing takes the format of its first character.
    QTextCharFormat format = cursor.hasSelection()
                                 ? TextFormats::formatAt(*document(), cursor.selectionStart())
                                 : cursor.charFormat();
    return TextFormats::typingSanitized(format, keywordTypingStampException);
}

void MirvoTextView::setSanitizedTypingAttributes(const QTextCharFormat &format)
{
    m_typingAttributes = TextFormats::typingSanitized(format, keywordTypingStampException);
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return;
    cursor.setCharFormat(*m_typingAttributes);
    const QSignalBlocker blocker(this);
    setTextCursor(cursor);
}

void MirvoTextView::releaseKeywordTypingException(const TextRange &range)
{
    if (!keywordTypingStampException || !Identifier::parse(*keywordTypingStampException))
        return;
    // The exception lasts while the selection stays within that keyword, ends included.
    const std::optional<TextRange> keyword =
        keywordPills().keywordUnionRange(*keywordTypingStampException);
    if (keyword && range.location >= keyword->location && range.end() <= keyword->end())
        return;
    keywordPills().endKeywordTypingException();
}

std::optional<QTextCharFormat> MirvoTextView::formatAtInsertionPoint() const
{
    const qsizetype length = textLength();
    if (length == 0)
        return std::nullopt;
    const qsizetype location = selectedRange().location;
    const qsizetype index = std::clamp<qsizetype>(location > 0 ? location - 1 : 0, 0, length - 1);
    return TextFormats::formatAt(*document(), index);
}

void MirvoTextView::syncTypingAttributesAtCaret()
{
    const qsizetype length = textLength();
    if (length == 0)
        return;
    const qsizetype index = std::min(selectedRange().location, length - 1);
    const QTextCharFormat source = TextFormats::formatAt(*document(), index);
    QTextCharFormat typing = typingAttributes();
    const QFont font = TextFormats::font(source, baseFont(), m_baseFontSize);
    TextFormats::setFont(typing, font, TextFormats::pointSize(source, m_baseFontSize));
    for (const int property :
         {int(QTextFormat::ForegroundBrush), int(QTextFormat::TextUnderlineStyle),
          int(QTextFormat::FontStrikeOut)}) {
        if (source.hasProperty(property))
            typing.setProperty(property, source.property(property));
        else
            typing.clearProperty(property);
    }
    for (const TextAttribute key :
         {TextAttribute::UnderlineStyle, TextAttribute::StrikethroughStyle,
          TextAttribute::StrikethroughColor, TextAttribute::UnderlineColor}) {
        const int property = TextFormats::propertyId(key);
        if (source.hasProperty(property))
            typing.setProperty(property, source.property(property));
        else
            typing.clearProperty(property);
    }
    setSanitizedTypingAttributes(typing);
}

NoteFormattingState MirvoTextView::formattingState() const
{
    NoteFormattingState state;
    const TextRange selection = selectedRange();
    state.hasSelection = selection.length > 0;
    state.selectedText = string(selection);
    if (const auto format = formatAtInsertionPoint()) {
        const TextAttributes attributes = TextFormatMapping::characterAttributes(*format);
        state.caretFontChoice =
            FontChoiceAttribute::choice(attributes.value(TextAttribute::FontChoice));
    }
    TextFormats::forEachRun(
        *document(), selection, [&state](const TextRange &, const QTextCharFormat &format) {
            state.selectionContainsBlackout = state.selectionContainsBlackout ||
                                              TextFormats::has(format, TextAttribute::Blackout);
        });
    return state;
}
