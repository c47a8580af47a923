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
bool write(const DataSource& source, const QString& path, const Progress& progress = {},
           QString* error = nullptr);

// Where new workbooks go (default: a folder under the system's temporary folder).
QString folder();
void setFolder(const QString& folder);
// A new file name in that folder, from the clock; no file of that name exists.
QString newPath();

}  // namespace WorkbookExport
