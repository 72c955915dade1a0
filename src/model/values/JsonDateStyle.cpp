/*
 * Holds one date form per thread; each object restores the form it replaced, so scopes must end in
 * reverse order.
 */
#include "model/values/JsonDateStyle.h"

namespace {
thread_local JsonDateStyle::Form currentForm = JsonDateStyle::Form::ReferenceSeconds;
} // namespace

JsonDateStyle::JsonDateStyle(Form form) : m_previous(currentForm)
{
    currentForm = form;
}

JsonDateStyle::~JsonDateStyle()
{
    currentForm = m_previous;
}

JsonDateStyle::Form JsonDateStyle::current()
{
    return currentForm;
}
