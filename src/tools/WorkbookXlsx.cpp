// .xlsx workbooks: the package's relationships lead to the sheet; cells are numbers
// (shown through their number formats), shared strings (plain or rich), inline strings,
// formula results ("str"), booleans, errors and ISO dates ("d").
#include "tools/WorkbookCells.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>

namespace Workbook {

namespace {

// A part named by a relationship: absolute from the package root, or relative to the
// folder of the part that names it.
QString resolve(const QString& from, const QString& target)
{
    // Backslashes become slashes so that Windows-style targets resolve like the rest. A leading
    // slash means the package root, so it is dropped before cleanPath. Example: from
    // "xl/worksheets/s.xml", the target "../media/a.png" cleans to "xl/media/a.png".
    const QString t = QString(target).replace(u'\\', u'/');
    if (t.startsWith(u'/')) return QDir::cleanPath(t.mid(1));
    // With no slash in `from`, as for the empty root part that readXlsx passes, the target stands
    // as it is.
    const qsizetype slash = from.lastIndexOf(u'/');
    return QDir::cleanPath(slash < 0 ? t : from.left(slash + 1) + t);
}

// Example: "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". The empty root part gives
// "_rels/.rels", since lastIndexOf returns -1 and left(0) is empty.
QString relsOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// One entry of a .rels part, with its target already resolved to a package path by
// relationships().
struct Relationship {
    QString id;
    QString type;
    QString target;
};

// A part without a .rels part yields an empty list rather than an error. Malformed XML throws
// through checkXml after the pass.
QVector<Relationship> relationships(const Zip& zip, const QString& part)
{
    QVector<Relationship> out;
    const QString rels = relsOf(part);
    if (!zip.has(rels)) return out;
    QXmlStreamReader xml(zip.entry(rels));
    while (!xml.atEnd()) {
        xml.readNext();
        // Targets are resolved against `part` here, so every caller receives package paths.
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship"))
            out.append({xmlAttribute(xml, QLatin1String("Id")), xmlAttribute(xml, QLatin1String("Type")),
                        resolve(part, xmlAttribute(xml, QLatin1String("Target")))});
    }
    checkXml(xml, rels);
    return out;
}

// Matching on the end of the type URI accepts any namespace before it. The first match wins, and
// an empty string means there is none.
QString targetOfType(const QVector<Relationship>& rels, QLatin1String typeEnd)
{
    for (const Relationship& r : rels)
        if (r.type.endsWith(typeEnd)) return r.target;
    return {};
}

// The text of a string item (<si> or <is>): its <t>, or the <t> of its runs; phonetic
// runs left out. Reads up to the item's end.
QString itemText(QXmlStreamReader& xml)
{
    QString text;
    // Depth starts at 1 for the item's own element. Nested elements other than <t> and <rPh> raise
    // it and each end tag lowers it, so the loop stops right after the item's end tag. <t> and
    // <rPh> are consumed whole, so their end tags never reach the counter.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Each <t>, whether direct or inside a run, is appended in document order, so the runs
            // of rich text join into one string.
            if (xml.name() == QLatin1String("rPh"))
                xml.skipCurrentElement();
            else if (xml.name() == QLatin1String("t"))
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else
                ++depth;
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// Texts keep characters XML cannot carry as "_xHHHH_" (and a literal "_x" as "_x005F_x").
QString decodeEscapes(const QString& text)
{
    // Without "_x" nothing can be an escape, so the text is returned untouched.
    if (!text.contains(QLatin1String("_x"))) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An escape is seven characters: "_x", four more, then "_". Example: in "A_x000D_B" at
        // i=1, "000D" parses as 13, a carriage return is output, and i moves to the closing
        // underscore so the loop's ++i lands on 'B'.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const uint code = text.mid(i + 2, 4).toUInt(&ok, 16);
            // When the four characters are not hex, the underscore is kept as it is and scanning
            // goes on with the next character.
            if (ok) {
                out += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// An empty part name, meaning no sharedStrings relationship, gives an empty table. The position of
// each <si> in the list is the number that cells with t="s" refer to.
QStringList sharedStrings(const Zip& zip, const QString& part)
{
    QStringList out;
    if (part.isEmpty()) return out;
    QXmlStreamReader xml(zip.entry(part));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) out.append(decodeEscapes(itemText(xml)));
    }
    checkXml(xml, part);
    return out;
}

// The first sheet whose name matches case-insensitively gives the relationship id. xmlAttribute
// compares local names, so the r: prefix of "r:id" does not matter. An unknown name or id yields
// an empty string.
QString sheetPart(const Zip& zip, const QString& workbook, const QVector<Relationship>& rels, const QString& name)
{
    QXmlStreamReader xml(zip.entry(workbook));
    QString id;
    while (id.isEmpty() && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet") &&
            xmlAttribute(xml, QLatin1String("name")).compare(name, Qt::CaseInsensitive) == 0)
            id = xmlAttribute(xml, QLatin1String("id"));
    }
    checkXml(xml, workbook);
    for (const Relationship& r : rels)
        if (!id.isEmpty() && r.id == id) return r.target;
    return {};
}

// The number formats of a package: the format code of each cell style (cellXfs).
struct Styles {
    // Indexed by the cell style number (the s attribute), in the order the xf elements stand
    // inside cellXfs.
    QStringList codes;
    bool date1904 = false;

