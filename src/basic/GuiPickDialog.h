#pragma once
#include <QDialog>
#include <QPointer>
#include <QVector>

class DataSource;
class Dataset;
class QLabel;
class QLineEdit;
class TDBGrid;
struct GridColumn;

// A modal list of one table's rows that a caller may pick from: the query, its grid
// DBGrid1 and the hidden mode text xzbj. Shown by the program, it reloads (FormShow).
class TPickDialog : public QDialog {
    Q_OBJECT
public:
    Dataset* query() const { return AQ; }

    TDBGrid* DBGrid1 = nullptr;
    QLabel* xzbj;

protected:
    // The query `queryName` shown through the data source `sourceName` in `columns`.
    TPickDialog(const QString& queryName, const QString& sourceName, const QVector<GridColumn>& columns,
                QWidget* parent);
    // Makes DBGrid1 over the query; the place in the Tab chain is where it is made.
    void makeGrid();
    // The caller's mode text and the field that receives the chosen name.
    void setModeText(const QString& mode, QLineEdit* target);
    QLineEdit* target() const;
    void showEvent(QShowEvent* e) override;
    virtual void FormShow() = 0;

    Dataset* AQ;
    DataSource* DS;

private:
    QPointer<QLineEdit> target_;
};
