#pragma once
#include "data/DataSource.h"

#include <QTableView>

// A read-only grid on a data source. Clicking a column title sorts the open rows by
// that column, ascending then descending, and shows the title in bold.
class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);
    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    Dataset* dataset() const { return source_ ? source_->dataset() : nullptr; }
    // Applies the data source's column widths and hidden columns.
    void applyColumns();
    // Clicks the title of a column as a person does.
    void clickTitle(int column);

Q_SIGNALS:
    void sorted(int column, bool ascending);

private:
    DataSource* source_ = nullptr;
};
