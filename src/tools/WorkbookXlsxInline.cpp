// Inline strings of .xlsx sheets (cells t="inlineStr", written by streaming writers),
// read from the package with our own XML pass because liborcus 0.17 drops them.
#include "tools/WorkbookCells.h"

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <QXmlStreamReader>
#include <cctype>

namespace Workbook {

namespace {

// A missing entry gives an empty array, which the XML readers see as an empty document.
QByteArray entry(const orcus::zip_archive& zip, const QString& name)
{
    std::vector<unsigned char> buf;
    const QByteArray n = name.toUtf8();
    if (!zip.read_file_entry(std::string_view(n.constData(), size_t(n.size())), buf)) return {};
    // The buffer ends with a terminating zero.
    size_t size = buf.size();
    while (size > 0 && buf[size - 1] == 0) --size;
    return QByteArray(reinterpret_cast<const char*>(buf.data()), qsizetype(size));
}

// The value of the attribute with this local name, whatever its prefix.
QString attribute(const QXmlStreamReader& xml, QLatin1String name)
{
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == name) return a.value().toString();
    return {};
}

// The package part of a sheet, through the workbook and its relationships.
QString sheetPart(const orcus::zip_archive& zip, const QString& sheetName)
{
    // The workbook and its relationships are read from fixed paths here. A name is matched
    // case-insensitively, and an unknown name returns before the relationships are read.
    QString id;
    QXmlStreamReader wb(entry(zip, QStringLiteral("xl/workbook.xml")));
    while (id.isEmpty() && !wb.atEnd()) {
        wb.readNext();
        if (wb.isStartElement() && wb.name() == QLatin1String("sheet") &&
            attribute(wb, QLatin1String("name")).compare(sheetName, Qt::CaseInsensitive) == 0)
            id = attribute(wb, QLatin1String("id"));
    }
    if (id.isEmpty()) return {};
    QXmlStreamReader rels(entry(zip, QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == QLatin1String("Relationship") &&
            attribute(rels, QLatin1String("Id")) == id) {
            const QString target = attribute(rels, QLatin1String("Target"));
            // A target with a leading slash is package-absolute. Otherwise it is taken relative to
            // "xl/" without cleaning. Example: "worksheets/sheet2.xml" gives
            // "xl/worksheets/sheet2.xml".
            return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        }
    }
    return {};
}

// The text of an <is> element: its <t>, or the <t> of its runs; phonetic runs left out.
QString inlineText(QXmlStreamReader& xml)
{
    QString text;
    // Same depth counting as for shared string items: the loop ends right after the </is> that
    // belongs to this cell.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh")) xml.skipCurrentElement();
            else if (xml.name() == QLatin1String("t")) text += xml.readElementText();
            else ++depth;
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

}  // namespace

// Parses an A1-style reference, optionally sheet-qualified and with $ marks, into a zero-based row
// and column. Columns are base 26 with A=1. Example: "Sheet1!$AA$3" gives c = 1*26+1 = 27 and r =
// 3, so col 26 and row 2.
bool cellReference(std::string_view ref, int* row, int* col)
{
    const size_t bang = ref.rfind('!');
    if (bang != std::string_view::npos) ref.remove_prefix(bang + 1);
    size_t i = 0;
    int c = 0, r = 0;
    auto skipDollar = [&] { if (i < ref.size() && ref[i] == '$') ++i; };
    skipDollar();
    // The loop conditions stop accumulating once c passes 16384 or r passes 1048576, so long
    // references cannot overflow int. The final check then rejects them.
    for (; i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i])) && c <= 16384; ++i)
        c = c * 26 + (std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
    skipDollar();
    for (; i < ref.size() && std::isdigit(static_cast<unsigned char>(ref[i])) && r <= 1048576; ++i)
        r = r * 10 + (ref[i] - '0');
    // Fails on no letters, no digits, trailing characters or out-of-range values. In that case row
    // and col are left as they were.
    if (c == 0 || r == 0 || i != ref.size() || c > 16384 || r > 1048576) return false;
    *row = r - 1;
    *col = c - 1;
    return true;
}

// Opens the package with orcus, finds the sheet, and returns the row, column and text of each
// inlineStr cell. A sheet whose bytes never contain "inlineStr" is not parsed.
std::vector<CellText> xlsxInlineStrings(const QByteArray& content, const QString& sheetName)
{
    std::vector<CellText> cells;
    orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(content.constData()),
                                          size_t(content.size()));
    orcus::zip_archive zip(&stream);
    zip.load();
    const QString part = sheetPart(zip, sheetName);
    if (part.isEmpty()) return cells;
    const QByteArray xml = entry(zip, part);
    if (!xml.contains("inlineStr")) return cells;

    QXmlStreamReader r(xml);
    int row = -1, col = -1;
    bool isInline = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        if (r.name() == QLatin1String("row")) {
            const QString n = attribute(r, QLatin1String("r"));
            // toInt of a non-number gives 0, so such a row becomes -1. Its cells without r are
            // then dropped by the row >= 0 test.
            row = n.isEmpty() ? row + 1 : n.toInt() - 1;
            col = -1;
        } else if (r.name() == QLatin1String("c")) {
            const QByteArray ref = attribute(r, QLatin1String("r")).toLatin1();
            int refRow = row;
            // A failed cellReference leaves col unchanged, so the cell takes the next column. A
            // good one writes col directly.
            if (ref.isEmpty() || !cellReference(std::string_view(ref.constData(), size_t(ref.size())), &refRow, &col))
                ++col;
            row = refRow;
            // Set for each cell, so an <is> under a cell of another type is ignored.
            isInline = attribute(r, QLatin1String("t")) == QLatin1String("inlineStr");
        } else if (r.name() == QLatin1String("is") && isInline && row >= 0) {
            cells.push_back({row, col, inlineText(r)});
        }
    }
    // The error message names the part and the reader's error text.
    if (r.hasError()) throw Error(QStringLiteral("broken sheet %1: %2").arg(part, r.errorString()));
    return cells;
}

}  // namespace Workbook
