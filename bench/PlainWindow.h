#pragma once
// The plain counterpart of a program window, for the whole-window ratios: what plain Qt
// needs to show the same thing. Its rows are read by hand (prepared, bound by position)
// into a table model of texts; its widgets are the kinds, texts and number of those the
// program's window shows, in plain layouts; its grid is a QTableView with the same
// columns, widths and row height, so that it paints the same cells. What the program's
// window costs beyond it (measuring columns, extra queries, repeated layouts, per-cell
// work) is what the ratio shows.
#include "data/DataSource.h"
#include "tools/GuiDBGrid.h"

#include <sqlite3.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <vector>

namespace Bench {

// `sql` prepared and bound by position, each value as text; a statement that does not
// prepare ends the benchmark.
inline sqlite3_stmt* prepared(sqlite3* db, const QByteArray& sql, const QVariantList& values = {})
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "statement: %s\n%s\n", sqlite3_errmsg(db), sql.constData());
        std::abort();
    }
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray v = values[i].toString().toUtf8();
        sqlite3_bind_text(st, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }
    return st;
}

// One grid column: the field it shows, its title, its width, and decimals (>= 0: the
// number shown fixed with as many).
struct PlainColumn {
    QByteArray field;
    QString title;
    int width = 100;
    int decimals = -1;
};

// Rows held as texts, row after row, in a table model.
class PlainRows : public QAbstractTableModel {
public:
    explicit PlainRows(QVector<PlainColumn> columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent), columns_(std::move(columns))
    {}

    // Reads the rows of `sql` (bound by position), each column's field as its text.
    void read(sqlite3* db, const QByteArray& sql, const QVariantList& values = {})
    {
        sqlite3_stmt* st = prepared(db, sql, values);
        QVector<int> at;
        for (const PlainColumn& c : columns_) {
            int found = -1;
            for (int i = 0; i < sqlite3_column_count(st) && found < 0; ++i)
                if (c.field == sqlite3_column_name(st, i)) found = i;
            at << found;
        }
        beginResetModel();
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < columns_.size(); ++c) {
                const int i = at[c];
                if (i < 0 || sqlite3_column_type(st, i) == SQLITE_NULL)
                    cells_.push_back(QString());
                else if (columns_[c].decimals >= 0)
                    cells_.push_back(QString::number(sqlite3_column_double(st, i), 'f', columns_[c].decimals));
                else
                    cells_.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                                       sqlite3_column_bytes(st, i)));
            }
            order_.push_back(order_.size());
        }
        endResetModel();
        sqlite3_finalize(st);
    }

    const QVector<PlainColumn>& columns() const { return columns_; }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(order_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole) return {};
        return cells_[qsizetype(order_[index.row()]) * columns_.size() + index.column()];
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole) return columns_.value(section).title;
        return QAbstractTableModel::headerData(section, o, role);
    }
    // Orders the rows by one column's texts.
    void sort(int column, Qt::SortOrder order) override
    {
        Q_EMIT layoutAboutToBeChanged();
        const qsizetype n = columns_.size();
        std::stable_sort(order_.begin(), order_.end(), [&](int x, int y) {
            const int r = QString::compare(cells_[x * n + column], cells_[y * n + column]);
            return order == Qt::AscendingOrder ? r < 0 : r > 0;
        });
        Q_EMIT layoutChanged();
    }

private:
    QVector<PlainColumn> columns_;
    QVector<QString> cells_;
    QVector<int> order_;
};

// What a program window shows: its size, its widgets by kind with their texts, and its
// grid's columns as they ended up.
struct Shape {
    QSize size;
    QStringList labels, edits, pushButtons, checkBoxes;
    QVector<QPair<QString, QIcon>> toolButtons, treeItems;
    QVector<QStringList> comboBoxes;  // each one's items
    int dateEdits = 0, frames = 0, statusBars = 0, grids = 0;
    int rowHeight = 30;
    QVector<PlainColumn> columns;
};

// The shape of a window that is shown, with `grid` its grid (its visible columns).
inline Shape shapeOf(QWidget* window, TDBGrid* grid)
{
    Shape s;
    s.size = window->size();
    const auto inside = [window](QWidget* w) {
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
                qobject_cast<QComboBox*>(p))
                return true;
        return false;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || inside(w)) continue;
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) s.treeItems.push_back({(*it)->text(0), (*it)->icon(0)});
        } else if (qobject_cast<QTableView*>(w)) {
            ++s.grids;
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
            s.comboBoxes << items;
        } else if (qobject_cast<QDateEdit*>(w)) {
            ++s.dateEdits;
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            s.edits << e->text();
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            s.pushButtons << b->text();
        } else if (auto* t = qobject_cast<QToolButton*>(w)) {
            s.toolButtons.push_back({t->text(), t->icon()});
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            s.checkBoxes << c->text();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            s.labels << l->text();
        } else if (qobject_cast<QStatusBar*>(w)) {
            ++s.statusBars;
        } else if (qobject_cast<QFrame*>(w) || qobject_cast<QGroupBox*>(w)) {
            ++s.frames;
        }
    }
    DataSource* source = grid->dataSource();
    s.rowHeight = grid->verticalHeader()->defaultSectionSize();
    for (int c = 0; c < source->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const GridColumn g = source->columns().value(c, GridColumn{source->fieldAt(c), source->fieldAt(c)});
        s.columns.push_back({g.field.toUtf8(), g.title, grid->columnWidth(c), g.decimals});
    }
    return s;
}

