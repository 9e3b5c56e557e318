#pragma once

#include "ZR_JSON.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <locale.h>

#include <memory>
#include <string>

namespace json_test {

struct DecRef
{
    void operator()(ZR_JSON* value) const { ZR_JSON_DecRef(value); }
};

// A value the test owns one reference to.
using Owned = std::unique_ptr<ZR_JSON, DecRef>;

struct FreeText
{
    void operator()(char* text) const { ZR_JSON_Free(text); }
};

// Text of ZR_JSON_DumpString, "(null)" when there is none.
inline std::string Dump(const ZR_JSON* value)
{
    const std::unique_ptr<char, FreeText> text(ZR_JSON_DumpString(value));
    return text != nullptr ? std::string(text.get()) : std::string("(null)");
}

// A temporary folder holding the files a test writes.
class Folder
{
public:
    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    std::string Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
        }
        return Path(name);
    }

    QByteArray Read(const char* name) const
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList Entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_dir;
};

// The calling thread's character type (and so the system text encoding) while it lives.
class LocaleScope
{
public:
    explicit LocaleScope(const char* name)
        : m_locale(newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr)))
    {
        if (m_locale != nullptr) {
            m_previous = uselocale(m_locale);
        }
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
    ~LocaleScope()
    {
        if (m_locale != nullptr) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }

    bool Valid() const { return m_locale != nullptr; }

private:
    locale_t m_locale;
    locale_t m_previous = nullptr;
};

} // namespace json_test
