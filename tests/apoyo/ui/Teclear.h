// Typing into a window in tests. QTest::keyClicks aborts on lower-case accented letters,
// so every character is posted as a key event that carries its text.
#pragma once

#include <QWidget>

#include "platform/Texto.h"

// Sends each Windows-1252 byte of `t` as a key press and release to `w`.
void Teclear(QWidget* w, std::string_view t);
// Sends `t` as one input-method commit, the way a dead key and a letter arrive.
void ComponerTexto(QWidget* w, const QString& t);
