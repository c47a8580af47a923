/*
 * Writes the test workbooks to disk: an .xls as a BIFF8 byte stream wrapped by hand in a compound
 * file, and an .xlsx through libxlsxwriter. workbookStream builds the workbook stream: globals
 * first, holding shared strings, number formats and a record per sheet, then one sub-stream per
 * sheet. writeXls places that stream into sectors, builds the allocation tables and directory
 * around it, and writes header, tables, directory and data in that order. XlsShape options change
 * only the layout details they name; the cell data come from the same SheetData in both writers.
 */
#include "support/Workbooks.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

// Little-endian, low byte first: put16(b, 0x1234) appends 0x34 then 0x12; put32 builds on it, low
// half first.
void put16(QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
void put32(QByteArray& b, quint32 v)
{
    put16(b, quint16(v & 0xFFFF));
    put16(b, quint16(v >> 16));
}

void utf16(QByteArray& b, const QString& s)
{
    for (QChar c : s) put16(b, c.unicode());
}

// Each record is a 16-bit type, a 16-bit body length and the body, so a body over 65535 bytes
// would wrap its length.
void record(QByteArray& out, quint16 type, const QByteArray& body)
{
    put16(out, type);
    put16(out, quint16(body.size()));
    out += body;
}

// The 16-byte body of the record that opens every stream; only the kind differs between globals,
// sheet and chart.
QByteArray bof(quint16 kind)
{
    QByteArray b;
    put16(b, 0x0600);  // BIFF8
    put16(b, kind);    // 5 globals, 0x10 worksheet
    put16(b, 0x0DBB);
    put16(b, 0x07CC);
    put32(b, 0);
    put32(b, 6);
    return b;
}

// A 16-bit count of UTF-16 units, a 0x01 flag byte, then the units; a character outside the BMP
// counts as two.
QByteArray xlsString(const QString& s)
{
    QByteArray b;
    put16(b, quint16(s.size()));
    b.append('\x01');
    utf16(b, s);
    return b;
}

// Row, column and XF index, then the 8 bytes of the double, low word first; 1.0 has the bits
// 0x3FF0000000000000, so it is written as 0x00000000, then 0x3FF00000.
QByteArray numberCell(int r, int c, int xf, double d)
{
    QByteArray cell;
    put16(cell, quint16(r));
    put16(cell, quint16(c));
    put16(cell, quint16(xf));
    quint64 bits;
    std::memcpy(&bits, &d, 8);
    put32(cell, quint32(bits & 0xFFFFFFFF));
    put32(cell, quint32(bits >> 32));
    return cell;
}

// A chart embedded in a sheet, with the cached labels and values of its series.
QByteArray chart()
{
    QByteArray out;
    // These cells sit inside the chart's own sub-stream, between its opening record and the 0x000A
    // record that closes it, not among the cells of the sheet around it.
    record(out, 0x0809, bof(0x0020));
    record(out, 0x1002, QByteArray(16, '\0'));  // CHART
    record(out, 0x0203, numberCell(0, 0, 0, 1));
    // Labels go to rows 1 and 2 of column 0 and their values (1200, 980) to column 1, with 1 in
    // row 0, column 0.
    const QStringList labels = {"一月", "二月"};
    for (int i = 0; i < labels.size(); ++i) {
        QByteArray label;
        put16(label, quint16(i + 1));
        put16(label, 0);
        put16(label, 0);
        label += xlsString(labels[i]);
        record(out, 0x0204, label);
        record(out, 0x0203, numberCell(i + 1, 1, 0, i == 0 ? 1200 : 980));
    }
    record(out, 0x000A, {});
    return out;
}

// The BIFF8 workbook stream.
QByteArray workbookStream(const QVector<SheetData>& sheets, const XlsShape& shape)
{
    // Distinct non-empty texts in first-seen order; a cell's index into this list is what its
    // string record stores, and duplicates share one entry.
    QStringList strings;
    QHash<QString, int> index;
    for (const SheetData& s : sheets)
        for (const auto& row : s.rows)
            for (const QVariant& v : row)
                if (v.typeId() == QMetaType::QString && !v.toString().isEmpty() && !index.contains(v.toString())) {
                    index.insert(v.toString(), int(strings.size()));
                    strings << v.toString();
                }

    // One FORMAT and one XF for each number format; XF 0 is General.
    QStringList formats;
    // Distinct format strings in first-seen order; a format's position here decides both its
    // FORMAT index and its XF index.
    for (const SheetData& s : sheets)
        for (const auto& row : s.rows)
            for (const QVariant& v : row)
                if (v.canConvert<Formatted>() && v.userType() == qMetaTypeId<Formatted>() &&
                    !formats.contains(v.value<Formatted>().format))
                    formats << v.value<Formatted>().format;

    QByteArray globals;
    record(globals, 0x0809, bof(0x0005));
    record(globals, 0x0042, QByteArray("\xB0\x04", 2));  // code page: UTF-16
    // One 16-bit flag, 1 when shape.date1904 is set, else 0.
    record(globals, 0x0022, shape.date1904 ? QByteArray("\x01\x00", 2) : QByteArray(2, '\0'));
    // Format i gets index 164 + i: the first format 164, the second 165.
    for (int i = 0; i < formats.size(); ++i) {
        QByteArray f;
        put16(f, quint16(164 + i));
        f += xlsString(formats[i]);
        record(globals, 0x041E, f);
    }
    // One XF more than there are formats: XF 0 points at format 0 (General) and XF i at 163 + i,
    // so XF 1 at 164, the first FORMAT written above.
    for (int i = 0; i <= formats.size(); ++i) {
        QByteArray xf(20, '\0');
        qToLittleEndian<quint16>(quint16(i == 0 ? 0 : 163 + i), xf.data() + 2);
        record(globals, 0x00E0, xf);
    }
    // Where each sheet's 4-byte offset lies in the stream: the record's body starts 4 bytes after
    // its header, and the placeholder is the first thing in it.
    QVector<int> sheetOffsetAt;
    for (const SheetData& s : sheets) {
        QByteArray b;
        sheetOffsetAt << int(globals.size()) + 4;
        put32(b, 0);  // stream offset of the sheet, patched below
        b.append('\0').append('\0');
        // Name length in characters, then the 0x01 flag and the UTF-16 name.
        b.append(char(s.name.size())).append('\x01');
        utf16(b, s.name);
        record(globals, 0x0085, b);
    }
    QByteArray sst;
    // Both counts include stringsOvercounted, so with 3 texts and an overcount of 2 the table
    // claims 5 while holding 3.
    put32(sst, quint32(strings.size() + shape.stringsOvercounted));
    put32(sst, quint32(strings.size() + shape.stringsOvercounted));
    for (const QString& s : strings) {
        put16(sst, quint16(s.size()));
        sst.append('\x01');
        utf16(sst, s);
    }
    Q_ASSERT(sst.size() <= 8224);  // no CONTINUE records in this small writer
    record(globals, 0x00FC, sst);
    record(globals, 0x000A, {});

    QByteArray out = globals;
    for (int i = 0; i < sheets.size(); ++i) {
        // The sheet begins at the stream's current end, so each placeholder is patched just before
        // that sheet's first record is written.
        qToLittleEndian<quint32>(quint32(out.size()), out.data() + sheetOffsetAt[i]);
        const SheetData& s = sheets[i];
        int cols = 0;
        // The widest row sets the column extent given in the sheet's dimensions record.
        for (const auto& row : s.rows) cols = std::max(cols, int(row.size()));
        record(out, 0x0809, bof(0x0010));
        // First row 0 to row count, first column 0 to the column count: 3 rows of at most 4 cells
        // give 0..3 and 0..4.
        QByteArray dim;
        put32(dim, 0);
        put32(dim, quint32(s.rows.size()));
        put16(dim, 0);
        put16(dim, quint16(cols));
        put16(dim, 0);
        record(out, 0x0200, dim);
        for (int r = 0; r < s.rows.size(); ++r) {
            for (int c = 0; c < s.rows[r].size(); ++c) {
                const QVariant& v = s.rows[r][c];
                // Invalid values and empty texts write no record at all, matching their absence
                // from the string table.
                if (!v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())) continue;
                QByteArray cell;
                put16(cell, quint16(r));
                put16(cell, quint16(c));
                put16(cell, 0);
                if (v.typeId() == QMetaType::QString) {
                    put32(cell, quint32(index.value(v.toString())));
                    record(out, 0x00FD, cell);  // LABELSST
                } else if (v.userType() == qMetaTypeId<Formatted>()) {
                    const Formatted f = v.value<Formatted>();
                    // XF is the format's position plus one: the first distinct format uses XF 1,
                    // since XF 0 is General.
                    record(out, 0x0203, numberCell(r, c, int(formats.indexOf(f.format)) + 1, f.value));
                } else if (v.userType() == qMetaTypeId<CellError>()) {
                    // The error code byte, then a flag byte of 1 after the shared row, column and
                    // XF fields.
                    cell.append(char(v.value<CellError>().code)).append('\x01');
                    record(out, 0x0205, cell);  // BOOLERR
                } else {
                    record(out, 0x0203, numberCell(r, c, 0, v.toDouble()));
                }
            }
            // The chart follows all cells of row chartAfterRow; the default -1 matches no row, so
            // no chart is written.
            if (r == s.chartAfterRow) out += chart();
        }
        record(out, 0x000A, {});
    }
    return out;
}

