#pragma once
#include "finance/GuiEntryDialog.h"

#include <QPointer>

class Dataset;
class QComboBox;

// The entry dialog of other income and expenses, mode Add or Edit on the rows of the
// table window.
class TFtjszfx1 : public TEntryDialog {
    Q_OBJECT
public:
    explicit TFtjszfx1(QWidget* parent = nullptr);

    QComboBox* ComboBox1;  // 类别
    QLineEdit* xm;
    QToolButton* SpeedButton1;  // the item list
    QLineEdit* je;
    QLineEdit* jsr;
    QToolButton* SpeedButton2;  // the employee chooser
    QLineEdit* bz;

    void openOn(Dataset* entries, Mode mode);

    void BitBtn1Click();  // 保存
    void BitBtn3Click();  // 打印

private:
    void runItemList();
    void runEmployeeChooser();

    QPointer<Dataset> entries_;
};

extern QPointer<TFtjszfx1> Ftjszfx1;
