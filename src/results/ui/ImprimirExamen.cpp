#include "results/ui/ImprimirExamen.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/ui/TextoQt.h"
#include "results/VisorExamen.h"

bool ImprimirLineas(QPagedPaintDevice& dispositivo, const std::vector<Texto>& lineas) {
    QPainter p;
    if (!p.begin(&dispositivo)) return false;
    const QFontMetrics medidas = p.fontMetrics();
    // The text height of a line does not depend on its characters: the font's.
    const std::vector<int> altos(lineas.size(), medidas.height());
    const std::vector<LineaImpresa> sitios = ColocarLineas(altos, dispositivo.height());
    int pagina = 0;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const LineaImpresa& s = sitios[i];
        if (s.pagina != pagina) {
            if (!dispositivo.newPage()) return false;
            pagina = s.pagina;
        }
        // The line's top at y: Qt draws from the baseline.
        p.drawText(QPoint(s.x, s.y + medidas.ascent()), aQString(lineas[i]));
    }
    return p.end();
}

Impresion ImprimirEnPredeterminada(const std::vector<Texto>& lineas, const QString& titulo, QString& impresora) {
    const QStringList instaladas = QPrinterInfo::availablePrinterNames();
    if (instaladas.isEmpty()) return Impresion::sinImpresora;
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) info = QPrinterInfo::printerInfo(instaladas.first());
    impresora = info.printerName();
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(titulo);
    return ImprimirLineas(printer, lineas) ? Impresion::hecha : Impresion::fallida;
}