// Allocation-table markers: free sector, end of a chain, and a sector that holds the table itself.
constexpr quint32 kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFatSector = 0xFFFFFFFD;

// A 128-byte directory entry: name padded to 64 bytes, its byte length including the terminator (0
// for empty), type, a 0x01 byte, two sibling links left free, the child, 36 zero bytes, then start
// sector, size and 4 zero bytes.
QByteArray dirEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e;
    utf16(e, name);
    e.append(64 - e.size(), '\0');
    put16(e, name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
    e.append(char(type)).append('\x01');
    put32(e, kFree);
    put32(e, kFree);
    put32(e, child);
    e.append(16 + 4 + 16, '\0');
    put32(e, start);
    put32(e, size);
    put32(e, 0);
    return e;
}

}  // namespace

bool writeXls(const QString& path, const QVector<SheetData>& sheets, const XlsShape& shape)
{
    // In the default path a stream under 4096 bytes is padded with zeros up to 4096 so it stays in
    // regular sectors, matching the cutoff the header records.
    QByteArray stream = workbookStream(sheets, shape);
    // A stream below 4096 bytes belongs in the mini stream; unless asked for, pad it instead.
    if (!shape.miniStream && stream.size() < 4096) stream.append(4096 - stream.size(), '\0');
    // Layout: header, allocation table, directory, mini allocation table, then the
    // sectors of the stream (or of the mini stream that holds it) last.
    const bool mini = shape.miniStream;
    if (mini) Q_ASSERT(stream.size() < 4096);
    // Mini-stream data is rounded up to 64-byte blocks: a 1000-byte stream takes 1024 bytes, which
    // is 2 sectors of 512.
    const quint32 dataBytes = mini ? quint32((stream.size() + 63) / 64 * 64) : quint32(stream.size());
    const quint32 dataSectors = (dataBytes + 511) / 512;
    const quint32 miniFatSectors = mini ? 1 : 0;
    // Each table sector has 128 entries and must cover itself, the directory, the mini table and
    // the data; 8 data sectors fit in one table sector (1 + 1 + 8 = 10), while 200 need two (203 ≤
    // 256).
    quint32 fatSectors = 1;
    while (fatSectors + 1 + miniFatSectors + dataSectors > fatSectors * 128) ++fatSectors;
    // The header loop writes exactly 109 table-sector slots, so more table sectors could not be
    // listed.
    Q_ASSERT(fatSectors <= 109);
    // Sectors are numbered from after the 512-byte header: table sectors first, then the
    // directory, then the mini table when there is one, then the data.
    const quint32 dirSector = fatSectors;
    const quint32 miniFatSector = dirSector + 1;
    const quint32 dataSector = dirSector + 1 + miniFatSectors;

    // The header adds up to exactly 512 bytes: 76 bytes of fields and 109 four-byte slots.
    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(16, '\0');
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);
    put16(header, 9);
    put16(header, 6);
    header.append(6, '\0');
    put32(header, 0);
    put32(header, fatSectors);
    put32(header, dirSector);
    put32(header, 0);
    // The 4096-byte cutoff below which streams belong in the mini stream.
    put32(header, 4096);
    put32(header, mini ? miniFatSector : kEnd);
    put32(header, miniFatSectors);
    put32(header, kEnd);
    put32(header, 0);
    // Slots for table sectors 0..fatSectors-1, the rest marked free.
    for (quint32 i = 0; i < 109; ++i) put32(header, i < fatSectors ? i : kFree);

    QByteArray fat;
    // The table marks its own sectors, ends the one-sector chains of the directory and the mini
    // table, then chains the data sectors in order: with dataSector 3 and 2 data sectors, entry 3
    // holds 4 and entry 4 holds kEnd.
    for (quint32 i = 0; i < fatSectors; ++i) put32(fat, kFatSector);
    put32(fat, kEnd);  // directory
    if (mini) put32(fat, kEnd);
    for (quint32 i = 0; i < dataSectors; ++i) put32(fat, i + 1 < dataSectors ? dataSector + i + 1 : kEnd);
    while (fat.size() < int(fatSectors * 512)) put32(fat, kFree);

    // Entry 1 is the root's only child; in mini mode the root's own chain holds the mini stream,
    // dataBytes long, starting at dataSector.
    QByteArray dir = dirEntry(QStringLiteral("Root Entry"), 5, 1, mini ? dataSector : kEnd, mini ? dataBytes : 0);
    // The stream's size is its real length; in mini mode it starts at mini block 0, otherwise at
    // the first data sector.
    dir += dirEntry(shape.streamName, 2, kFree, mini ? 0 : dataSector, quint32(stream.size()));
    // Two empty entries fill the 512-byte directory sector, 4 × 128 bytes.
    dir += dirEntry(QString(), 0, kFree, 0, 0);
    dir += dirEntry(QString(), 0, kFree, 0, 0);

    QByteArray miniFat;
    if (mini) {
        // One entry per 64-byte block, chained in order: 1024 bytes give 16 blocks, entries 0..14
        // pointing to the next and entry 15 holding kEnd.
        const quint32 n = dataBytes / 64;
        for (quint32 i = 0; i < n; ++i) put32(miniFat, i + 1 < n ? i + 1 : kEnd);
        while (miniFat.size() < 512) put32(miniFat, kFree);
    }

    QByteArray data = stream;
    // Pads to the mini-block size first, which adds nothing outside mini mode.
    data.append(int(dataBytes) - data.size(), '\0');
    // A whole last sector, unless the file is to end where the stream does.
    if (!shape.shortLastSector) data.append(int(dataSectors * 512) - data.size(), '\0');

    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray all = header + fat + dir + miniFat + data;
    // A short write reports failure the same way a failed open does.
    return f.write(all) == all.size();
}