    // A style that is missing, not a number or out of range gives an empty format code, since
    // QStringList::value returns a default string.
    QString shown(double value, const QString& style) const
    {
        bool ok = false;
        const int i = style.toInt(&ok);
        return formattedNumber(value, ok ? codes.value(i) : QString(), date1904);
    }
};

// Custom numFmt codes are collected by id as the reader goes. An xf whose numFmtId has no custom
// code falls back to builtinFormat. date1904 is left false here, and readXlsx sets it.
Styles styles(const Zip& zip, const QString& part)
{
    Styles out;
    if (part.isEmpty() || !zip.has(part)) return out;
    QHash<int, QString> custom;
    QXmlStreamReader xml(zip.entry(part));
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // The end of cellXfs is checked before the start-element filter. This way xf elements in
        // other lists, such as cellStyleXfs, are not counted.
        if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) inCellXfs = false;
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("numFmt")) {
            custom.insert(xmlAttribute(xml, QLatin1String("numFmtId")).toInt(),
                          xmlAttribute(xml, QLatin1String("formatCode")));
        } else if (xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = true;
        } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
            const int id = xmlAttribute(xml, QLatin1String("numFmtId")).toInt();
            out.codes.append(custom.contains(id) ? custom.value(id) : builtinFormat(id));
            // Skipping the xf's children keeps nested elements out of the loop.
            xml.skipCurrentElement();
        }
    }
    checkXml(xml, part);
    return out;
}

// Only workbookPr is considered, and the scan stops at <sheets>. "1" or "true" selects the 1904
// date system, and any other value the 1900 one.
bool date1904(const Zip& zip, const QString& workbook)
{
    QXmlStreamReader xml(zip.entry(workbook));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("workbookPr")) {
            const QString v = xmlAttribute(xml, QLatin1String("date1904")).trimmed();
            return v == QLatin1String("1") || v == QLatin1String("true");
        }
        if (xml.isStartElement() && xml.name() == QLatin1String("sheets")) break;
    }
    return false;
}

// inlined holds the flattened <is> text, and hasInline tells an empty inline string apart from
// none.
struct CellValue {
    QString type;
    QString style;
    QString value;    // <v>
    QString inlined;  // <is>
    bool hasInline = false;
};

// Reads a <c> element to its end.
CellValue cellValue(QXmlStreamReader& xml)
{
    // The type and style come from the <c> start tag before the loop moves the reader on.
    CellValue c;
    c.type = xmlAttribute(xml, QLatin1String("t"));
    c.style = xmlAttribute(xml, QLatin1String("s"));
    // <v> and <is> are consumed whole, and any other child such as <f> is skipped. Only the cell's
    // own end tag lowers depth to zero.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("v")) {
                c.value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.name() == QLatin1String("is")) {
                c.inlined = itemText(xml);
                c.hasInline = true;
            } else {
                xml.skipCurrentElement();
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return c;
}

