#pragma once
#include <QString>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// What the parts of the document window share: the captions of its two modes and the
// small controls it is made of.
namespace DocumentControls {

inline const QString kNew = QStringLiteral("新增");
inline const QString kEdit = QStringLiteral("修改");

QLineEdit* makeEdit(QWidget* parent, const QString& name, bool readOnly = false);
QToolButton* makeChoiceButton(QWidget* parent, const QString& name, const QString& hint);
QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy);
// An edit beside its choice button, as one cell.
QWidget* withButton(QWidget* parent, QLineEdit* edit, QToolButton* button);
void setIfDifferent(QLineEdit* e, const QString& text);

}  // namespace DocumentControls
