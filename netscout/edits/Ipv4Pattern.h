#pragma once

#include <QRegularExpression>
#include <QString>

// Four decimal numbers of one to three digits joined by dots; the first three 0 to 255, the last
// 0 to 254. Anchored: it matches whole texts only.
QRegularExpression ipv4Expression();

// Whether text is a whole address of that form (an unfinished one such as "192.168.1." is not).
bool isCompleteAddress(const QString& text);
