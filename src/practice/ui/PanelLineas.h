// The writing zone at the top of the main window: the chunk to copy, the arrow under the
// next character, the typed characters, the next chunk and the error line.
#pragma once

#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>
#include <string_view>

#include "common/ui/Formas.h"
#include "common/ui/GlifosFuente.h"
#include "platform/Texto.h"

struct Practica;
struct ZonaEscritura;
class ArrastreVentana;

class QPainter;

// The advances of the Windows-1252 characters in one font, each measured once. The zone's
// fonts skip shaping, so a text's width is the sum of its characters' advances, exactly as
// QFontMetricsF measures the whole text.
class AvancesFuente {
public:
    explicit AvancesFuente(const QFont& f);
    void Poner(const QFont& f);
    qreal Avance(unsigned char c) const;
    qreal Ancho(std::string_view t) const;
    const QFontMetricsF& Metricas() const { return glifos_.Metricas(); }
    const GlifosFuente& Glifos() const { return glifos_; }

private:
    GlifosFuente glifos_;
};

// Paints a keystroke log ("b"/"m" + character pairs) from (2, 0): hits in navy, misses in
// red, whatever colour the font has, over a white fill of the clip rectangle less 1 pixel
// at each side. Only the characters that reach into the clip rectangle are drawn.
void PintarEscrito(std::string_view log, QPainter& p, const QRect& recorte, const AvancesFuente& avances);

// The typed characters of the chunk, painted from the practice's log.
class TPBEscrito : public QWidget {
public:
    TPBEscrito(const Practica& p, QWidget* padre);

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    const Practica& practica_;
    AvancesFuente avances_;
};

class RotuloRapido;

// The row under the arrow, between the chunk to copy and the typed characters: it paints the
// white inside of the frame and the bottom of the chunk's caption that it covers, so the
// arrow moving along it at every keystroke repaints this row and itself alone.
class TPistaFlecha : public QWidget {
public:
    TPistaFlecha(RotuloRapido& aCopiar, QWidget* padre);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    RotuloRapido& aCopiar_;
};

class PanelLineas : public QWidget {
    Q_OBJECT

public:
    static constexpr int BordeAncho = 10;
    // The texts keep this far from the rounded frame at each side, so that no glyph touches
    // the outline; the room for a chunk is the frame less both margins.
    static constexpr int MargenTexto = 6;

    PanelLineas(Practica& practica, QWidget* padre = nullptr);

    // Measuring in the zone's font, as the engine asks for it.
    int AnchoTexto(std::string_view t) const;
    int AnchoZona() const { return ShapeLineas->width() - 2 * MargenTexto; }
    // Shows the captions and the arrow of the engine.
    void MostrarZona(const ZonaEscritura& z);
    // PBEscrito paints the practice's log again: all of it, or the strip from `izquierda`,
    // `ancho` pixels wide.
    void RepintarEscrito();
    void RepintarEscrito(int izquierda, int ancho);

    // The font of the texts to copy and type.
    QFont Fuente() const;
    // Gives the zone a font, re-stacks it, lays the chunk out again when it no longer fits,
    // and recomputes the zone's height. The main window's FormShow runs it with the design font.
    void AplicarFuente(const QFont& fuente);
    // The three menu options of the zone. The two check marks come already inverted.
    void mnuTipoLetraClick();
    void mnuVerLineaSiguienteClick(bool marcado);
    void mnuNoRomperPalabrasClick(bool marcado);

    // The height the zone needs with its fonts and options.
    int AlturaNecesaria() const;

signals:
    // The zone's height changed by `diferencia` pixels: the window grows or shrinks by as many.
    void alturaCambiada(int diferencia);

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void PanelLineasResize();
    void Apilar();
    void ColocarFlecha();

    TShapeRedondeada* ShapeLineas;  // the frame: its width is the room for a chunk
    RotuloRapido* LabelACopiar;
    TPistaFlecha* PistaFlecha;
    QLabel* ImgFlecha;
    TPBEscrito* PBEscrito;
    QLabel* LabelSiguiente;
    QLabel* LabelError;
    Practica& practica_;
    AvancesFuente avances_;
    int izquierdaFlecha_ = 1;
    // The captions last shown, so that an unchanged one costs no conversion.
    Texto aCopiar_, siguiente_, error_;
    ArrastreVentana* arrastre_ = nullptr;
};
