#pragma once
#include <QString>
#include <functional>

class DataSource;

// Writing a grid's content into a new .xlsx workbook: row 1 the titles, one sheet
// column per grid position (a hidden column stays empty), every column formatted
// as text, the values as trimmed text.
namespace WorkbookExport {

// Called after each written row; returns false to stop.
using Progress = std::function<bool(int rowsWritten)>;

// Writes the workbook; false with a reason when it could not be written whole.
bool write(const DataSource& source, const QString& path, const Progress& progress = {}, QString* error = nullptr);

// Where new workbooks go: the folder set (tests set one), else "VKRSJ导出" under the
// user's documents, or under the program's folder when the user has none.
QString folder();
void setFolder(const QString& folder);
// A new file name in that folder from the window's caption and the clock; no file of
// that name exists.
QString newPath(const QString& caption);
// Creates the folder for the user alone (mode 0700); false when it cannot be made or
// belongs to another user.
bool makeOwnFolder(const QString& folder);

}  // namespace WorkbookExport
