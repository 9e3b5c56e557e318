#pragma once

struct LinkOpenError;
class LanguageText;
class QObject;

// The operator's boxes for a link that did not open, before the caller's own "could not open"
// text: a serial port that refused a set-up step shows the "Application Error" box of the failed
// call (SerialPortErrors); a refused local UDP port shows "NetLocalPortRefusedText", which names
// the port, the cause and both remedies. Anything else shows nothing here.
namespace LinkOpenErrors {

void Show(QObject* owner, const LanguageText& texts, const LinkOpenError& error);

} // namespace LinkOpenErrors
