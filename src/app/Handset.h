#pragma once
#include <QBrush>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <functional>

class QPainter;

// The handset the program draws for its icon, start-up screen, login and about box.
struct Handset {
    QRectF body;
    qreal corner = 0;  // the radius of the body's corners
    QBrush shell;
    QRectF screen;
    QBrush glass;
    QPointF key{};        // the round key under the screen
    qreal keyRadius = 0;  // 0: no key
    QBrush keyColour{};
};

// Draws `h` without outlines (the painter is left without a pen).
void paintHandset(QPainter& p, const Handset& h);

// A transparent picture of `size`, drawn by `paint` with antialiasing.
QPixmap drawnPicture(QSize size, const std::function<void(QPainter&)>& paint);
