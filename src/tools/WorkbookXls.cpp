// .xls workbooks: the "Workbook" stream of a compound file (regular or mini stream),
// then its BIFF8 records: the sheet list, the shared strings (plain, rich or phonetic,
// split over CONTINUE records), the number formats, and the cell records of the sheet
// asked for, passing over the substreams (charts, objects) embedded in it.
#include "tools/WorkbookCells.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <QtEndian>
#include <cstring>

namespace Workbook {

namespace {

[[noreturn]] void damaged(const QString& what) { throw Error(QStringLiteral("工作簿文件已损坏（%1）").arg(what)); }

quint16 u16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char* p) { return qFromLittleEndian<quint32>(p); }

// ---- compound file ----

constexpr quint32 kEndOfChain = 0xFFFFFFFE;

class CompoundFile {
public:
    explicit CompoundFile(const QByteArray& file) : file_(padded(file)), sector_(1 << u16(at(0x1E, 2)))
    {
        miniCutoff_ = u32(at(0x38, 4));

        // The sectors of the allocation table: 109 in the header, then the DIFAT chain.
        QVector<quint32> fatSectors;
        const quint32 fatCount = u32(at(0x2C, 4));
        const qsizetype maxSectors = file.size() / sector_;
        if (fatCount > quint32(maxSectors)) damaged(QStringLiteral("分配表"));
        for (int i = 0; i < 109 && quint32(fatSectors.size()) < fatCount; ++i)
            fatSectors.append(u32(at(0x4C + 4 * i, 4)));
        quint32 difat = u32(at(0x44, 4));
        QSet<quint32> seen;
        while (quint32(fatSectors.size()) < fatCount && difat < kEndOfChain) {
            if (seen.contains(difat)) damaged(QStringLiteral("分配表"));
            seen.insert(difat);
            const char* s = sectorAt(difat);
            for (int i = 0; i < sector_ / 4 - 1 && quint32(fatSectors.size()) < fatCount; ++i)
                fatSectors.append(u32(s + 4 * i));
            difat = u32(s + sector_ - 4);
        }
        for (quint32 s : fatSectors) {
            const char* p = sectorAt(s);
            for (int i = 0; i < sector_ / 4; ++i) fat_.append(u32(p + 4 * i));
        }

        directory_ = chain(fat_, u32(at(0x30, 4)), sector_, [this](quint32 s) { return sectorAt(s); });
        const QByteArray miniFatBytes =
            chain(fat_, u32(at(0x3C, 4)), sector_, [this](quint32 s) { return sectorAt(s); });
        for (qsizetype i = 0; i + 4 <= miniFatBytes.size(); i += 4) miniFat_.append(u32(miniFatBytes.constData() + i));
        if (directory_.size() < 128) damaged(QStringLiteral("目录"));
        // The root entry holds the mini stream.
        miniStream_ =
            chain(fat_, u32(directory_.constData() + 0x74), sector_, [this](quint32 s) { return sectorAt(s); });
    }

    // The directory entry of the stream of that name (case ignored), or nullptr.
    const char* entry(const QString& name) const
    {
        for (qsizetype e = 0; e + 128 <= directory_.size(); e += 128) {
            const char* d = directory_.constData() + e;
            const int nameBytes = std::min<int>(u16(d + 0x40), 64);
            if (d[0x42] != 2 || nameBytes < 2) continue;
            const QString n = QString::fromUtf16(reinterpret_cast<const char16_t*>(d), nameBytes / 2 - 1);
            if (n.compare(name, Qt::CaseInsensitive) == 0) return d;
        }
        return nullptr;
    }

