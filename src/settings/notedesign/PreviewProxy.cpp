/*
 * Holds the sample's state and announces changes to it by signals. The text exists twice: plain,
 * which is written to the defaults, and as a list with a marker on each line. Edits go to the form
 * that the list style shows; a list edit is stripped and passed on as plain text, while
 * synchronizeListText rebuilds the list from the plain text.
 */
#include "settings/notedesign/PreviewProxy.h"

#include "model/richtext/NoteListPrefix.h"
#include "model/values/AssignIfChanged.h"
#include "platform/defaults/UserDefaults.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

QString PreviewProxy::firstVisitSentence()
{
    return tr("The quick brown fox jumps over the lazy dog.");
}

QString PreviewProxy::listMarker(DefaultListStyle style)
{
    switch (style) {
    case DefaultListStyle::Checklist:
        return QString(QChar(NoteListPrefix::uncheckedCircle)) +
               QChar(NoteListPrefix::noBreakSpace);
    case DefaultListStyle::Bullet:
        return QString(QChar(NoteListPrefix::bullet)) + QChar(NoteListPrefix::noBreakSpace);
    case DefaultListStyle::None:
        break;
    }
    return {};
}

QString PreviewProxy::listText(const QString &plain, DefaultListStyle style)
{
    // Empty whatever the plain text is. In a list style even empty text has one line, so the
    // result is a lone marker.
    if (style == DefaultListStyle::None)
        return {};
    const QString marker = listMarker(style);
    QStringList lines = plain.split(u'\n');
    for (QString &line : lines)
        line.prepend(marker);
    return lines.join(u'\n');
}

QString PreviewProxy::plainText(const QString &text)
{
    // Every Unicode line break ends a line, as the text view counts them.
    static const QRegularExpression newline(QStringLiteral("\r\n|[\n\v\f\r\u0085\u2028\u2029]"));
    // The pattern tries the CR LF pair first, so it counts as one break and leaves no empty line
    // between.
    QStringList lines = text.split(newline);
    for (QString &line : lines)
        line = NoteListPrefix::strippingPrefix(line);
    return lines.join(u'\n');
}

PreviewProxy::PreviewProxy(AppPreferences preferences, UserDefaults &defaults, QObject *parent)
    : QObject(parent), m_preferences(std::move(preferences)), m_defaults(defaults)
{
    const std::optional<QString> stored = AppPreferences::defaultNewNoteText(m_defaults);
    const bool presented = m_preferences.hasPresentedNoteDesignSample;
    m_shouldMarkInitialVisitComplete = !presented;
    // A stored text wins even when it is empty; the first-visit sentence appears when nothing is
    // stored and the sample was not presented yet. The members are set directly, so showing the
    // sentence does not save it.
    if (stored) {
        m_previewText = *stored;
    } else {
        m_didPresentInitialSample = !presented;
        m_previewText = presented ? QString() : firstVisitSentence();
    }
    synchronizeListText();
}

void PreviewProxy::setPreferences(const AppPreferences &preferences)
{
    if (assignIfChanged(m_preferences, preferences))
        Q_EMIT preferencesChanged();
}

void PreviewProxy::setPreviewText(const QString &text)
{
    if (!assignIfChanged(m_previewText, text))
        return;
    Q_EMIT previewTextChanged();
    AppPreferences::setDefaultNewNoteText(m_defaults, text);
    if (onTextCustomizationChange)
        onTextCustomizationChange(
            !AppPreferences::defaultNewNoteText(m_defaults).value_or(QString()).isEmpty());
}

void PreviewProxy::setPreviewListText(const QString &text)
{
    if (!assignIfChanged(m_previewListText, text))
        return;
    Q_EMIT previewListTextChanged();
    // A rebuilt list came from the plain text and must not flow back: for the style None it is
    // empty and would erase that text.
    if (m_synchronizingListText)
        return;
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = NoteListPrefix::strippingPrefix(line);
    setPreviewText(lines.join(u'\n'));
}

QString PreviewProxy::editedText() const
{
    // Must choose by the same test as setEditedText, or an edit would land in the form that is not
    // shown.
    return m_preferences.defaultListStyle == DefaultListStyle::None ? m_previewText
                                                                    : m_previewListText;
}

void PreviewProxy::setEditedText(const QString &text)
{
    if (m_preferences.defaultListStyle == DefaultListStyle::None)
        setPreviewText(text);
    else
        setPreviewListText(text);
}

void PreviewProxy::setPartyHex(const std::optional<QString> &hex)
{
    if (assignIfChanged(m_partyHex, hex))
        Q_EMIT partyHexChanged();
}

void PreviewProxy::setBubbled(bool bubbled)
{
    if (assignIfChanged(m_bubbled, bubbled))
        Q_EMIT bubbledChanged();
}

void PreviewProxy::setCollapsed(bool collapsed)
{
    if (assignIfChanged(m_collapsed, collapsed))
        Q_EMIT collapsedChanged();
}

void PreviewProxy::setBubbleOffset(Size offset)
{
    if (assignIfChanged(m_bubbleOffset, offset))
        Q_EMIT bubbleOffsetChanged();
}

void PreviewProxy::synchronizeListText()
{
    m_synchronizingListText = true;
    // Markers already in the plain text are stripped first, so a line does not end up with two.
    setPreviewListText(listText(plainText(m_previewText), m_preferences.defaultListStyle));
    m_synchronizingListText = false;
}

void PreviewProxy::resetPreview(const std::optional<AppPreferences> &preferences)
{
    // Taken first, so the closing synchronizeListText works with the new list style.
    if (preferences)
        setPreferences(*preferences);
    setBubbled(false);
    setCollapsed(false);
    setBubbleOffset({});
    if (!m_previewText.isEmpty()) {
        setPreviewText(QString());
    } else {
        // Clearing a text that is already empty would emit nothing, so this signal makes listeners
        // refresh. The empty text is stored here because setPreviewText would return before
        // writing it.
        Q_EMIT resetWithoutTextChange();
        AppPreferences::setDefaultNewNoteText(m_defaults, QString());
    }
    synchronizeListText();
}
