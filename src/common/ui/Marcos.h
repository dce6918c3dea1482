// Plain colours and frames for panels, painted by the program.
#pragma once

#include <QColor>
#include <QPalette>
#include <functional>
#include <optional>

class QFrame;
class QPainter;
class QRect;
class QWidget;

// Style sheets would do this as well, but the first one in a program loads Qt's style sheet
// engine for every widget under it: more than a megabyte of memory for a few coloured panels.
void PonerFondo(QWidget* w, const QColor& fondo);
// One colour of a widget's palette (its children inherit it).
void PonerColor(QWidget* w, QPalette::ColorRole papel, const QColor& color);
// Fills the panel (unless fondo is empty) and draws a frame grosor pixels wide inside its edge,
// with rounded corners when radio is above 0. The frame's own drawing is switched off.
void PonerMarco(QFrame* w, std::optional<QColor> fondo, const QColor& borde, int grosor, qreal radio = 0);
// Paints a widget with pintar before its own drawing.
void PintarDebajo(QWidget* w, std::function<void(QPainter&, const QRect&)> pintar);
