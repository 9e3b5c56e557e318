#pragma once

#include <QString>

#include <span>

// A grid cell's text from the language file's "Format": each "%d" in turn takes the next of
// values; a "%d" past the last value stays as it is, and nothing else of format is read, so a
// format from an edited language file cannot make the text read past what it was given.
QString FillCellFormat(const QString& format, std::span<const QString> values);
