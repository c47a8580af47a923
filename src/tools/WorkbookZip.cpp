// The zip packages of .xlsx and .ods (the central directory, stored and deflated
// entries) and the reading their XML parts share. Sizes in the headers are not
// trusted; output is bounded as it grows.
#include "tools/WorkbookCells.h"

#include <QXmlStreamReader>
#include <QtEndian>
#include <zlib.h>

namespace Workbook {

namespace {

// The cap on one entry's uncompressed bytes is 256 MiB. It is checked for stored entries and while
// inflating.
constexpr qsizetype kMaxEntrySize = 256LL << 20;

[[noreturn]] void damaged(const char* what)
{
    throw Error(QStringLiteral("工作簿文件已损坏（%1）").arg(QString::fromUtf8(what)));
}

// These are bounds-checked little-endian reads: an offset outside the content throws instead of
// reading past it.
quint16 u16(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 2 > b.size()) damaged("压缩包");
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 u32(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 4 > b.size()) damaged("压缩包");
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Writers differ in separators and case; entries are found either way.
QString key(const QString& name) { return QString(name).replace(u'\\', u'/').toLower(); }

// Zip stores raw deflate, hence the negative window bits and no zlib header. Output grows 64 KiB
// at a time and is trimmed to what inflate wrote. Once it reaches kMaxEntrySize the loop stops,
// and unless the stream has ended the check below throws.
QByteArray inflateRaw(const char* data, qsizetype size)
{
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) damaged("解压失败");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    z.avail_in = uInt(size);
    QByteArray out;
    int rc = Z_OK;
    while (rc == Z_OK) {
        const qsizetype done = out.size();
        if (done >= kMaxEntrySize) break;
        out.resize(done + 65536);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + done);
        z.avail_out = 65536;
        rc = inflate(&z, Z_NO_FLUSH);
        out.resize(done + 65536 - z.avail_out);
        // Z_BUF_ERROR with no input left means the data ended before the stream did, and the check
        // below reports it.
        if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
    }
    inflateEnd(&z);
    // Any result other than Z_STREAM_END is an error. The message says "too large" when the cap
    // was reached.
    if (rc != Z_STREAM_END) damaged(out.size() >= kMaxEntrySize ? "压缩包条目过大" : "解压失败");
    return out;
}

}  // namespace

QString xmlAttribute(const QXmlStreamReader& xml, QLatin1String name)
{
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == name) return a.value().toString();
    return {};
}

void checkXml(const QXmlStreamReader& xml, const QString& part)
{
    if (xml.hasError())
        throw Error(QStringLiteral("工作簿文件已损坏（表格内容不完整或有错）"),
                    QStringLiteral("%1, line %2: %3").arg(part).arg(xml.lineNumber()).arg(xml.errorString()));
}

bool isZip(const QByteArray& content) { return content.startsWith("PK\x03\x04"); }

Zip::Zip(const QByteArray& content) : content_(content)
{
    // The end record stands in the last 64 KiB (a comment may follow it).
    qsizetype end = -1;
    // The end record is 22 bytes and its comment at most 65535, so the search runs backwards over
    // that window. The 'P' test avoids a four-byte read at most positions.
    for (qsizetype i = content.size() - 22; i >= 0 && i >= content.size() - 22 - 65535; --i) {
        if (content[i] == 'P' && u32(content, i) == 0x06054b50) {
            end = i;
            break;
        }
    }
    if (end < 0) damaged("找不到压缩包目录");
    // Offset 10 holds the total number of entries, and offset 16 the offset of the central
    // directory.
    const int count = u16(content, end + 10);
    qsizetype at = u32(content, end + 16);
    for (int n = 0; n < count; ++n) {
        if (u32(content, at) != 0x02014b50) damaged("压缩包目录");
        // Central header fields: method at 10, CRC at 16, compressed size at 20 and local header
        // offset at 42. The name, extra and comment lengths at 28, 30 and 32 follow the 46-byte
        // fixed part.
        const Entry e{u16(content, at + 10), u32(content, at + 16), u32(content, at + 20), u32(content, at + 42)};
        const int nameLength = u16(content, at + 28);
        const qsizetype next = at + 46 + nameLength + u16(content, at + 30) + u16(content, at + 32);
        if (next > content.size()) damaged("压缩包目录");
        // Two entries whose names differ only in case: which one a writer meant is unknown.
        const QString name = key(QString::fromUtf8(content.constData() + at + 46, nameLength));
        if (entries_.contains(name))
            throw Error(QStringLiteral("工作簿文件已损坏（压缩包中有重名的条目）"),
                        QStringLiteral("zip entry %1 twice").arg(name));
        entries_.insert(name, e);
        at = next;
    }
}

// Lookups go through key(), so the case and separators of the caller's name do not matter.
const Zip::Entry* Zip::find(const QString& name) const
{
    const auto it = entries_.constFind(key(name));
    return it == entries_.constEnd() ? nullptr : &it.value();
}

bool Zip::has(const QString& name) const { return find(name) != nullptr; }

QByteArray Zip::entry(const QString& name) const
{
    const Entry* e = find(name);
    if (!e) return {};
    // The local header's own name and extra lengths (at 26 and 28) are used, since they may differ
    // from the central ones.
    const qsizetype local = e->localOffset;
    if (u32(content_, local) != 0x04034b50) damaged("压缩包条目");
    const qsizetype data = local + 30 + u16(content_, local + 26) + u16(content_, local + 28);
    // The data range is checked against the content before any byte is read.
    if (data + qsizetype(e->compressedSize) > content_.size()) damaged("压缩包条目");
    QByteArray out;
    switch (e->method) {
    case 0:
        if (e->compressedSize > kMaxEntrySize) damaged("压缩包条目过大");
        out = content_.mid(data, e->compressedSize);
        break;
    case 8: out = inflateRaw(content_.constData() + data, e->compressedSize); break;
    default: damaged("不支持的压缩方式");
    }
    // The CRC is computed over the output, so both stored and inflated entries with wrong bytes
    // throw.
    if (quint32(crc32(0, reinterpret_cast<const Bytef*>(out.constData()), uInt(out.size()))) != e->crc)
        throw Error(QStringLiteral("工作簿文件已损坏（校验和不符）"),
                    QStringLiteral("zip entry %1: CRC differs").arg(name));
    return out;
}

}  // namespace Workbook
