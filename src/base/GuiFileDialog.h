#pragma once
#include <QString>

class QFileDialog;
class QWidget;

namespace Dialogs {

// The file dialog that openFileName and saveFileName show, not yet shown: Qt's own, in
// Chinese (a folder's type, the dates) whatever the system's language.
QFileDialog* fileDialog(QWidget* parent, const QString& caption, const QString& path, const QString& filter, bool save);

}  // namespace Dialogs
