/*
 * Test helpers: paths to the fixture workbooks, the sheet expected from data.json, seeded damaged
 * copies of a file, and in-memory zip, .ods and .xlsx packages. xlsx() zips xlsxEntries with
 * deflate, which goes through deflated(); ods() wraps its content XML in a stored zip. mutants
 * depends only on its input and seed, so a failing case can be reproduced from the seed.
 */
#pragma once
// The workbooks under tests/fixtures/import, made by real spreadsheet programs from
// data.json, and mutated copies of them for the fuzz tests.
#include "tools/Workbook.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <cmath>
#include <random>
#include <zlib.h>

namespace fixtures {

// VKRSJ_FIXTURES is a path given at build time.
inline QString dir() { return QStringLiteral(VKRSJ_FIXTURES "/import"); }

inline QString path(const QString& name) { return QDir(dir()).filePath(name); }

// Every workbook the programs wrote from data.json.
inline QStringList written()
{
    return {"libreoffice.ods", "libreoffice.xlsx", "libreoffice.xls", "gnumeric.ods", "gnumeric.xlsx",
            "gnumeric.xls",    "openpyxl.xlsx",    "sheetjs.xlsx",    "sheetjs.xls",  "sheetjs.ods"};
}

// What a sheet of data.json reads as: numbers as their text, empty rows left out. The
// workbooks LibreOffice wrote (and Gnumeric saved again) show amounts with two decimals.
inline Workbook::Sheet expected(const QString& sheetName, const QString& file = {})
{
    // Only files whose names start with these prefixes get two decimals; the others go through
    // Workbook::numberText.
    const bool twoDecimals =
        file.startsWith(QLatin1String("libreoffice")) || file.startsWith(QLatin1String("gnumeric"));
    QFile f(path(QStringLiteral("data.json")));
    // An unreadable data.json, or a sheet name not found in it, gives an empty sheet.
    if (!f.open(QIODevice::ReadOnly)) return {};
    Workbook::Sheet sheet;
    for (const QJsonValue s : QJsonDocument::fromJson(f.readAll())["sheets"].toArray()) {
        if (s["name"].toString() != sheetName) continue;
        const QJsonArray rows = s["rows"].toArray();
        for (int r = 0; r < rows.size(); ++r) {
            QStringList cells;
            for (const QJsonValue v : rows[r].toArray())
                cells << (!v.isDouble() ? v.toString()
                          : twoDecimals && v.toDouble() != std::floor(v.toDouble())
                              ? QString::number(v.toDouble(), 'f', 2)
                              : Workbook::numberText(v.toDouble()));
            while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
            // Trailing empty cells are trimmed first, so a row of only empty texts is left out;
            // non-string, non-number values read as empty text through QJsonValue::toString.
            if (cells.isEmpty()) continue;
            sheet.rows << cells;
            // Row numbers are 1-based positions in data.json, so gaps survive: keeping rows 0 and
            // 2 gives rowNumbers 1 and 3.
            sheet.rowNumbers << r + 1;
        }
    }
    return sheet;
}

inline QByteArray bytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Damaged copies of a workbook: cut short, bytes changed at random, blocks overwritten,
// and the fields of its zip directory or compound-file header broken.
inline QVector<QByteArray> mutants(const QByteArray& good, unsigned seed)
{
    // An empty file has no mutants.
    if (good.isEmpty()) return {};
    std::mt19937 random(seed);
    // A value in [0, n), with n clamped to at least 1 so the modulo never divides by zero.
    auto below = [&](qsizetype n) { return qsizetype(random() % quint32(std::max<qsizetype>(n, 1))); };
    QVector<QByteArray> out;
    // Eight truncations at k/9 of the size: a 900-byte file gives 100, 200, … 800 bytes.
    for (int k = 1; k <= 8; ++k) out << good.left(good.size() * k / 9);
    for (int k = 0; k < 12; ++k) {
        QByteArray b = good;
        // Copy k gets 2k + 1 random byte writes: 1, 3, … 23 bytes.
        for (int n = 0; n <= k * 2; ++n) b[below(b.size())] = char(random());
        out << b;
    }
    for (int k = 0; k < 4; ++k) {
        QByteArray b = good;
        const qsizetype at = below(b.size());
        // A run of up to 64 bytes of 0xFF, cut short at the end of the file.
        for (qsizetype i = at; i < std::min(b.size(), at + 64); ++i) b[i] = char(0xFF);
        out << b;
    }
    auto put32 = [](QByteArray& b, qsizetype at, quint32 v) {
        // Writes falling outside the buffer are dropped, so a missing signature (offset -1) leaves
        // that copy unchanged.
        if (at >= 0 && at + 4 <= b.size()) qToLittleEndian(v, b.data() + at);
    };
    if (good.startsWith("PK")) {
        // Fields of central directory entries: sizes, the local header's place, the method.
        const qsizetype cd = good.lastIndexOf("PK\x01\x02");
        const quint32 values[] = {0xFFFFFFFF, 0x7FFFFFFF, 0, 12345};
        for (int k = 0; k < 4; ++k) {
            QByteArray b = good;
            qsizetype at = cd;
            // Steps back zero to three entries from the last one, stopping if no earlier signature
            // is found.
            for (int skip = int(below(4)); skip > 0 && at > 0; --skip) at = b.lastIndexOf("PK\x01\x02", at - 1);
            // k picks offsets 20, 24, 28 and again 20 within the entry, with the values listed
            // above; for k == 3 four bytes at offset 10 are overwritten too.
            put32(b, at + 20 + 4 * (k % 3), values[k]);
            if (k == 3) put32(b, at + 10, 0x00630063);
            out << b;
        }
    } else {
        // Header fields of the compound file: sector size, table counts, first sectors.
        const qsizetype fields[] = {0x1E, 0x2C, 0x30, 0x38, 0x3C, 0x40, 0x44, 0x4C};
        for (qsizetype at : fields) {
            QByteArray b = good;
            // Offset 0x1E gets 0x0014; the others get 0xFFFFFFF0 less the offset, so 0x2C gets
            // 0xFFFFFFC4.
            put32(b, at, at == 0x1E ? 0x0014 : 0xFFFFFFF0 - quint32(at));
            out << b;
        }
    }
    // 28 mutants for a zip, 32 otherwise.
    return out;
}

// Raw deflate, as zip entries hold it.
inline QByteArray deflated(const QByteArray& data)
{
    z_stream z{};
    // Negative window bits make zlib write raw deflate without its own header and checksum, at
    // level 9 and memory level 9.
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // Sized by deflateBound so a single Z_FINISH call completes the whole stream; the buffer is
    // then cut to total_out.
    QByteArray out(int(deflateBound(&z, uLong(data.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// A zip package of stored (or deflated) entries, for workbooks made up in a test.
inline QByteArray zip(const QVector<QPair<QString, QByteArray>>& entries, bool deflate = false)
{
    auto put16 = [](QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&](QByteArray& b, quint32 v) {
        put16(b, quint16(v));
        put16(b, quint16(v >> 16));
    };
    QByteArray out, directory;
    for (const auto& [name, plain] : entries) {
        const QByteArray n = name.toUtf8();
        // The checksum is taken over the plain data, and the header gives the stored size and the
        // plain size apart.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(plain.constData()), uInt(plain.size())));
        const QByteArray data = deflate ? deflated(plain) : plain;
        const quint16 method = deflate ? 8 : 0;
        // Each central-directory record keeps the offset of its local header, taken before that
        // header is written.
        const quint32 offset = quint32(out.size());
        put32(out, 0x04034b50);
        put16(out, 20), put16(out, 0x0800), put16(out, method), put16(out, 0), put16(out, 0);
        put32(out, crc), put32(out, quint32(data.size())), put32(out, quint32(plain.size()));
        put16(out, quint16(n.size())), put16(out, 0);
        out += n + data;
        put32(directory, 0x02014b50);
        put16(directory, 20), put16(directory, 20), put16(directory, 0x0800), put16(directory, method);
        put16(directory, 0), put16(directory, 0);
        put32(directory, crc), put32(directory, quint32(data.size())), put32(directory, quint32(plain.size()));
        put16(directory, quint16(n.size())), put16(directory, 0), put16(directory, 0), put16(directory, 0);
        put16(directory, 0), put32(directory, 0), put32(directory, offset);
        directory += n;
    }
    // The end record gives the entry count twice, the directory's size, and its offset `at`.
    const quint32 at = quint32(out.size());
    out += directory;
    put32(out, 0x06054b50), put16(out, 0), put16(out, 0);
    put16(out, quint16(entries.size())), put16(out, quint16(entries.size()));
    put32(out, quint32(directory.size())), put32(out, at), put16(out, 0);
    return out;
}

// An .ods package around the given table XML.
inline QByteArray ods(const QString& tables)
{
    const QString content =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
            "<office:body><office:spreadsheet>%1</office:spreadsheet></office:body></office:document-content>")
            .arg(tables);
    // No deflate flag, so both entries, mimetype first, are stored uncompressed.
    return zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content.toUtf8()}});
}

// An .xlsx package around the given <sheetData> content, shared strings (<si> items)
// and cell formats (<numFmts> and <cellXfs>), with further entries as given.
inline QVector<QPair<QString, QByteArray>> xlsxEntries(const QString& sheetData, const QString& strings = {},
                                                       const QString& styles = {}, bool date1904 = false)
{
    // Workbook relationship rId1 names the single sheet Sheet1; the workbook's rels file points
    // rId1, rId2 and rId3 at the sheet, shared strings and styles.
    const QString ns = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
    const QString rel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    return {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"_rels/.rels",
         QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"%1/officeDocument\" Target=\"xl/workbook.xml\"/>"
                        "</Relationships>")
             .arg(rel)
             .toUtf8()},
        {"xl/workbook.xml", QStringLiteral("<workbook xmlns=\"%1\" xmlns:r=\"%2\">%3<sheets><sheet name=\"Sheet1\" "
                                           "sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
                                .arg(ns, rel, date1904 ? QStringLiteral("<workbookPr date1904=\"1\"/>") : QString())
                                .toUtf8()},
        {"xl/_rels/workbook.xml.rels",
         QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"%1/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                        "<Relationship Id=\"rId2\" Type=\"%1/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                        "<Relationship Id=\"rId3\" Type=\"%1/styles\" Target=\"styles.xml\"/></Relationships>")
             .arg(rel)
             .toUtf8()},
        {"xl/worksheets/sheet1.xml",
         QStringLiteral("<worksheet xmlns=\"%1\"><sheetData>%2</sheetData></worksheet>").arg(ns, sheetData).toUtf8()},
        {"xl/sharedStrings.xml", QStringLiteral("<sst xmlns=\"%1\">%2</sst>").arg(ns, strings).toUtf8()},
        {"xl/styles.xml", QStringLiteral("<styleSheet xmlns=\"%1\">%2</styleSheet>").arg(ns, styles).toUtf8()},
    };
}

inline QByteArray xlsx(const QString& sheetData, const QString& strings = {}, const QString& styles = {},
                       bool date1904 = false)
{
    // The same entries as xlsxEntries, zipped with deflate.
    return zip(xlsxEntries(sheetData, strings, styles, date1904), true);
}

}  // namespace fixtures
