#pragma once

// How Json<Date> writes and reads dates on the current thread. The notes file keeps the stored
// doubles; a shared note's manifest holds ISO 8601 text instead, so its writer and reader set
// that form for the scope of one document and the record types stay unaware of it.
class JsonDateStyle
{
public:
    enum class Form {
        ReferenceSeconds,    // the stored double, seconds since 2001-01-01 UTC
        Iso8601WholeSeconds, // "2024-05-01T10:00:00Z": UTC, whole seconds, no fraction read
    };

    // Sets `form` until destroyed, then restores the form that was in force.
    explicit JsonDateStyle(Form form);
    ~JsonDateStyle();
    JsonDateStyle(const JsonDateStyle &) = delete;
    JsonDateStyle &operator=(const JsonDateStyle &) = delete;

    static Form current();

private:
    Form m_previous;
};
