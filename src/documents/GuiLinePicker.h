#pragma once
#include <QDialog>
#include <QVariantMap>
#include <QVector>

struct GridColumn;
class DataSource;
class Dataset;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDBGrid;

// The line pickers of the document windows: a brand tree beside a grid of rows, under
// them the search edit and "查询", "选择", "关闭". Opening and the tree's root show all
// rows, a brand the rows of that brand; "选择" hands the current row to the picker.
// Escape closes; Enter in the grid and a double click choose.
class TLinePicker : public QDialog {
    Q_OBJECT
public:
    QTreeWidget* TreeView1;
    TDBGrid* DBGrid1;
    QLineEdit* Edit1;
    QLineEdit* Edit2 = nullptr;
    QPushButton* cha;
    QPushButton* xuan;
    QPushButton* guan;

protected:
    // Without `partyCaption`, Edit1 is the search edit. With it, Edit1 is the caller's
    // party, read-only, under that caption and Edit2 the search edit, in which Enter
    // queries. `noRows` is the warning of "选择" on an empty grid.
    TLinePicker(const QString& partyCaption, const QString& noRows, QWidget* parent);

    // The grid shows `rows` through a source named `sourceName`.
    DataSource* showRows(Dataset* rows, const QString& sourceName, const QVector<GridColumn>& columns);
    QLineEdit* searchEdit() const { return Edit2 ? Edit2 : Edit1; }

    // The rows of `brand` (empty: of every brand).
    virtual void showBrand(const QString& brand) = 0;
    // The rows that `text` finds ("查询").
    virtual void search(const QString& text) = 0;
    // "选择" on `row`, the current row's fields.
    virtual void take(const QVariantMap& row) = 0;

    void showEvent(QShowEvent* e) override;

private:
    void fillBrands();
    void treeClick(QTreeWidgetItem* node);
    void xuanClick();

    QString noRows_;
    Dataset* rows_ = nullptr;
};