bool writeXlsx(const QString& path, const QVector<SheetData>& sheets, bool inlineStrings)
{
    lxw_workbook_options options = {};
    // Constant-memory mode writes texts inline in the cells instead of through the shared string
    // table.
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!wb) return false;
    for (const SheetData& s : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, s.name.toUtf8().constData());
        for (int r = 0; r < s.rows.size(); ++r) {
            for (int c = 0; c < s.rows[r].size(); ++c) {
                const QVariant& v = s.rows[r][c];
                if (!v.isValid()) continue;
                if (v.typeId() == QMetaType::QString) {
                    worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), v.toString().toUtf8().constData(), nullptr);
                } else if (v.userType() == qMetaTypeId<Formatted>()) {
                    const Formatted f = v.value<Formatted>();
                    // A new format object for every formatted cell, even when the format string
                    // repeats.
                    lxw_format* format = workbook_add_format(wb);
                    format_set_num_format(format, f.format.toUtf8().constData());
                    worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), f.value, format);
                } else if (v.userType() == qMetaTypeId<CellError>()) {
                    continue;  // not written by this library
                } else
                    worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), v.toDouble(), nullptr);
            }
        }
    }
    // The file is written only on close, so its result is the writer's overall result.
    return workbook_close(wb) == LXW_NO_ERROR;
}
