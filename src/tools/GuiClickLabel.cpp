/*
 * Label that behaves like a link. Hovering switches its text colour through its own palette. A
 * left release inside the label emits clicked, and a double-click emits doubleClicked and swallows
 * the release that follows. Presses, releases and double-clicks are all accepted, so none of them
 * reaches the parent.
 */
#include "tools/GuiClickLabel.h"

#include <QMouseEvent>
#include <utility>

TClickLabel::TClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TClickLabel::setColors(const QColor& normal, const QColor& hover)
{
    normal_ = normal;
    hover_ = hover;
    // Reapplies the current hover state so that new colours show at once.
    setHovered(hovered_);
}

void TClickLabel::setHovered(bool on)
{
    hovered_ = on;
    QPalette pal = palette();
    // With no normal colour set, the resting colour follows the parent's text colour, or the
    // default palette's when there is no parent.
    const QColor rest = normal_.isValid() ? normal_
                        : parentWidget()  ? parentWidget()->palette().color(QPalette::WindowText)
                                          : QPalette().color(QPalette::WindowText);
    pal.setColor(QPalette::WindowText, on ? hover_ : rest);
    setPalette(pal);
    update();
}

void TClickLabel::enterEvent(QEnterEvent* e)
{
    QLabel::enterEvent(e);
    setHovered(true);
}

void TClickLabel::leaveEvent(QEvent* e)
{
    QLabel::leaveEvent(e);
    setHovered(false);
}

void TClickLabel::mousePressEvent(QMouseEvent* e) { e->accept(); }

void TClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    // After a double-click, the next release only clears the flag, so the second click of a pair
    // emits no clicked.
    if (std::exchange(inDoubleClick_, false)) return;
    // A release dragged outside the label, or made with another button, is not a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
}

void TClickLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    inDoubleClick_ = true;
    Q_EMIT doubleClicked();
}
