#pragma once

class TDBGrid;

// Writes the visible columns and all rows of the grid's dataset into a new workbook
// and opens it in the desktop's spreadsheet program. Reports its own failures:
// no program for workbooks (warning, nothing left behind), a write error
// ("数据导出失败！"). The grid is usable again afterwards.
void ExportGridToExcel(TDBGrid* grid);
