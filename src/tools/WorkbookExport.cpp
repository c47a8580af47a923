/*
 * Writes a DataSource's grid to an .xlsx file with libxlsxwriter, every cell as text in the
 * built-in "@" format, and decides where such files go. folder and newPath give the export folder
 * and a fresh file name in it, stamped with the time. write first makes sure the folder belongs to
 * the running user with owner-only permissions. It then writes the visible column titles in row 0
 * and one row per dataset record below, reporting each finished row to progress, which can stop
 * the export.
 */
#include "tools/WorkbookExport.h"

#include "data/DataSource.h"
#include "base/Clock.h"
#include "data/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <unistd.h>
#include <xlsxwriter.h>

namespace {
QString& folderSetting()
{
    static QString f;
    return f;
}

QString errorText(lxw_error e) { return QString::fromUtf8(lxw_strerror(e)); }
}  // namespace

namespace {

// A text that holds "_xHHHH_" itself: its underscore written as "_x005F_", so that
// readers do not take it for an escaped character (the library escapes only those).
QString keepEscapes(const QString& text)
{
    // Texts without "_x" are returned as they are. Otherwise "a_x0041_b" becomes
    // "a_x005F_x0041_b".
    if (!text.contains(QLatin1String("_x"))) return text;
    static const QRegularExpression escape(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    return QString(text).replace(escape, QStringLiteral("_x005F_\\1"));
}

}  // namespace

namespace WorkbookExport {

QString folder()
{
    // A folder set with setFolder wins. Otherwise the fixed subfolder goes under the documents
    // location, or under Settings::homeDir when that location is missing.
    if (!folderSetting().isEmpty()) return folderSetting();
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty() || !QFileInfo(base).isDir()) base = Settings::homeDir();
    return QDir(base).filePath(QStringLiteral("VKRSJ导出"));
}

void setFolder(const QString& f) { folderSetting() = f; }

// Returns false when the folder cannot be made, is not a directory, or belongs to another user
// than the effective one. An existing folder also has its permissions reset to owner-only.
bool makeOwnFolder(const QString& f)
{
    if (!QDir().mkpath(f)) return false;
    const QFileInfo info(f);
    if (!info.isDir() || info.ownerId() != uint(geteuid())) return false;
    return QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString newPath(const QString& caption)
{
    const QDir dir(folder());
    QString name = caption.trimmed();
    // Separators, wildcards, quotes, angle brackets, pipes and whitespace become '_': "Sales /
    // May" becomes "Sales___May".
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\s]"));
    name.replace(unsafe, QStringLiteral("_"));
    if (name.isEmpty()) name = QStringLiteral("导出");
    const QString stem = name + QLatin1Char('_') + Clock::now().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString path = dir.filePath(stem + QStringLiteral(".xlsx"));
    // Two exports in the same second get "_2", "_3" and so on added to the stem.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(stem + QLatin1Char('_') + QString::number(n) + QStringLiteral(".xlsx"));
    return path;
}

bool write(const DataSource& source, const QString& path, const Progress& progress, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!makeOwnFolder(QFileInfo(path).absolutePath())) return fail(QStringLiteral("cannot create the folder"));

    lxw_workbook_options options{};
    // Constant-memory mode needs rows written in increasing order; the titles in row 0 and then
    // each record in turn keep that order.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.toUtf8().constData(), &options);
    if (!book) return fail(QStringLiteral("cannot create the workbook"));
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* text = workbook_add_format(book);
    format_set_num_format_index(text, 49);  // the built-in text format "@"

    // Grid positions with their dataset field; hidden columns are skipped.
    struct Col {
        lxw_col_t pos;
        int field;
    };
    QVector<Col> cols;
    const Dataset* ds = source.dataset();
    lxw_error e = LXW_NO_ERROR;
    // The loop stops at the first error. A column keeps its source index as its sheet position, so
    // a hidden column leaves an empty sheet column.
    for (int c = 0; c < source.columnCount() && !e; ++c) {
        const bool visible = source.columns().isEmpty() || source.columns()[c].visible;
        if (!visible) continue;
        const QString title = source.headerData(c, Qt::Horizontal).toString();
        // The source width is divided by 7 with a floor of 8, so 140 gives 20; 12 is used without
        // column information.
        const double width = source.columns().isEmpty() ? 12 : std::max(8.0, source.columns()[c].width / 7.0);
        e = worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), width, text);
        if (!e) e = worksheet_write_string(sheet, 0, lxw_col_t(c), title.toUtf8().constData(), text);
        // A field of -1, as when there is no dataset, leaves the column with its title only.
        cols.append({lxw_col_t(c), ds ? ds->fieldIndex(source.fieldAt(c)) : -1});
    }
    const int rows = ds && ds->active() ? ds->recordCount() : 0;
    bool stopped = false;
    QByteArray utf8;
    for (int r = 0; r < rows && !e; ++r) {
        for (const Col& c : cols) {
            if (c.field < 0) continue;
            // Record r goes to sheet row r + 1, below the titles.
            utf8 = keepEscapes(DataSource::display(ds->value(r, c.field), -1).trimmed()).toUtf8();
            e = worksheet_write_string(sheet, lxw_row_t(r + 1), c.pos, utf8.constData(), text);
            if (e) break;
        }
        // progress gets the number of rows done and is asked only after a whole row; returning
        // false stops the export.
        if (!e && progress && !progress(r + 1)) {
            stopped = true;
            break;
        }
    }
    // The workbook is always closed, which writes the file, so a stopped export still leaves the
    // rows written so far. A write error is reported before a close error, and a stop only when
    // both succeeded.
    const lxw_error closed = workbook_close(book);
    if (e) return fail(errorText(e));
    if (closed) return fail(errorText(closed));
    if (stopped) return fail(QStringLiteral("stopped"));
    return true;
}

}  // namespace WorkbookExport
