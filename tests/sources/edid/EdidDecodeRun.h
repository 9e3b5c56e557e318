#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// edid-decode, a decoder nobody here wrote, run with --check over bytes the console built.
struct EdidDecodeReport
{
    bool ran = false;
    QString text;         // everything it printed
    QStringList failures; // the findings listed under "Failures:", trimmed, without block headers
};

inline bool EdidDecodeInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("edid-decode")).isEmpty();
}

// Writes bytes to a file in folder and decodes it; ran is false when the file could not be
// written or the decoder did not finish.
inline EdidDecodeReport RunEdidDecode(const QByteArray& bytes, const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("edid.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    file.close();
    QProcess process;
    process.start(QStringLiteral("edid-decode"), {QStringLiteral("--check"), path});
    if (!process.waitForFinished(30000)) {
        return {};
    }
    EdidDecodeReport report;
    report.ran = true;
    report.text = QString::fromUtf8(process.readAllStandardOutput());
    bool inFailures = false;
    for (const QString& line : report.text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Failures:"))) {
            inFailures = true;
        } else if (line.startsWith(QLatin1String("EDID conformity"))) {
            inFailures = false;
        } else if (inFailures && line.startsWith(QLatin1String("  "))) {
            report.failures << line.trimmed();
        }
    }
    return report;
}
