// Conversion between the program's Windows-1252 text and Qt's strings, at the window edge only.
#pragma once

#include <QString>

#include "platform/Texto.h"

QString aQString(std::string_view t);
// The same for a label of several lines: CR LF, a lone CR and a lone LF each break the line, as
// the program's texts mean them (Qt breaks a label's text at LF only).
QString aQStringLineas(std::string_view t);
// A character that Windows-1252 cannot hold becomes "?".
Texto deQString(const QString& s);
// One character of a Qt string as a Windows-1252 byte; '?' when it has no byte.
unsigned char deQChar(QChar c);
