// A one-line, plain-text label that keeps a picture of its text.
#pragma once

#include <QImage>
#include <QLabel>
#include <optional>

#include "common/ui/GlifosFuente.h"

class QPainter;

// QLabel lays its whole text out and draws it at every repaint. These captions are repainted
// at every keystroke: a figure changed by a digit or two, or the arrow crossed the chunk. The
// picture is redrawn from the word where the new text first differs, and a repaint copies it.
class RotuloRapido : public QLabel {
public:
    explicit RotuloRapido(QWidget* padre = nullptr);
    // For a caption lying wholly on a plain colour: it fills its rectangle with it, so a
    // repaint stops at the caption and paints nothing under it.
    void PonerFondo(const QColor& fondo);
    // Paints the part `r` (in the caption's coordinates) of its picture with `p`, as its own
    // repaint would: a widget stacked over the caption shows what lies beneath it.
    void PintarParte(QPainter& p, const QRect& r);

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Dibujar();
    GlifosFuente glifos_;
    QImage imagen_;
    QString dibujado_;  // the text in the picture
    std::optional<QColor> fondo_;
};
