#pragma once

#include "model/preferences/AppPreferences.h"
#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>
#include <optional>

class UserDefaults;

// The model of the Note Design sample note: a working copy of the preferences it is drawn
// from, its text in two forms (plain, and with one list marker per line while new notes start
// as a list) and how it is shown (a bubble, collapsed). The plain text is the default text of
// new notes: every change of it is written to the user defaults.
class PreviewProxy final : public QObject
{
    Q_OBJECT

public:
    // The sentence the sample shows on the first visit, before anything is stored.
    static QString firstVisitSentence();
    static QString listMarker(DefaultListStyle style);
    // The text with one marker of the style put before every line, empty lines included; the
    // empty text for no list style.
    static QString listText(const QString &plain, DefaultListStyle style);
    // Each line's list marker removed.
    static QString plainText(const QString &text);

    PreviewProxy(AppPreferences preferences, UserDefaults &defaults, QObject *parent = nullptr);

    const AppPreferences &preferences() const { return m_preferences; }
    void setPreferences(const AppPreferences &preferences);
    const QString &previewText() const { return m_previewText; }
    void setPreviewText(const QString &text);
    const QString &previewListText() const { return m_previewListText; }
    void setPreviewListText(const QString &text);
    // The text the sample's editor shows and edits: the list text while there is a list style.
    QString editedText() const;
    void setEditedText(const QString &text);

    const std::optional<QString> &partyHex() const { return m_partyHex; }
    void setPartyHex(const std::optional<QString> &hex);
    bool bubbled() const { return m_bubbled; }
    void setBubbled(bool bubbled);
    bool collapsed() const { return m_collapsed; }
    void setCollapsed(bool collapsed);
    Size bubbleOffset() const { return m_bubbleOffset; }
    void setBubbleOffset(Size offset);

    bool didPresentInitialSample() const { return m_didPresentInitialSample; }
    bool shouldMarkInitialVisitComplete() const { return m_shouldMarkInitialVisitComplete; }

    // Told after each change of the plain text whether a non-empty default text is now stored.
    std::function<void(bool customised)> onTextCustomizationChange;

    void synchronizeListText();
    void resetPreview(const std::optional<AppPreferences> &preferences);

Q_SIGNALS:
    void preferencesChanged();
    void previewTextChanged();
    void previewListTextChanged();
    void partyHexChanged();
    void bubbledChanged();
    void collapsedChanged();
    void bubbleOffsetChanged();
    // A reset that found the text already empty still tells the views to look again.
    void resetWithoutTextChange();

private:
    AppPreferences m_preferences;
    UserDefaults &m_defaults;
    QString m_previewText;
    QString m_previewListText;
    std::optional<QString> m_partyHex;
    bool m_bubbled = false;
    bool m_collapsed = false;
    Size m_bubbleOffset;
    bool m_didPresentInitialSample = false;
    bool m_shouldMarkInitialVisitComplete = false;
    bool m_synchronizingListText = false;
};
