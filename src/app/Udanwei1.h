#pragma once
#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

// The shop's particulars: the one row of danwei.
class TFdanwei1 : public QDialog {
    Q_OBJECT
public:
    explicit TFdanwei1(QWidget* parent = nullptr);

    QLineEdit* edit(int n) const { return edits_.value(n - 1); }  // Edit1..Edit10
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BitBtn1Click();
    // Refuses with `text`, the focus on edit n, when it is blank.
    void requireFilled(int n, const QString& text);
    QList<QLineEdit*> edits_;
};

extern QPointer<TFdanwei1> Fdanwei1;
