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
#include <random>
#include <zlib.h>

namespace fixtures {

inline QString dir() { return QStringLiteral(VKRSJ_FIXTURES "/import"); }

inline QString path(const QString& name) { return QDir(dir()).filePath(name); }

// Every workbook the programs wrote from data.json.
inline QStringList written()
{
    return {"libreoffice.ods", "libreoffice.xlsx", "libreoffice.xls", "gnumeric.ods", "gnumeric.xlsx",
            "gnumeric.xls",    "openpyxl.xlsx",    "sheetjs.xlsx",    "sheetjs.xls",  "sheetjs.ods"};
}

// What a sheet of data.json reads as: numbers as their text, empty rows left out.
inline Workbook::Sheet expected(const QString& sheetName)
{
    QFile f(path(QStringLiteral("data.json")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    Workbook::Sheet sheet;
    for (const QJsonValue s : QJsonDocument::fromJson(f.readAll())["sheets"].toArray()) {
        if (s["name"].toString() != sheetName) continue;
        const QJsonArray rows = s["rows"].toArray();
        for (int r = 0; r < rows.size(); ++r) {
            QStringList cells;
            for (const QJsonValue v : rows[r].toArray())
                cells << (v.isDouble() ? Workbook::numberText(v.toDouble()) : v.toString());
            while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
            if (cells.isEmpty()) continue;
            sheet.rows << cells;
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
    if (good.isEmpty()) return {};
    std::mt19937 random(seed);
    auto below = [&](qsizetype n) { return qsizetype(random() % quint32(std::max<qsizetype>(n, 1))); };
    QVector<QByteArray> out;
    for (int k = 1; k <= 8; ++k) out << good.left(good.size() * k / 9);
    for (int k = 0; k < 12; ++k) {
        QByteArray b = good;
        for (int n = 0; n <= k * 2; ++n) b[below(b.size())] = char(random());
        out << b;
    }
    for (int k = 0; k < 4; ++k) {
        QByteArray b = good;
        const qsizetype at = below(b.size());
        for (qsizetype i = at; i < std::min(b.size(), at + 64); ++i) b[i] = char(0xFF);
        out << b;
    }
    auto put32 = [](QByteArray& b, qsizetype at, quint32 v) {
        if (at >= 0 && at + 4 <= b.size()) qToLittleEndian(v, b.data() + at);
    };
    if (good.startsWith("PK")) {
        // Fields of central directory entries: sizes, the local header's place, the method.
        const qsizetype cd = good.lastIndexOf("PK\x01\x02");
        const quint32 values[] = {0xFFFFFFFF, 0x7FFFFFFF, 0, 12345};
        for (int k = 0; k < 4; ++k) {
            QByteArray b = good;
            qsizetype at = cd;
            for (int skip = int(below(4)); skip > 0 && at > 0; --skip) at = b.lastIndexOf("PK\x01\x02", at - 1);
            put32(b, at + 20 + 4 * (k % 3), values[k]);
            if (k == 3) put32(b, at + 10, 0x00630063);
            out << b;
        }
    } else {
        // Header fields of the compound file: sector size, table counts, first sectors.
        const qsizetype fields[] = {0x1E, 0x2C, 0x30, 0x3C, 0x44, 0x4C};
        for (qsizetype at : fields) {
            QByteArray b = good;
            put32(b, at, at == 0x1E ? 0x0014 : 0xFFFFFFF0 - quint32(at));
            out << b;
        }
    }
    return out;
}

// A zip package of stored entries, for workbooks made up in a test.
inline QByteArray zip(const QVector<QPair<QString, QByteArray>>& entries)
{
    auto put16 = [](QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&](QByteArray& b, quint32 v) { put16(b, quint16(v)); put16(b, quint16(v >> 16)); };
    QByteArray out, directory;
    for (const auto& [name, data] : entries) {
        const QByteArray n = name.toUtf8();
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        const quint32 offset = quint32(out.size());
        put32(out, 0x04034b50);
        put16(out, 20), put16(out, 0x0800), put16(out, 0), put16(out, 0), put16(out, 0);
        put32(out, crc), put32(out, quint32(data.size())), put32(out, quint32(data.size()));
        put16(out, quint16(n.size())), put16(out, 0);
        out += n + data;
        put32(directory, 0x02014b50);
        put16(directory, 20), put16(directory, 20), put16(directory, 0x0800), put16(directory, 0);
        put16(directory, 0), put16(directory, 0);
        put32(directory, crc), put32(directory, quint32(data.size())), put32(directory, quint32(data.size()));
        put16(directory, quint16(n.size())), put16(directory, 0), put16(directory, 0), put16(directory, 0);
        put16(directory, 0), put32(directory, 0), put32(directory, offset);
        directory += n;
    }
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
    const QString content = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
        "<office:body><office:spreadsheet>%1</office:spreadsheet></office:body></office:document-content>").arg(tables);
    return zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content.toUtf8()}});
}

}  // namespace fixtures
