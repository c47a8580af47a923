#pragma once
#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TListWindow;

// The import dialog of suppliers, customers and employees: the template to fill in, the
// workbook to import into the target table ST, and the list refreshed afterwards.
class TFdr1 : public QDialog {
    Q_OBJECT
public:
    explicit TFdr1(QWidget* owner = nullptr);

    // Set by the opener: the target table ("ghs", "kh" or "yg"), which gives the caption,
    // ST and the template path; and the list that shows that table.
    void setTarget(const QString& table, TListWindow* list = nullptr);

    QLineEdit* Edit1;
    QToolButton* SpeedButton1;
    QLineEdit* Edit2;
    QToolButton* SpeedButton2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QLabel* ST;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct Result {
        enum Kind { Done, Failed, Cancelled } kind;
        QString reason;  // of a failure, for the second line of the box
    };
    Result importWorkbook(const QString& path);
    void reopenList();

    QPointer<TListWindow> list_;
};

extern QPointer<TFdr1> Fdr1;
