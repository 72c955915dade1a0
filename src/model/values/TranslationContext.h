#pragma once

#include <QtCore/QString>

// The texts of one translation context, in the language in force. A file that looks up its
// texts under one context names it once:
//     constexpr TranslationContext welcomeText("Welcome");
//     button->setText(welcomeText("Continue"));
class TranslationContext
{
public:
    constexpr explicit TranslationContext(const char *context) : m_context(context) {}

    QString operator()(const char *text) const;

private:
    const char *m_context;
};
