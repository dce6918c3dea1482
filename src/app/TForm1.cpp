/*
 * Gives the main window its object name, its title with the version, and its starting size.
 */
#include "app/TForm1.h"

#include "common/Version.h"
#include "platform/TextoQt.h"

TForm1::TForm1(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Curso de mecanografía Tecluma ") + aQString(VersionPrograma));
    resize(813, 560);
}