    // The stream of that name (case ignored), or nothing.
    std::optional<QByteArray> stream(const QString& name) const
    {
        if (const char* d = entry(name)) {
            const quint32 start = u32(d + 0x74);
            const quint32 size = u32(d + 0x78);
            QByteArray data;
            if (size < miniCutoff_) {
                data = chain(miniFat_, start, 64, [this](quint32 s) -> const char* {
                    if (qsizetype(s) * 64 + 64 > miniStream_.size()) damaged(QStringLiteral("小流"));
                    return miniStream_.constData() + qsizetype(s) * 64;
                });
            } else {
                data = chain(fat_, start, sector_, [this](quint32 s) { return sectorAt(s); });
            }
            if (data.size() < qsizetype(size)) damaged(QStringLiteral("工作簿流过短"));
            data.truncate(size);
            return data;
        }
        return std::nullopt;
    }

private:
    // Some writers end the file inside its last sector; the rest reads as zeros.
    static QByteArray padded(const QByteArray& file)
    {
        if (file.size() < 512) damaged(QStringLiteral("文件头"));
        const int shift = u16(file.constData() + 0x1E);
        if (shift != 9 && shift != 12) damaged(QStringLiteral("扇区大小"));
        const qsizetype sector = qsizetype(1) << shift;
        return file.size() % sector ? file + QByteArray(sector - file.size() % sector, '\0') : file;
    }

    const char* at(qsizetype offset, qsizetype length) const
    {
        if (offset < 0 || offset + length > file_.size()) damaged(QStringLiteral("越界"));
        return file_.constData() + offset;
    }
    const char* sectorAt(quint32 s) const { return at((qsizetype(s) + 1) * sector_, sector_); }

    // The bytes of a sector chain; a chain that loops or leaves the table is damage.
    template <class SectorAt>
    QByteArray chain(const QVector<quint32>& table, quint32 start, int size, SectorAt sectorAt) const
    {
        QByteArray out;
        // A chain holds no more sectors than the file does; more means it loops.
        const qsizetype maxSteps = file_.size() / size + 1;
        qsizetype steps = 0;
        for (quint32 s = start; s != kEndOfChain && s != 0xFFFFFFFF;) {
            if (s >= quint32(table.size()) || ++steps > maxSteps) damaged(QStringLiteral("扇区链"));
            out.append(sectorAt(s), size);
            s = table[s];
        }
        return out;
    }

    QByteArray file_;
    int sector_ = 512;
    quint32 miniCutoff_ = 4096;
    QVector<quint32> fat_;
    QVector<quint32> miniFat_;
    QByteArray directory_;
    QByteArray miniStream_;
};

// ---- BIFF8 records ----

struct Record {
    quint16 type;
    qsizetype offset;  // of the body in the stream
    quint16 size;
};

// The body of a record and the CONTINUE records after it, read as one run of bytes;
// a string that goes on in the next record starts there again with its flags byte.
class Reader {
public:
    Reader(const QByteArray& stream, const QVector<Record>& records, qsizetype first)
        : stream_(stream), records_(records), index_(first)
    {}

    quint8 u8()
    {
        need(1);
        return quint8(stream_[records_[index_].offset + pos_++]);
    }
    quint16 u16() { return quint16(u8() | (u8() << 8)); }
    quint32 u32() { return quint32(u16()) | (quint32(u16()) << 16); }
    void skip(qint64 n)
    {
        while (n > 0) {
            need(1);
            const qint64 step = std::min<qint64>(n, left());
            pos_ += step;
            n -= step;
        }
    }

    // An XLUnicodeRichExtendedString (counted by a 16-bit or 8-bit length).
    QString string(bool shortLength = false)
    {
        const int count = shortLength ? u8() : u16();
        quint8 flags = u8();
        const int runs = flags & 0x08 ? u16() : 0;
        const quint32 ext = flags & 0x04 ? u32() : 0;
        QString text;
        text.reserve(count);
        while (text.size() < count) {
            if (left() == 0) {
                next();
                flags = u8();  // the flags byte starts the continued characters
            }
            const bool wide = flags & 0x01;
            const qsizetype n = std::min<qsizetype>(count - text.size(), left() / (wide ? 2 : 1));
            if (n == 0) damaged(QStringLiteral("字符串"));
            const char* p = stream_.constData() + records_[index_].offset + pos_;
            if (wide)
                text += QString::fromUtf16(reinterpret_cast<const char16_t*>(p), n);
            else
                text += QString::fromLatin1(p, n);
            pos_ += n * (wide ? 2 : 1);
        }
        skip(qint64(runs) * 4 + ext);
        return text;
    }

