// Fonts as the windows name them: a family and a size in pixels.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

QFont Fuente(const char* familia, int pixeles, bool negrita = false, bool subrayada = false);

// A family the windows name and the free families that stand for it, best first.
struct SustitutoFuente {
    QString familia;
    QStringList libres;
};
// The families of the windows and their stand-ins on a Linux desktop.
const std::vector<SustitutoFuente>& SustitutosFuentes();
// Makes every family of SustitutosFuentes() that the machine lacks draw with its stand-ins;
// a machine that has the original keeps it. Before the first window.
void SustituirFuentes();
