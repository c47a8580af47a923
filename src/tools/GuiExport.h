#pragma once

class TDBGrid;

// Writes the visible columns and all rows of the grid's dataset into a new workbook
// named after the grid's window and the time, and opens it in the desktop's spreadsheet
// program; when none opens it, the workbook stays and a box says where it is. A write
// error is reported ("数据导出失败！"). The grid is usable again afterwards.
void ExportGridToExcel(TDBGrid* grid);
