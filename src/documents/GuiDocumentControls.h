#pragma once
#include <QString>
#include <QVector>

struct DocumentKind;
struct GridColumn;

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// What the parts of the document window share: the small controls it is made of.
namespace DocumentControls {

QLineEdit* makeEdit(QWidget* parent, const QString& name, bool readOnly = false);
QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy);
// An edit beside its choice button, as one cell.
QWidget* withButton(QWidget* parent, QLineEdit* edit, QToolButton* button);
void setIfDifferent(QLineEdit* e, const QString& text);
// The columns of a document's line grid, in the entry window and in the browser.
QVector<GridColumn> lineColumns(const DocumentKind& kind);

}  // namespace DocumentControls
