#pragma once
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;

// The converter of an amount into Chinese capitals, a child window.
class TFntoc1 : public QWidget {
    Q_OBJECT
public:
    explicit TFntoc1(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BitBtn1Click();
    bool shown_ = false;
};

extern QPointer<TFntoc1> Fntoc1;
