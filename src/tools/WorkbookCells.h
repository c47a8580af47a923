#pragma once
#include "tools/Workbook.h"

#include <map>

// Cells of one sheet as the readers find them, in any order; gives the rows at the end.
namespace Workbook {

class Cells {
public:
    void set(int row, int col, const QString& text);
    QString at(int row, int col) const;
    Rows rows() const;

private:
    std::map<int, QStringList> rows_;
};

QString dateText(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);

// The two readers; each throws Error.
Rows readXls(const QString& path, const QString& sheetName);
Rows readOrcus(const QByteArray& content, bool ods, const QString& sheetName);

}  // namespace Workbook
