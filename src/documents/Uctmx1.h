#pragma once
#include "documents/PurchaseReturn.h"

#include <QDialog>
#include <QPointer>

class DataSource;
class Dataset;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDBGrid;
class TFdocument;

// The purchase return's line picker: the supplier's purchase rows beside a brand tree;
// "选择" adds the current row's handset to the return and the picker stays open.
class TFctmx1 : public QDialog {
    Q_OBJECT
public:
    explicit TFctmx1(QWidget* parent = nullptr);
    // The purchase return window; its supplier goes into Edit1.
    void setup(TFdocument* window);
    Dataset* query() const { return AQcgfx1; }

    QTreeWidget* TreeView1;
    TDBGrid* DBGrid1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* cha;
    QPushButton* xuan;
    QPushButton* guan;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Treerefresh();
    void TreeView1Click(QTreeWidgetItem* node);
    void chaClick();
    void xuanClick();
    void openRows(PurchaseReturn::Filter filter, const QString& param = {}, const QString& text = {});

    Dataset* AQcgfx1;
    DataSource* DScgfx1;
    QPointer<TFdocument> window_;
};

extern QPointer<TFctmx1> Fctmx1;