    // Nothing left in the record and no CONTINUE after it.
    bool atEnd() const { return left() == 0 && (index_ + 1 >= records_.size() || records_[index_ + 1].type != 0x003C); }

private:
    qsizetype left() const { return records_[index_].size - pos_; }
    void need(qsizetype n)
    {
        if (left() >= n) return;
        if (left() == 0) next();
        if (left() < n) damaged(QStringLiteral("记录"));
    }
    void next()
    {
        if (index_ + 1 >= records_.size() || records_[index_ + 1].type != 0x003C) damaged(QStringLiteral("记录"));
        ++index_;
        pos_ = 0;
    }

    const QByteArray& stream_;
    const QVector<Record>& records_;
    qsizetype index_;
    qsizetype pos_ = 0;
};

// The records of the substream that begins at from, up to its EOF; the substreams
// embedded in it (a chart, an object), each from its own BOF to its own EOF, left out.
QVector<Record> records(const QByteArray& stream, qsizetype from)
{
    QVector<Record> out;
    qsizetype at = from;
    int depth = 0;
    while (at + 4 <= stream.size()) {
        const quint16 type = u16(stream.constData() + at);
        const quint16 size = u16(stream.constData() + at + 2);
        if (at + 4 + size > stream.size()) damaged(QStringLiteral("记录"));
        if (type == 0x0809 && at != from) ++depth;
        if (depth == 0) out.append({type, at + 4, size});
        at += 4 + size;
        if (type == 0x000A && depth-- == 0) break;  // EOF of this substream
    }
    return out;
}

// The text of an error value's code.
QString errorText(quint8 code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    case 0x2B: return QStringLiteral("#GETTING_DATA");
    default: return QStringLiteral("#N/A");
    }
}

double rkValue(quint32 rk)
{
    double v;
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return rk & 0x01 ? v / 100 : v;
}

double ieee(const char* p)
{
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

struct Globals {
    QStringList strings;
    QVector<QPair<QString, quint32>> sheets;  // name, offset of its BOF
    QHash<int, QString> formats;              // number format codes by id
    QVector<int> cellFormats;                 // the number format id of each XF
    bool date1904 = false;

    // What a number shows in a cell of the XF ixfe.
    QString shown(double value, int ixfe) const
    {
        const int id = cellFormats.value(ixfe, 0);
        const QString code = formats.contains(id) ? formats.value(id) : builtinFormat(id);
        return formattedNumber(value, code, date1904);
    }
};

Globals globals(const QByteArray& stream)
{
    const QVector<Record> recs = records(stream, 0);
    if (recs.isEmpty() || (recs[0].type != 0x0809) || recs[0].size < 4)
        damaged(QStringLiteral("不是 Excel 97 及以后的工作簿"));
    if (u16(stream.constData() + recs[0].offset) != 0x0600)
        throw Error(QStringLiteral("不支持 Excel 95 及更早格式的 .xls 工作簿，请另存为新格式"));
    Globals g;
    for (qsizetype i = 0; i < recs.size(); ++i) {
        const Record& r = recs[i];
        if (r.type == 0x002F) throw Error(QStringLiteral("工作簿受密码保护，请去掉密码后再导入"));
        if (r.type == 0x0085) {  // BOUNDSHEET
            Reader rd(stream, recs, i);
            const quint32 offset = rd.u32();
            rd.skip(2);
            g.sheets.append({rd.string(true), offset});
        } else if (r.type == 0x00FC) {  // SST
            Reader rd(stream, recs, i);
            rd.skip(4);
            const quint32 unique = rd.u32();
            // Some writers count more strings than they write: the record's end ends the table.
            for (quint32 n = 0; n < unique && !rd.atEnd(); ++n) g.strings.append(rd.string());
        } else if (r.type == 0x041E && r.size >= 5) {  // FORMAT
            Reader rd(stream, recs, i);
            const int id = rd.u16();
            g.formats.insert(id, rd.string());
        } else if (r.type == 0x00E0 && r.size >= 4) {  // XF
            g.cellFormats.append(u16(stream.constData() + r.offset + 2));
        } else if (r.type == 0x0022 && r.size >= 2) {  // DATEMODE
            g.date1904 = u16(stream.constData() + r.offset) == 1;
        }
    }
    return g;
}

}  // namespace

