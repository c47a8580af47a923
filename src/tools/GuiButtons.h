#pragma once
#include <QString>

class QPushButton;
class QWidget;

// A push button with its object name (what tests and the keys find it by) and caption.
QPushButton* namedButton(const QString& name, const QString& caption, QWidget* parent);
