#pragma once
#include "tools/Workbook.h"

#include <map>
#include <string_view>
#include <vector>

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

// A cell reference in A1 form ("B12", "$B$12", "Sheet1!B12") as 0-based row and column.
bool cellReference(std::string_view ref, int* row, int* col);

struct CellText {
    int row;
    int col;
    QString text;
};
// The inline-string cells of the named sheet of an .xlsx package, which liborcus passes over.
std::vector<CellText> xlsxInlineStrings(const QByteArray& content, const QString& sheetName);

// The two readers; each throws Error.
Rows readXls(const QString& path, const QString& sheetName);
Rows readOrcus(const QByteArray& content, bool ods, const QString& sheetName);

}  // namespace Workbook
