/*
 * Draws the handset as filled shapes without outlines, and renders any painting callback into a
 * transparent, antialiased pixmap.
 */
#include "app/Handset.h"

#include <QPainter>

void paintHandset(QPainter& p, const Handset& h)
{
    p.setPen(Qt::NoPen);
    p.setBrush(h.shell);
    p.drawRoundedRect(h.body, h.corner, h.corner);
    p.setBrush(h.glass);
    p.drawRect(h.screen);
    if (h.keyRadius <= 0) return;
    p.setBrush(h.keyColour);
    p.drawEllipse(h.key, h.keyRadius, h.keyRadius);
}

QPixmap drawnPicture(QSize size, const std::function<void(QPainter&)>& paint)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    // The painter is ended before the pixmap is returned, so the returned picture holds all the
    // painting.
    p.end();
    return pm;
}
