// .xls workbooks (BIFF, in a compound file) through libfreexl.
#include "tools/WorkbookCells.h"

#include <freexl.h>

#include <QFile>

namespace Workbook {

namespace {

class XlsFile {
public:
    explicit XlsFile(const QString& path)
    {
        const int rc = freexl_open(QFile::encodeName(path).constData(), &handle_);
        // Some broken files open "successfully" without a handle.
        if (rc != FREEXL_OK || !handle_) fail(QStringLiteral("cannot read the .xls workbook"), rc);
    }
    ~XlsFile() { if (handle_) freexl_close(handle_); }
    XlsFile(const XlsFile&) = delete;
    XlsFile& operator=(const XlsFile&) = delete;

    const void* handle() const { return handle_; }

    // The index of the sheet, or -1.
    int sheetIndex(const QString& name) const
    {
        unsigned int count = 0;
        check(freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count), "sheet count");
        for (unsigned int i = 0; i < count && i <= 0xFFFF; ++i) {
            const char* raw = nullptr;
            check(freexl_get_worksheet_name(handle_, (unsigned short)i, &raw), "sheet name");
            if (raw && QString::fromUtf8(raw).compare(name, Qt::CaseInsensitive) == 0) return int(i);
        }
        return -1;
    }

    static void check(int rc, const char* what)
    {
        if (rc != FREEXL_OK) fail(QString::fromLatin1(what), rc);
    }

private:
    [[noreturn]] static void fail(const QString& what, int rc)
    {
        throw Error(QStringLiteral("%1 (freexl %2)").arg(what).arg(rc));
    }

    const void* handle_ = nullptr;
};

QString cellText(const FreeXL_CellValue& v)
{
    switch (v.type) {
    case FREEXL_CELL_INT: return QString::number(v.value.int_value);
    case FREEXL_CELL_DOUBLE: return numberText(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
    default: return {};
    }
}

}  // namespace

Rows readXls(const QString& path, const QString& sheetName)
{
    XlsFile xls(path);
    const int sheet = xls.sheetIndex(sheetName);
    if (sheet < 0) throw Error(QStringLiteral("no sheet named %1").arg(sheetName));
    XlsFile::check(freexl_select_active_worksheet(xls.handle(), (unsigned short)sheet), "select sheet");
    unsigned int rows = 0;
    unsigned short cols = 0;
    XlsFile::check(freexl_worksheet_dimensions(xls.handle(), &rows, &cols), "sheet size");
    Cells cells;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v;
            XlsFile::check(freexl_get_cell_value(xls.handle(), r, c, &v), "cell");
            const QString text = cellText(v);
            if (!text.isEmpty()) cells.set(int(r), c, text);
        }
    }
    return cells.rows();
}

}  // namespace Workbook