// Turns one cell into text or a number by its t attribute. Cells with nothing to show are not set.
void putCell(Cells& cells, int row, int col, const CellValue& c, const QStringList& strings, const Styles& styles,
             const QString& part)
{
    // An empty <v> is a blank cell, and an index outside the table throws. Example: with three
    // strings, "2" shows the third and "3" throws.
    if (c.type == QLatin1String("s")) {
        if (c.value.isEmpty()) return;
        bool ok = false;
        const int i = c.value.trimmed().toInt(&ok);
        if (!ok || i < 0 || i >= strings.size())
            throw Error(QStringLiteral("工作簿文件已损坏（共享字符串的编号无效）"),
                        QStringLiteral("%1: shared string %2 of %3").arg(part, c.value).arg(strings.size()));
        cells.set(row, col, strings[i]);
    } else if (c.type == QLatin1String("inlineStr") || c.type == QLatin1String("str")) {
        // Both types are escape-decoded. A formula result of type str is in <v>, and an inline
        // string is in <is>.
        cells.set(row, col, decodeEscapes(c.hasInline ? c.inlined : c.value));
    } else if (c.type == QLatin1String("b")) {
        // Any value other than "0" counts as TRUE.
        if (!c.value.isEmpty())
            cells.set(row, col,
                      c.value.trimmed() == QLatin1String("0") ? QStringLiteral("FALSE") : QStringLiteral("TRUE"));
    } else if (c.type == QLatin1String("e")) {
        cells.set(row, col, c.value.trimmed());
    } else if (c.type == QLatin1String("d")) {
        // isoText's result is used when it is non-empty; otherwise the raw value is kept.
        const QString shown = isoText(c.value);
        cells.set(row, col, shown.isEmpty() ? c.value : shown);
    } else if (!c.value.isEmpty()) {
        bool ok = false;
        const double v = c.value.trimmed().toDouble(&ok);
        if (ok)
            cells.setNumber(row, col, v, styles.shown(v, c.style));
        else
            cells.set(row, col, c.value);
    } else if (c.hasInline) {
        cells.set(row, col, decodeEscapes(c.inlined));
    }
}

}  // namespace

// The workbook is found through the root relationships, falling back to xl/workbook.xml, then its
// sheet, shared strings and styles. The 1904 flag is set after styles() returns.
Sheet readXlsx(const Zip& zip, const QString& sheetName, const Limits& limits)
{
    QString workbook = targetOfType(relationships(zip, QString()), QLatin1String("/officeDocument"));
    if (workbook.isEmpty()) workbook = QStringLiteral("xl/workbook.xml");
    const QVector<Relationship> rels = relationships(zip, workbook);
    const QString part = sheetPart(zip, workbook, rels, sheetName);
    if (part.isEmpty() || !zip.has(part)) throw Error(QStringLiteral("工作簿中没有工作表“%1”").arg(sheetName));
    const QStringList strings = sharedStrings(zip, targetOfType(rels, QLatin1String("/sharedStrings")));
    Styles formats = styles(zip, targetOfType(rels, QLatin1String("/styles")));
    formats.date1904 = date1904(zip, workbook);

    Cells cells(limits);
    QXmlStreamReader xml(zip.entry(part));
    // Both are zero-based. They start at -1 so that a first row without r becomes row 0.
    int row = -1, col = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = xmlAttribute(xml, QLatin1String("r")).toInt(&ok);
            // A row's r is one-based. A missing or non-positive r follows the previous row. col is
            // reset so that a cell without r starts at column 0.
            row = ok && r > 0 ? r - 1 : row + 1;
            col = -1;
        } else if (xml.name() == QLatin1String("c")) {
            const QByteArray ref = xmlAttribute(xml, QLatin1String("r")).toLatin1();
            // A cell without r takes the next column of the current row. A cell with r sets both,
            // and later unreferenced cells continue from it.
            int refRow = row, refCol = col + 1;
            if (!ref.isEmpty() &&
                !cellReference(std::string_view(ref.constData(), size_t(ref.size())), &refRow, &refCol))
                throw Error(QStringLiteral("工作簿文件已损坏（单元格位置无效）"),
                            QStringLiteral("%1: cell %2").arg(part, QString::fromLatin1(ref)));
            // max keeps the row at 0 or more for a cell that comes before any row element, where
            // row is still -1.
            row = std::max(refRow, 0);
            col = refCol;
            putCell(cells, row, col, cellValue(xml), strings, formats, part);
        }
    }
    checkXml(xml, part);
    return cells.sheet();
}

}  // namespace Workbook
