// The main window's geometry rules, kept free of any window so that they can be checked alone.
#pragma once

#include <array>

// A control's place: left, top, width, height, in pixels of its parent.
struct Caja {
    int x = 0, y = 0, w = 0, h = 0;
    int Derecha() const { return x + w; }
    int Abajo() const { return y + h; }
    bool operator==(const Caja&) const = default;
};

// The title band. Widths and heights come in (the labels are sized by their text); the
// layout fills in the positions. The menu words are in the order Sesión, Lecciones,
// Exámenes, Juegos, Opciones, Ayuda.
struct DisenoTitulo {
    int anchoPanel = 0, altoPanel = 0, borde = 10, grosorLapiz = 1;
    Caja ShapeTitulo, LabelCerrar, LabelMinimizar, LabelmnuPausa, ImgFranja;
    std::array<Caja, 6> Menus;
    Caja LabelTecluma, LabelVer2, imgIcono;
    Caja LabelSuscribirse, LabelSeparador, LabelIniciarSesion, LabelFecha, LabelReloj;
    Caja banner, LabelDirCabecera;
};

// Integer division truncating towards zero, as every figure of the layout is computed.
inline int DivEntera(int a, int b) { return a / b; }

// Places every control of the band from the panel's size. The lefts of LabelTecluma,
// LabelVer2 and LabelSuscribirse are design values and are kept.
void PanelTituloResize(DisenoTitulo& d);

// The size the main window may have after the learner or the program resized it.
struct Tamano {
    int ancho = 0, alto = 0;
    bool operator==(const Tamano&) const = default;
};
inline constexpr int AltoMinimoVentana = 550;
Tamano TamanoPermitido(Tamano pedido, Tamano pantalla, int anchoMinimo);
