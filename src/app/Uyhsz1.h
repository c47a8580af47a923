#pragma once
#include <QDialog>
#include <QPointer>

class DataSource;
class Dataset;
class QPushButton;
class TDBGrid;

// The operator list: add, delete and change operators, and open their permissions.
class TFyhsz1 : public QDialog {
    Q_OBJECT
public:
    explicit TFyhsz1(QWidget* parent = nullptr);

    TDBGrid* DBGrid1;
    QPushButton* BitBtn1;  // 新增
    QPushButton* BitBtn3;  // 删除
    QPushButton* BitBtn2;  // 修改
    QPushButton* BitBtn4;  // 权限
    QPushButton* BitBtn5;  // 关闭
    Dataset* AQyhsz1;
    DataSource* DSyhsz1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void reopen(int row);
    QString selected() const;
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
};

extern QPointer<TFyhsz1> Fyhsz1;
