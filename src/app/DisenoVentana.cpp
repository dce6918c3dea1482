/*
 * Works out positions for the title band and the permitted window size, purely from the numbers
 * passed in. The band is laid out in sequence: later boxes hang from the edges of earlier ones, so
 * moving a block up would make it read stale positions.
 */
#include "app/DisenoVentana.h"

#include <algorithm>

void PanelTituloResize(DisenoTitulo& d) {
    Caja& s = d.ShapeTitulo;
    s = {d.borde, d.borde, d.anchoPanel - 2 * d.borde, d.altoPanel - 2 * d.borde};

    // Each of these two boxes sits two of its own widths left of its anchor, which leaves a gap as
    // wide as itself.
    d.LabelCerrar.x = s.Derecha() - 2 * d.LabelCerrar.w;
    d.LabelMinimizar.x = d.LabelCerrar.x - 2 * d.LabelMinimizar.w;
    d.LabelmnuPausa.x = s.Derecha() - d.LabelmnuPausa.w - 13;

    Caja& f = d.ImgFranja;
    f.x = s.x + 1;
    f.w = s.w - 2;
    f.y = s.Abajo() - d.grosorLapiz - f.h;

    const int arriba = f.y + DivEntera(f.h - d.Menus[0].h, 2);
    for (Caja& m : d.Menus) m.y = arriba;
    d.LabelmnuPausa.y = arriba;

    int anchos = 0;
    for (const Caja& m : d.Menus) anchos += m.w;
    // Centres the row of words between LabelVer2 and LabelmnuPausa; the 100 is the five gaps of
    // 20. With free edges at 300 and 900 and widths adding up to 400, the row starts at (300 + 900
    // - 400 - 100) / 2 = 350 and ends at 850.
    d.Menus[0].x = DivEntera(d.LabelVer2.Derecha() + d.LabelmnuPausa.x - anchos - 100, 2);
    for (std::size_t i = 1; i < d.Menus.size(); ++i) d.Menus[i].x = d.Menus[i - 1].Derecha() + 20;

    d.LabelTecluma.y = arriba - 2;
    d.LabelVer2.y = arriba + 1;
    d.imgIcono.x = f.x + 10;
    d.imgIcono.y = f.y + 4;

    Caja& sus = d.LabelSuscribirse;
    sus.y = s.y + DivEntera(f.y - s.y - sus.h, 2);
    d.LabelSeparador.y = sus.y - 5;
    d.LabelSeparador.x = sus.Derecha() + 5;
    d.LabelIniciarSesion.y = sus.y;
    d.LabelIniciarSesion.x = d.LabelSeparador.Derecha() + 5;

    d.LabelFecha.y = sus.y;
    // The left position of LabelSuscribirse serves as the right margin too, so both ends of the
    // line match.
    d.LabelFecha.x = f.Derecha() - d.LabelFecha.w - sus.x;
    d.LabelReloj.x = d.LabelFecha.Derecha() - d.LabelReloj.w;
    d.LabelReloj.y = d.LabelFecha.Abajo();

    Caja& b = d.banner;
    const Caja& ini = d.LabelIniciarSesion;
    b.x = ini.Derecha() + DivEntera(d.LabelFecha.x - ini.Derecha() - b.w, 2) - 25;
    b.y = s.y + DivEntera(f.y - s.y - b.h, 2);

    Caja& dir = d.LabelDirCabecera;
    dir.x = b.x + DivEntera(b.w - dir.w, 2);
    dir.y = b.Abajo() - DivEntera(2 * dir.h, 3);
}

// With a 1024 by 768 screen and a minimum width of 813, a request for 500 by 300 becomes 813 by
// 550. A minimum of 1100 would end as 1024.
Tamano TamanoPermitido(Tamano pedido, Tamano pantalla, int anchoMinimo) {
    if (pantalla.ancho <= 800 || pantalla.alto <= 600) return pantalla;
    Tamano t = pedido;
    if (t.ancho > pantalla.ancho) t.ancho = pantalla.ancho;
    if (t.ancho < anchoMinimo) t.ancho = anchoMinimo;
    // The minimum must not push the window past the screen again.
    t.ancho = std::min(t.ancho, pantalla.ancho);
    if (t.alto < AltoMinimoVentana) t.alto = AltoMinimoVentana;
    return t;
}
