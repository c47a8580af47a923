#pragma once
#include <QIcon>

class QToolButton;

// The program's tool pictures, from one icon theme (Debian's adwaita-icon-theme).
namespace Icons {
// A picture of the theme by its standard name; null when the theme lacks it.
QIcon picture(const QString& name);
// A flat tool button with its picture above its caption.
void pictureAbove(QToolButton* button, const QString& name);
}  // namespace Icons
