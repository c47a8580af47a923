#pragma once
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;

// The converter of an amount into Chinese capitals, a child window. Its controls by
// name: Edit1 the amount, Edit2 the capitals, BitBtn1 转换, BitBtn2 取消.
class TFntoc1 : public QWidget {
    Q_OBJECT
public:
    explicit TFntoc1(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BitBtn1Click();
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    bool shown_ = false;
};

extern QPointer<TFntoc1> Fntoc1;
