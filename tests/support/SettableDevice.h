/*
 * Answers every CurrentDevice query straight from a public field, so a test changes the device by
 * assigning to it. Code that holds the device sees the new value on its next call, but nothing
 * announces the change. The fields are independent: setting model leaves kind, folder and
 * newGeneration as they were.
 */
#pragma once

#include "core/CurrentDevice.h"

#include <QString>

// The device a test works with: kind, model, model object, folders and kind file as the test sets
// them.
class SettableDevice final : public CurrentDevice
{
public:
    DeviceKind Kind() const override { return kind; }
    ModelCode Model() const override { return model; }
    DeviceType_State* ModelObject() const override { return modelObject; }
    QString ModelConfigFolder() const override { return folder; }
    bool IsNewGeneration() const override { return newGeneration; }
    QString KindIniPath() const override { return kindIniPath; }
    QString KindIniSection() const override { return kindIniSection; }
    int OutputCardCount() const override { return outputCardCount; }
    int UpgradeOutputCardCount() const override { return upgradeOutputCardCount; }

    DeviceKind kind = DeviceKind::Processor;
    ModelCode model = kStartModelCode;
    // Handed out as it stands and not deleted here, so whoever sets it keeps the object alive
    // while it may be asked for.
    DeviceType_State* modelObject = nullptr;
    QString folder;
    bool newGeneration = false;
    QString kindIniPath;
    QString kindIniSection;
    int outputCardCount = 1;
    int upgradeOutputCardCount = 1;
};
