/*
 * Looks the text up anew on every call.
 */
#include "model/values/TranslationContext.h"

#include <QtCore/QCoreApplication>

QString TranslationContext::operator()(const char *text) const
{
    return QCoreApplication::translate(m_context, text);
}
