// Fonts as the windows name them: a family and a size in pixels.
#pragma once

#include <QFont>

QFont Fuente(const char* familia, int pixeles, bool negrita = false, bool subrayada = false);
