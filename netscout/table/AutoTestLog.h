#pragma once

#include <QStringList>

class DataModel;
class QIODevice;

// A device list of the production test: one device a line, fields separated by ':': Uuid,
// internal model, then the serial number (three fields) or the model and the serial number (four
// or more). Lines with fewer than two fields, and lines longer than kMaxLineBytes, are passed
// over.
namespace AutoTestLog {

constexpr qint64 kMaxLineBytes = 4096;

// Stores "Internal-Model", "Model" and "SN" (trimmed, each only when its field is there and not
// empty) into the records of the listed devices that have a row; returns their Uuids in line
// order. Devices without a row are skipped.
QStringList import(QIODevice& file, DataModel& model);

} // namespace AutoTestLog
