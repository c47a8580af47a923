#pragma once
#include <QString>

class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The "保存"/"关闭" row under a line dialog's fields (BitBtn1, BitBtn2) and its hidden
// mode text ST1; returns the dialog's top layout.
QVBoxLayout* addSaveCloseRow(QDialog* dialog, QGridLayout* fields, QPushButton*& save, QPushButton*& close,
                             QLabel*& mode);
