#pragma once
#include "data/DataSource.h"

#include <QFontMetricsF>
#include <QHash>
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
    // Applies the data source's hidden columns and widths: a column is as wide as its
    // given width, its title and its first rows need; a serial column holds a full
    // serial. The row numbers fit five digits.
    void applyColumns();
    static bool isSerialField(const QString& field);
    static constexpr int kSerialDigits = 15;
    static constexpr int kMeasuredRows = 200;
    // Clicks the title of a column as a person does.
    void clickTitle(int column);

Q_SIGNALS:
    void sorted(int column, bool ascending);

private:
    int rowNumberWidth() const;
    struct Advances {
        QFontMetricsF metrics;
        QHash<char16_t, qreal> of;
        qreal width(const QString& text);
    };
    int widestCell(int column, Advances& advances) const;
    int fittedWidth(int column, Advances& advances) const;

    DataSource* source_ = nullptr;
};
