#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The shape of the database maintenance dialogs: their content above the action
// button BitBtn1 and the cancel button BitBtn2, which Esc clicks.
class TMaintenanceDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    // The path row of the backup and restore dialogs.
    QLineEdit* Edit1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;

protected:
    TMaintenanceDialog(QWidget* parent, const QString& caption, const QString& action);
    QVBoxLayout* content() const { return content_; }

    // Adds the caption label, the path edit and its browse button. Enter in the edit
    // clicks BitBtn1, or the browse button while the path is empty.
    void addPathRow(const QString& label);
    virtual void browse() {}
    // The trimmed path; an empty one is refused with a message and opens the browser.
    QString requirePath();

    // Opens the connection again after work on the file.
    static void reconnect();
    // Refuses work that replaces the database while another window may hold its rows:
    // true, after a message naming them, when a child window other than the navigation
    // map is open.
    static bool otherWindowsOpen();

private:
    QVBoxLayout* content_;
};
