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
// DBGrid1 and the hidden xzbj that shows the caller's mode. Shown by the program, it
// reloads (FormShow).
class TPickDialog : public QDialog {
    Q_OBJECT
public:
    Dataset* query() const { return AQ; }

    TDBGrid* DBGrid1 = nullptr;

protected:
    // The query `queryName` shown through the data source `sourceName` in `columns`.
    TPickDialog(const QString& queryName, const QString& sourceName, const QVector<GridColumn>& columns,
                QWidget* parent);
    // Makes DBGrid1 over the query; the place in the Tab chain is where it is made.
    void makeGrid();
    // Shows the caller's mode (set from the subclass's mode, never read) and keeps the
    // field that receives the chosen name.
    void setModeText(const QString& mode, QLineEdit* target);
    QLineEdit* target() const;
    void showEvent(QShowEvent* e) override;
    virtual void FormShow() = 0;

    Dataset* AQ;
    DataSource* DS;

private:
    QLabel* xzbj;
    QPointer<QLineEdit> target_;
};
