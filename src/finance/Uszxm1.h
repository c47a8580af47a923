#pragma once
#include <QDialog>
#include <QPointer>

class Dataset;
class QLineEdit;
class QPushButton;
class TDBGrid;

// The income and expense items "收支项目设置": list and picker in one. "选择" writes
// the item's name into the entry dialog's item field.
class TFszxm1 : public QDialog {
    Q_OBJECT
public:
    explicit TFszxm1(QWidget* parent = nullptr);

    void setTarget(QLineEdit* target);
    Dataset* query() const { return AQszxm1; }

    QPushButton* xuan;
    QPushButton* xin;
    QPushButton* chu;
    QPushButton* guan;
    TDBGrid* DBGrid1;

    void xuanClick();
    void xinClick();
    void chuClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Dataset* AQszxm1;
    QPointer<QLineEdit> target_;
};

extern QPointer<TFszxm1> Fszxm1;
