#pragma once
#include <QDialog>

class Dataset;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TDBGrid;

// A list of documents to choose one from: the grid over a panel with "日期" (the
// first and last day, used while ticked), the party edit Edit2 and "查询", "选择",
// "关闭". It opens on the last month, unticked, with the list queried. Escape closes;
// Enter moves through the panel and queries from Edit2; Enter in the grid and a double
// click choose.
class TDocPicker : public QDialog {
    Q_OBJECT
public:
    Dataset* query() const { return AQ; }

    TDBGrid* DBGrid1;
    QCheckBox* CheckBox1;
    QDateEdit* DateTimePicker1;
    QDateEdit* DateTimePicker2;
    QLabel* partyLabel;
    QLineEdit* Edit2;
    QPushButton* cha;
    QPushButton* xuan;
    QPushButton* guan;

protected:
    // The documents are the query `queryName`; `noRows` is the warning of "选择" on an
    // empty list.
    TDocPicker(const QString& queryName, const QString& partyWord, const QString& noRows, QWidget* parent);

    // "查询": opens AQ on what the panel says.
    virtual void list() = 0;
    // "选择" on AQ's current row.
    virtual void take() = 0;

    void showEvent(QShowEvent* e) override;

    Dataset* AQ;

private:
    QString noRows_;
};
