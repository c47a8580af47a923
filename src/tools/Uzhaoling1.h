#pragma once
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;

// The change calculator: the change is recomputed at every edit of either amount.
class TFzhaoling1 : public QWidget {
    Q_OBJECT
public:
    explicit TFzhaoling1(QWidget* parent = nullptr);

    QLineEdit* Edit1;  // amount due
    QLineEdit* Edit2;  // amount tendered
    QLineEdit* Edit3;  // change
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void amountChanged(QLineEdit* edit, bool dueEdited);
};

extern QPointer<TFzhaoling1> Fzhaoling1;
