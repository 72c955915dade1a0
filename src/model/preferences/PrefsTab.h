#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

// The tabs of the preferences window, in the order its tab bar shows them. The raw value is
// the stored name (requests and identifiers use it); the title is what the user reads. Two
// differ: "Default Note" is titled "Note Design", "Full Picture" is titled "Fan & Spring".
class PrefsTab
{
public:
    enum Case : quint8 { DefaultNote, General, FullPicture, Appearance, Displays, Shortcuts,
                         Advanced, About };

    constexpr PrefsTab(Case value) : m_case(value) {}
    constexpr operator Case() const { return m_case; }

    static constexpr std::array<Case, 8> allCases{DefaultNote, General,   FullPicture, Appearance,
                                                  Displays,    Shortcuts, Advanced,    About};
    // The tab whose raw value is exactly `raw`; none for any other text, titles included.
    static std::optional<PrefsTab> fromRawValue(const QString &raw);

    QString rawValue() const;
    QString title() const;
    // "preferences-tab-" and the raw value in lower case, spaces as "-".
    QString identifier() const;
    int index() const { return int(m_case); }

private:
    Case m_case;
};
