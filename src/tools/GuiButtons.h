#pragma once
#include <QString>

class QPushButton;
class QToolButton;
class QWidget;

// A push button with its object name (what tests and the keys find it by), caption and
// hint.
QPushButton* namedButton(const QString& name, const QString& caption, QWidget* parent, const QString& hint = {});
// The "…" button beside an edit that opens its choice list; outside the Tab chain.
QToolButton* choiceButton(const QString& name, QWidget* parent, const QString& hint = {});
