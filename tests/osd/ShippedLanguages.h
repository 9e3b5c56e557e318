#pragma once

#include "TestDataFolder.h"

#include <QFile>

#include <gtest/gtest.h>

// The shipped language files in the test's data folder, so that dialogs show their own texts.
inline void InstallShippedLanguages(const TestDataFolder& folder)
{
    for (const char* file : {"English.ini", "Chinese.ini", "ChineseTrd.ini"}) {
        QFile shipped(ShippedResource(QStringLiteral("Languages/") + QLatin1String(file)));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << file;
        folder.Write(QStringLiteral("Languages/") + QLatin1String(file), shipped.readAll());
    }
}