Sheet readXls(const QByteArray& content, const QString& sheetName, const Limits& limits)
{
    const CompoundFile cf(content);
    // An encrypted .xlsx is a compound file holding the package encrypted.
    if (cf.entry(QStringLiteral("EncryptedPackage")))
        throw Error(QStringLiteral("工作簿受密码保护，请去掉密码后再导入"));
    std::optional<QByteArray> found = cf.stream(QStringLiteral("Workbook"));
    if (!found) found = cf.stream(QStringLiteral("Book"));
    if (!found) damaged(QStringLiteral("没有工作簿流"));
    const QByteArray& stream = *found;
    const Globals g = globals(stream);

    qsizetype bof = -1;
    for (const auto& [name, offset] : g.sheets)
        if (name.compare(sheetName, Qt::CaseInsensitive) == 0) {
            bof = offset;
            break;
        }
    if (bof < 0) throw Error(QStringLiteral("工作簿中没有工作表“%1”").arg(sheetName));
    const QVector<Record> recs = records(stream, bof);
    if (recs.isEmpty() || recs[0].type != 0x0809) damaged(QStringLiteral("工作表"));

    Cells cells(limits);
    auto sharedString = [&](quint32 i) {
        if (i >= quint32(g.strings.size())) damaged(QStringLiteral("共享字符串"));
        return g.strings[int(i)];
    };
    int formulaRow = -1, formulaCol = -1;  // a string result follows in a STRING record
    for (qsizetype i = 1; i < recs.size(); ++i) {
        const Record& r = recs[i];
        const char* p = stream.constData() + r.offset;
        const int row = r.size >= 4 ? u16(p) : 0;
        const int col = r.size >= 4 ? u16(p + 2) : 0;
        const int ixfe = r.size >= 6 ? u16(p + 4) : 0;
        auto need = [&](int n) {
            if (r.size < n) damaged(QStringLiteral("单元格记录"));
        };
        switch (r.type) {
        case 0x00FD:  // LABELSST
            need(10);
            cells.set(row, col, sharedString(u32(p + 6)));
            break;
        case 0x0204:    // LABEL
        case 0x00D6: {  // RSTRING
            need(9);
            Reader rd(stream, recs, i);
            rd.skip(6);
            cells.set(row, col, rd.string());
            break;
        }
        case 0x0203: {  // NUMBER
            need(14);
            const double v = ieee(p + 6);
            cells.setNumber(row, col, v, g.shown(v, ixfe));
            break;
        }
        case 0x027E: {  // RK
            need(10);
            const double v = rkValue(u32(p + 6));
            cells.setNumber(row, col, v, g.shown(v, ixfe));
            break;
        }
        case 0x00BD: {  // MULRK
            need(6);
            for (int k = 0; 4 + 6 * k + 6 <= r.size - 2; ++k) {
                const char* rk = p + 4 + 6 * k;
                const double v = rkValue(u32(rk + 2));
                cells.setNumber(row, col + k, v, g.shown(v, u16(rk)));
            }
            break;
        }
        case 0x0205:  // BOOLERR
            need(8);
            if (p[7] == 0)
                cells.set(row, col, p[6] ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
            else
                cells.set(row, col, errorText(quint8(p[6])));
            break;
        case 0x0006: {  // FORMULA: the result saved with it
            need(14);
            const char* res = p + 6;
            if (quint8(res[6]) == 0xFF && quint8(res[7]) == 0xFF) {
                if (res[0] == 0) {
                    formulaRow = row;
                    formulaCol = col;
                } else if (res[0] == 1) {
                    cells.set(row, col, res[2] ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
                } else if (res[0] == 2) {
                    cells.set(row, col, errorText(quint8(res[2])));
                }
            } else {
                const double v = ieee(res);
                cells.setNumber(row, col, v, g.shown(v, ixfe));
            }
            break;
        }
        case 0x0207: {  // STRING
            if (formulaRow < 0) break;
            Reader rd(stream, recs, i);
            cells.set(formulaRow, formulaCol, rd.string());
            formulaRow = -1;
            break;
        }
        default: break;
        }
    }
    return cells.sheet();
}

}  // namespace Workbook
