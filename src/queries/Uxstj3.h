#pragma once
#include "tools/GuiListWindow.h"

#include <QPointer>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QToolButton;

// The salespeople's commissions over the sales detail, by employee and date range.
class TFxstj3 : public TListWindow {
    Q_OBJECT
public:
    explicit TFxstj3(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QCheckBox* CheckBox1;        // 日期范围
    QDateEdit* DateTimePicker1;  // from
    QDateEdit* DateTimePicker2;  // to
    QToolButton* BB1;
    QToolButton* BB2;
    QToolButton* BB3;
    QToolButton* BB4;

    void BB1Click();
    void BB2Click();
    void BB3Click();
    void BB4Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool opened_ = false;
};

extern QPointer<TFxstj3> Fxstj3;