// The plain window of `shape` over `rows`: the controls in a grid of eight a row under
// the table (and the tree beside it).
inline QWidget* plainWindow(const Shape& shape, QAbstractItemModel* rows)
{
    auto* w = new QWidget;
    auto* controls = new QGridLayout;
    int at = 0;
    const auto place = [&](QWidget* c) {
        controls->addWidget(c, at / 8, at % 8);
        ++at;
    };
    for (const QString& t : shape.labels) place(new QLabel(t, w));
    for (const QString& t : shape.edits) place(new QLineEdit(t, w));
    for (const QString& t : shape.pushButtons) place(new QPushButton(t, w));
    for (const auto& [text, icon] : shape.toolButtons) {
        auto* b = new QToolButton(w);
        b->setText(text);
        if (!icon.isNull()) {
            b->setIcon(icon);
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        place(b);
    }
    for (const QString& t : shape.checkBoxes) place(new QCheckBox(t, w));
    for (const QStringList& items : shape.comboBoxes) {
        auto* box = new QComboBox(w);
        box->setEditable(true);
        box->addItems(items);
        place(box);
    }
    for (int i = 0; i < shape.dateEdits; ++i) {
        auto* d = new QDateEdit(w);
        d->setCalendarPopup(true);
        place(d);
    }
    for (int i = 0; i < shape.frames; ++i) {
        auto* f = new QFrame(w);
        f->setFrameShape(QFrame::StyledPanel);
        place(f);
    }
    for (int i = 0; i < shape.statusBars; ++i) place(new QStatusBar(w));
    auto* upper = new QHBoxLayout;
    if (!shape.treeItems.isEmpty()) {
        auto* tree = new QTreeWidget(w);
        tree->setHeaderHidden(true);
        auto* root = new QTreeWidgetItem(tree, {shape.treeItems.first().first});
        root->setIcon(0, shape.treeItems.first().second);
        for (qsizetype i = 1; i < shape.treeItems.size(); ++i)
            (new QTreeWidgetItem(root, {shape.treeItems[i].first}))->setIcon(0, shape.treeItems[i].second);
        root->setExpanded(true);
        upper->addWidget(tree);
    }
    for (int g = 0; g < shape.grids; ++g) {
        auto* view = new QTableView(w);
        view->setAlternatingRowColors(true);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->verticalHeader()->setDefaultSectionSize(shape.rowHeight);
        view->setModel(rows);
        for (int c = 0; c < shape.columns.size(); ++c) view->setColumnWidth(c, shape.columns[c].width);
        upper->addWidget(view, 1);
    }
    auto* top = new QVBoxLayout(w);
    top->addLayout(upper, 1);
    top->addLayout(controls);
    w->resize(shape.size);
    return w;
}

// Shows, paints and deletes a window, as the program's windows are timed.
inline void showOnce(QWidget* w)
{
    w->show();
    QApplication::processEvents();
    w->repaint();
    delete w;
}

// The plain window of `shape` over the rows that `read` puts in its model, shown once.
inline void openPlain(const Shape& shape, const std::function<void(PlainRows&)>& read)
{
    auto* rows = new PlainRows(shape.columns);
    read(*rows);
    QWidget* w = plainWindow(shape, rows);
    rows->setParent(w);
    showOnce(w);
}

// Rounds of the program's window and its plain counterpart in turn, so that another
// program's load falls on both alike: their medians and the median of the rounds' ratios.
struct Paired {
    double program = 0, plain = 0, ratio = 0;
};
inline Paired paired(int rounds, const std::function<void()>& program, const std::function<void()>& plain)
{
    std::vector<double> a, b, r;
    const auto ms = [](const std::function<void()>& f) {
        QElapsedTimer t;
        t.start();
        f();
        return double(t.nsecsElapsed()) / 1e6;
    };
    program();  // the first of each builds what Qt keeps for later windows
    plain();
    for (int i = 0; i < rounds; ++i) {
        a.push_back(ms(program));
        b.push_back(ms(plain));
        r.push_back(a.back() / b.back());
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {median(a), median(b), median(r)};
}

}  // namespace Bench
