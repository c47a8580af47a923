#pragma once
#include <QDialog>
#include <QPointer>

class Dataset;
class QLineEdit;
class QPushButton;
class QToolButton;

// "修改商品价格": the warehouse, prices, commission rates, colour and configuration and
// remark of the current stock row. The serial, the model, the cost and the stock value stay.
class TFxgkcfx1 : public QDialog {
    Q_OBJECT
public:
    explicit TFxgkcfx1(QWidget* parent = nullptr);

    // The stock rows whose current row is changed; the edits show it.
    void openOn(Dataset* rows);

    QLineEdit* ck;
    QLineEdit* txm;
    QLineEdit* pp;
    QLineEdit* jj;
    QLineEdit* xjpf;
    QLineEdit* xjls;
    QLineEdit* slt;
    QLineEdit* jet;
    QLineEdit* yspz;
    QLineEdit* bzsm;
    QToolButton* SpeedButton1;  // warehouse
    QToolButton* SpeedButton4;  // colour
    QToolButton* SpeedButton3;  // configuration
    QPushButton* BitBtn1;       // 保存
    QPushButton* BitBtn2;       // 关闭

    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void BitBtn1Click();

private:
    QPointer<Dataset> rows_;
    bool withCost_;  // the operator may see the purchase price
};

extern QPointer<TFxgkcfx1> Fxgkcfx1;
